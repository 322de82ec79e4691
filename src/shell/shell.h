#pragma once
// The application shell: the program's title, the three modal boxes through
// which every window speaks to the user, and the guard that every event
// handler runs under. A failure escaping a handler ends that handler, is shown
// in the general error box and the event loop goes on; nothing is rolled back.
//
// Tests replace the boxes with a recorder (ScopedBoxRecorder) that logs each
// box and answers questions; the real program always shows real boxes.

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

// "Fitolum" for /usr/bin/fitolum: the file name after the last / or \, cut at
// its first full stop, the first character in upper case and the rest in lower case.
QString deriveApplicationTitle(const QString &executablePath);
// The title of this process, derived once from its executable.
QString applicationTitle();

// The text itself when it has at most `length` characters; otherwise its
// beginning and end around "…", `length` characters in all.
QString cutInTheMiddle(QStringView text, qsizetype length);

// A full stop is added when the text's last character has a code above 46.
QString withFullStop(const QString &text);

// Each box fits the screen's available area with its buttons, whatever its
// text: a quoted value of more than 60 characters loses its middle to "…", and
// a text still too long for the screen is cut in its middle as well.
void showNotice(const QString &text);                        // text, "OK"
bool askYesNo(const QString &text, const QString &caption);  // true for Yes
void showFailure(const QString &text);                       // error icon, full-stop rule
// For the program's newer questions that can lose something: No is the
// default and Escape answers it.
bool confirm(const QString &text, const QString &caption);
// A line of text from the user, starting from `initial`, at most maxLength
// characters; none when the user cancels.
std::optional<QString> askText(const QString &prompt, const QString &caption, const QString &initial,
                               int maxLength);

// Loads Qt's own translations for the user's locale, so that the standard
// buttons of the question and error boxes speak the desktop's language.
void installDesktopTranslations();

// Runs a handler; any failure that escapes it goes to showFailure. Never throws.
void runGuarded(const std::function<void()> &handler) noexcept;

// Connects a signal to a handler that runs under runGuarded, with `context`
// ending the connection when it goes. Every handler is connected this way:
// an exception must never travel through Qt's signal delivery, and the
// application's event guard only surrounds whole events (and does not exist
// in the tests, which build the windows under a plain QApplication). The
// handler may take fewer arguments than the signal gives.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection connectGuarded(const Sender *sender, Signal signal, const QObject *context, Handler handler)
{
    return QObject::connect(sender, signal, context,
                            [handler = std::move(handler)](auto &&...arguments)
                                -> decltype(handler(std::forward<decltype(arguments)>(arguments)...), void()) {
                                runGuarded([&] { handler(arguments...); });
                            });
}

enum class BoxKind { Notice, Question, Failure };
struct BoxCall {
    BoxKind kind;
    QString text;    // as given by the caller (showFailure: before the full-stop rule)
    QString caption; // the caption the box shows
    bool operator==(const BoxCall &) const = default;
};

// Test seam: while an instance lives, boxes are recorded instead of shown.
// Questions are answered from `answers` in order, Yes once it runs out.
class ScopedBoxRecorder {
public:
    ScopedBoxRecorder();
    ~ScopedBoxRecorder();
    ScopedBoxRecorder(const ScopedBoxRecorder &) = delete;
    ScopedBoxRecorder &operator=(const ScopedBoxRecorder &) = delete;

    QList<BoxCall> calls;
    QList<bool> answers;
    // Questions for a line of text are logged apart, by their prompts, and
    // take their answers from textAnswers in order; none left cancels.
    QStringList textQuestions;
    QStringList textAnswers;
    // Called for every box as it would open (for example to look at focus or
    // window state at that moment).
    std::function<void(const BoxCall &)> onBox;

    QStringList texts() const; // the texts of all recorded boxes, in order
};
