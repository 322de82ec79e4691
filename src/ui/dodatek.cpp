#include "dodatek.h"

#include "controls.h"

#include <QGuiApplication>
#include <QScreen>

TForm5::TForm5(QWidget *owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Fitolum - wersja 1.4"));
    setFont(windowFont());
    resize(innerSizeOf(800, 601));
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}
