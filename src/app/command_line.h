#pragma once
// The command line, read in two steps around the application object.
//
// Before it exists, answerBeforeStart() prints the help or the version, and
// refuses to start without any display to open a window on, so that neither
// needs a windowing system. The application object then takes Qt's own
// options (-style, -platform, ...) out of the arguments, and answerAfterStart()
// refuses what is left unknown and, with --user-data, moves the program into
// the user's data folder before anything touches the plant list.
// The texts speak the language the program speaks (language.h), --lang
// included.

#include <QStringList>

#include <optional>

// Returns the exit code when the program ends before its application object:
// 0 after the help or the version, 1 without a display.
std::optional<int> answerBeforeStart(int argc, char **argv);

// The language --lang asks for when the program speaks it; empty otherwise
// (an unknown one is refused by answerAfterStart).
QString languageRequested(const QStringList &arguments);

// Returns the exit code when the program ends before its windows: 2 for an
// unknown option or an argument, 1 when the data folder cannot be used.
std::optional<int> answerAfterStart(const QStringList &arguments);

// While an instance lives, a windowing system that cannot be reached ends
// the program with status 1 and a plain message instead of an abort.
class DisplayFailureExit {
public:
    DisplayFailureExit();
    ~DisplayFailureExit();
    DisplayFailureExit(const DisplayFailureExit &) = delete;
    DisplayFailureExit &operator=(const DisplayFailureExit &) = delete;
};
