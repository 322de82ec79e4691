#pragma once
// The form set: the six windows of the program, one instance each, and the
// plant list they share. TForm1..TForm5 are created at start, in order, the
// lamps window TForm6 when the user first asks for it; each is kept for the
// whole run. Form1 is the main window; the others are its child
// windows, so the desktop shows a single task-bar entry and closing Form1
// takes them with it.
//
//   main window --addWindowRequested--> add window --returnRequested--> main window
//               --deleteWindowRequested--> delete window --returnRequested--> main window
//               --lampsWindowRequested--> lamps window
//               --calculated / calculationCleared--> lamps window (follows the result)
//   lamps window --settingsChanged--> main window (price, hours, LED efficacy)
//
// No window knows another: they ask through their signals, and the form set,
// the one place that knows them all, wires each request to what it means.

#include <memory>

class LightingSettingsStore;
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;

extern TForm1 *Form1;
extern TForm2 *Form2;
extern TForm3 *Form3;
extern TForm4 *Form4;
extern TForm5 *Form5;
extern TForm6 *Form6;

// Creates the first five windows hidden, in order; TForm1's creation handler
// runs before the others exist. Sets the pointers above (Form6 stays null
// until the lamps window is first asked for); the returned main window owns
// the other windows and the plant list they share. The pointers are reset
// when it is destroyed. The lighting settings are kept by `settingsStore`, or
// without one in the user's configuration folder.
std::unique_ptr<TForm1> createFormSet();
std::unique_ptr<TForm1> createFormSet(std::unique_ptr<LightingSettingsStore> settingsStore);
