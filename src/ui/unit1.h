#pragma once
#include <QWidget>

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget *owner = nullptr);

    // Used by the add and delete windows when the user returns from them.
    // Empties the plant selection as the button "Wyczyść rośliny" does.
    void SBCzyscRosClick();
    // Removes all items of the pick box CBOswRos and clears its text, then, if
    // LISTRO.TXT exists, loads the items from it (kept sorted). Throws Failure.
    void reloadPlantPickBox();
};
