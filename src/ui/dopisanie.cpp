#include "dopisanie.h"

TForm2::TForm2(QWidget *owner) : QWidget(owner, owner ? Qt::Window : Qt::Widget)
{
    setObjectName(QStringLiteral("Form2"));
}
