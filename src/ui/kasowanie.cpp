#include "kasowanie.h"

TForm3::TForm3(QWidget *owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("Form3"));
}

void TForm3::showForDeleting() {}
