#pragma once
#include <QWidget>

class TForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(QWidget *owner = nullptr);

    // The work of the main window's button "Skasuj roślinę ze swojej bazy":
    // resets the choice, loads the list, shows the window and brings it to the front.
    // Throws Failure (the window then stays hidden).
    void showForDeleting();
};
