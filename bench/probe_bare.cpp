// The floor: what the toolkit itself costs to put one empty window of the main
// window's size on screen. With the argument "text" the window also shows one
// line of text, which adds what any window with words pays for its fonts.

#include "probe_report.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMetaObject>
#include <QWidget>

namespace {
class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(this, [] { reportShownAndExit(); }, Qt::QueuedConnection);
        return false;
    }
};
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(799, 600);
    if (argc > 1 && QByteArrayView(argv[1]) == "text")
        (new QLabel(QStringLiteral("Zapotrzebowanie światła w akwarium"), &window))->move(8, 8);
    FirstPaint watcher;
    window.installEventFilter(&watcher);
    window.show();
    return QApplication::exec();
}
