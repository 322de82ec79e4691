#include "form_set.h"

#include "add_plant_window.h"
#include "delete_plant_window.h"
#include "hidden_windows.h"
#include "keeper_actions.h"
#include "lamps_window.h"
#include "settings_store.h"
#include "main_window.h"
#include "plant_list.h"
#include "shell.h"
#include "tank_session.h"
#include "tanks_window.h"

#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QShortcut>

namespace {

// What the form set holds besides its windows: the plant list they share and
// the tank session they show. It is made before the first window and
// becomes the main window's child after the five made at start, so it is
// deleted after every window made at start; the windows made later go first.
class FormSet : public QObject {
public:
    explicit FormSet(std::unique_ptr<LightingSettingsStore> store)
        : m_session(std::move(store))
    {
    }
    ~FormSet() override
    {
        delete m_lamps;
        delete m_tanks;
    }
    FormSet(const FormSet &) = delete;
    FormSet &operator=(const FormSet &) = delete;

    PlantList &plantList() { return m_plantList; }
    TankSession &session() { return m_session; }
    // The lamps window, made the first time the user asks for it: a start
    // that never shows it does not pay for its controls.
    LampsWindow *lampsWindow(MainWindow *main)
    {
        if (m_lamps)
            return m_lamps;
        // Both windows show the session: the main window's result goes into
        // it, and the lamps window's settings price it.
        auto *lamps = new LampsWindow(m_session, main);
        m_lamps = lamps;
        connectGuarded(lamps, &LampsWindow::returnRequested, main, [main] { main->activateWindow(); });
        addKeeperKeys(lamps, main);
        return lamps;
    }

    // "Moje akwaria", made the first time the user asks for it.
    TanksWindow *tanksWindow(MainWindow *main)
    {
        if (m_tanks)
            return m_tanks;
        auto *tanks = new TanksWindow(main);
        m_tanks = tanks;
        TanksWindow::Hooks hooks;
        // A tank is what both windows hold: the main window's inputs and the
        // settings it prices with, which are the lamps window's.
        hooks.currentTank = [this, main] {
            // The fields as the keeper left them, calculated or not.
            m_session.setInputs(main->tankInputs());
            return m_session.tank();
        };
        // The kept settings and inputs go straight into the session (the
        // settings into the settings file too), the settings first, so that
        // the calculation prices with them; the main window then shows what
        // the session holds.
        hooks.openTank = [this, main](const KeeperTank &tank) {
            // The lamps window is made too, hidden, and stands ready with the
            // tank's settings.
            lampsWindow(main);
            m_session.keepLighting(tank.lighting);
            m_session.setMeter(tank.meter);
            return main->openTankInputs(tank.inputs);
        };
        hooks.saveReportPdf = [this, main, tanks] {
            tanks->showOutcome(saveReportPdf(tanks, *main, currentTankName()));
        };
        hooks.printReport = [this, main, tanks] { tanks->showOutcome(printReport(tanks, *main, currentTankName())); };
        hooks.copyResult = [this, main] { copy(main); };
        hooks.showHelp = [tanks] { showHelp(tanks); };
        hooks.showAbout = [tanks] { showAbout(tanks); };
        tanks->setHooks(std::move(hooks));
        connectGuarded(tanks, &TanksWindow::returnRequested, main, [main] { main->activateWindow(); });
        // Whether the open tank changed shows while the window is open beside the others.
        connectGuarded(&m_session, &TankSession::changed, tanks, [tanks] {
            if (tanks->isVisible())
                tanks->showOpenTank();
        });
        return tanks;
    }

    // The tank the report and the summary name: the one last saved or opened.
    QString currentTankName() const { return m_tanks ? m_tanks->currentTankName() : QString(); }

    // From any window, said where the report's other actions say it.
    void copy(MainWindow *main)
    {
        const QString outcome = copyResult(*main, currentTankName());
        if (m_tanks)
            m_tanks->showOutcome(outcome);
    }

    // Keys of the whole window: Ctrl+Shift+C copies the result on show and
    // F1 opens the help. The size fields of the main window take no part in
    // them: their digit filter sees the key presses only, and a window's
    // shortcut comes before the key press.
    void addKeeperKeys(QWidget *window, MainWindow *main)
    {
        auto *copy = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), window);
        copy->setContext(Qt::WindowShortcut);
        connectGuarded(copy, &QShortcut::activated, window, [this, main] { this->copy(main); });
        auto *help = new QShortcut(QKeySequence(Qt::Key_F1), window);
        help->setContext(Qt::WindowShortcut);
        connectGuarded(help, &QShortcut::activated, window, [window] { showHelp(window); });
    }

private:
    PlantList m_plantList;
    TankSession m_session;
    QPointer<LampsWindow> m_lamps; // a child of the main window, made on demand
    QPointer<TanksWindow> m_tanks; // likewise
};

void wire(FormSet *set, MainWindow *main, AddPlantWindow *add, DeletePlantWindow *remove)
{
    connectGuarded(main, &MainWindow::addWindowRequested, main, [add] { add->showForAdding(); });
    connectGuarded(main, &MainWindow::deleteWindowRequested, main, [remove] { remove->showForDeleting(); });
    connectGuarded(main, &MainWindow::lampsWindowRequested, main, [set, main] { set->lampsWindow(main)->showWindow(); });
    connectGuarded(main, &MainWindow::tanksWindowRequested, main, [set, main] { set->tanksWindow(main)->showWindow(); });
    set->addKeeperKeys(main, main);

    // Back from the add window: the pick box learns of the new plants, then
    // the window goes; if reloading fails, it stays open. The keys go back
    // to the main window, whatever the window manager would have chosen.
    connectGuarded(add, &AddPlantWindow::returnRequested, main, [main, add] {
        main->reloadPlantPickBox();
        add->hide();
        main->activateWindow();
    });
    // Back from the delete window: the window goes, and the main window
    // starts over with no plant chosen and the pick box reloaded.
    connectGuarded(remove, &DeletePlantWindow::returnRequested, main, [main, remove] {
        remove->hide();
        main->activateWindow();
        main->sbCzyscRosClick();
        main->reloadPlantPickBox();
    });
}

} // namespace

std::unique_ptr<MainWindow> createFormSet()
{
    return createFormSet(nullptr);
}

std::unique_ptr<MainWindow> createFormSet(std::unique_ptr<LightingSettingsStore> settingsStore)
{
    auto set = std::make_unique<FormSet>(settingsStore ? std::move(settingsStore)
                                                       : std::make_unique<LightingSettingsStore>());
    auto main = std::make_unique<MainWindow>(set->plantList(), set->session());
    auto *add = new AddPlantWindow(set->plantList(), main.get());
    auto *remove = new DeletePlantWindow(set->plantList(), main.get());
    new SpareWindow(main.get());
    new StartWindow(main.get());
    main->showSession();
    wire(set.get(), main.get(), add, remove);
    set.release()->setParent(main.get());
    return main;
}
