#include "startup.h"

#include "command_line.h"
#include "form_set.h"
#include "language.h"
#include "main_window.h"
#include "pictures.h"
#include "shell.h"
#include "version.h"
#include "window_fonts.h"
#include "window_parts.h"

#include <QApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QProxyStyle>
#include <QStyleHints>
#include <QToolTip>

#include <optional>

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

// Hints come up half a second after the pointer rests on a control and go
// away after two and a half seconds.
class HintStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return 500;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

class HintDuration : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->toolTip().isEmpty())
            return false;
        const auto *help = static_cast<QHelpEvent *>(event);
        QToolTip::showText(help->globalPos(), widget->toolTip(), widget, {}, 2500);
        return true;
    }
};

class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(QWidget *window, std::function<void(QWidget *)> callback)
        : QObject(window), m_window(window), m_callback(std::move(callback))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint && m_callback) {
            auto callback = std::move(m_callback);
            m_callback = nullptr;
            // Let the paint finish before telling anyone the window is there.
            QMetaObject::invokeMethod(this, [this, callback] { callback(m_window); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget *m_window;
    std::function<void(QWidget *)> m_callback;
};

} // namespace

int runFitolum(int &argc, char **argv, const std::function<void(QWidget *)> &whenShown)
{
    std::optional<DisplayFailureExit> displayFailureExit(std::in_place);
    FitolumApplication app(argc, argv);
    displayFailureExit.reset();
    app.setApplicationName(QStringLiteral("fitolum"));
    app.setApplicationVersion(QLatin1String(ProgramVersion));
    app.setDesktopFileName(QStringLiteral("org.fitolum.Fitolum"));
    app.setWindowIcon(applicationIcon());
    // Closing the main window ends the program even while the add or delete
    // window is still shown; the main window quits the loop itself.
    app.setQuitOnLastWindowClosed(false);

    // The windows, the boxes and Qt's own buttons speak the language chosen
    // here; numbers keep following the regional settings whatever it is.
    installLanguage(chooseDesktopLanguage(languageRequested(QCoreApplication::arguments())));
    registerWindowFonts();
    installFontSubstitutions();
    app.setStyle(new HintStyle);
    // Each letter typed into a list moves to the next item that begins with
    // it, however quickly the letters follow one another.
    QGuiApplication::styleHints()->setKeyboardInputInterval(0);
    app.installEventFilter(new HintDuration(&app));

    // Before the form set: the main window's creation reads the plant list
    // from the working folder that the command line may change.
    if (const std::optional<int> exitCode = answerAfterStart(QCoreApplication::arguments()))
        return *exitCode;

    std::unique_ptr<MainWindow> mainWindow;
    runGuarded([&] { mainWindow = createFormSet(); });
    if (!mainWindow)
        return 1;
    if (whenShown)
        new FirstPaintWatcher(mainWindow.get(), whenShown);
    mainWindow->show();
    const int code = QApplication::exec();
    mainWindow.reset();
    return code;
}
