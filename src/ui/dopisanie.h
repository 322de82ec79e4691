#pragma once
#include <QWidget>

class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget *owner = nullptr);

    // The work of the main window's button "Dopisz roślinę do swojej bazy":
    // prepares the fields, shows the window and brings it to the front. Throws Failure.
    void showForAdding();
};
