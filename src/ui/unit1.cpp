#include "unit1.h"

TForm1::TForm1(QWidget *owner) : QWidget(owner, owner ? Qt::Window : Qt::Widget)
{
    setObjectName(QStringLiteral("Form1"));
}

void TForm1::SBCzyscRosClick() {}
void TForm1::reloadPlantPickBox() {}
