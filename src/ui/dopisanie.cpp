#include "dopisanie.h"

TForm2::TForm2(QWidget *owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("Form2"));
}

void TForm2::showForAdding() {}
