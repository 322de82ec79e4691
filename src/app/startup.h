#pragma once
// Start-up and end of the program: the application object, the language,
// the form set, the event loop. main() is this and nothing else; the
// start-up benchmark runs the very same path.

#include <functional>

class QWidget;

// Runs the program until the main window is closed and returns the exit code.
// `whenShown`, if given, is called once the main window has been painted for
// the first time (the benchmark stops its clock there).
int runFitolum(int &argc, char **argv, const std::function<void(QWidget *mainWindow)> &whenShown = {});
