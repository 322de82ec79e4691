#pragma once
#include <QWidget>

// An empty window, kept for the whole run and never shown.
class TForm5 : public QWidget {
    Q_OBJECT
public:
    explicit TForm5(QWidget *owner);
};
