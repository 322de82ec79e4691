#include "kasowanie.h"

TForm3::TForm3(QWidget *owner) : QWidget(owner, owner ? Qt::Window : Qt::Widget)
{
    setObjectName(QStringLiteral("Form3"));
}
