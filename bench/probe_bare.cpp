// The floor: what the toolkit itself costs to put one empty window of the main
// window's size on screen. With the argument "text" the window also shows one
// line of text, which adds what any window with words pays for its fonts.

#include "probe_report.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(799, 600);
    if (argc > 1 && QByteArrayView(argv[1]) == "text")
        (new QLabel(QStringLiteral("Zapotrzebowanie światła w akwarium"), &window))->move(8, 8);
    ReportOnFirstPaint watcher;
    window.installEventFilter(&watcher);
    window.show();
    return QApplication::exec();
}
