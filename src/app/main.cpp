// Program entry: the application object, the form set, the event loop.

#include "forms.h"
#include "shell.h"
#include "unit1.h"

#include <QApplication>

namespace {

// The last line of defence: a handler that was not wrapped by runGuarded still
// never lets a failure cross Qt's event dispatch.
class FitolumApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        bool handled = false;
        runGuarded([&] { handled = QApplication::notify(receiver, event); });
        return handled;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    FitolumApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("fitolum"));
    app.setApplicationVersion(QStringLiteral("1.4"));

    installDesktopTranslations();
    installFontSubstitutions();

    std::unique_ptr<TForm1> mainWindow;
    runGuarded([&] { mainWindow = createFormSet(); });
    if (!mainWindow)
        return 1;
    mainWindow->show();
    return QApplication::exec();
}
