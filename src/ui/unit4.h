#pragma once
#include <QWidget>

// An empty window, kept for the whole run and never shown.
class TForm4 : public QWidget {
    Q_OBJECT
public:
    explicit TForm4(QWidget *owner);
};
