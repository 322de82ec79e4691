#pragma once
// The program's own pictures, built into the executable: the application icon
// and the 16×16 pictures of the main window's speed buttons, each with a grey
// twin that the button shows while it is disabled.

#include <QIcon>

class QWidget;

enum class ButtonPicture {
    Eraser,     // hand holding a pencil eraser end down: SBCzyscRos, SBWyczysc
    Writing,    // hand writing with a pencil: SBDopiszRosl
    Calculator, // pocket calculator: SBWylicz
    Scissors,   // scissors cutting a sheet: SBOpcje
    ExitArrow,  // arrow pointing right: SBKoniec
    Lamp,       // hanging lamp shining down: SBLampy
    Tank,       // a small tank with a plant and a fish: SBAkwaria
};

// 16×16, with the Normal and Disabled modes set.
QIcon buttonPicture(ButtonPicture which);

// Puts its picture on each speed button of the main window, found by name.
void putButtonPictures(QWidget *mainWindow);

// The window and task-bar icon, 16 to 64 pixels.
QIcon applicationIcon();
