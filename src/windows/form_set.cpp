#include "form_set.h"

#include "add_plant_window.h"
#include "delete_plant_window.h"
#include "hidden_windows.h"
#include "lamps_window.h"
#include "lighting_settings.h"
#include "main_window.h"
#include "plant_list.h"
#include "shell.h"

#include <QObject>

TForm1 *Form1 = nullptr;
TForm2 *Form2 = nullptr;
TForm3 *Form3 = nullptr;
TForm4 *Form4 = nullptr;
TForm5 *Form5 = nullptr;
TForm6 *Form6 = nullptr;

namespace {

// What the form set holds besides its windows: the plant list they share and
// the store of the lighting settings. It is made before the first window and
// becomes the main window's child after the five made at start, so it is
// deleted after every window that uses the plant list; the window pointers go
// with it.
class FormSet : public QObject {
public:
    PlantList plantList;
    // Handed to the lamps window when it is made.
    std::unique_ptr<LightingSettingsStore> lightingStore;

    ~FormSet() override
    {
        Form1 = nullptr;
        Form2 = nullptr;
        Form3 = nullptr;
        Form4 = nullptr;
        Form5 = nullptr;
        Form6 = nullptr;
    }

    // The lamps window, made the first time the user asks for it: a start
    // that never shows it does not pay for its controls.
    TForm6 *lampsWindow(TForm1 *main)
    {
        if (Form6)
            return Form6;
        auto *lamps = new TForm6(main, std::move(lightingStore));
        Form6 = lamps;
        // The lamps window shows what the main window's result means, and
        // the main window prices its result with the lamps window's settings.
        if (main->shownCalculation())
            lamps->followCalculation(*main->shownCalculation());
        connectGuarded(main, &TForm1::calculated, lamps,
                       [lamps](const TankCalculation &calculation) { lamps->followCalculation(calculation); });
        connectGuarded(main, &TForm1::calculationCleared, lamps, [lamps] { lamps->clearCalculation(); });
        connectGuarded(lamps, &TForm6::settingsChanged, main,
                       [main](const LightingSettings &settings) { main->useLightingSettings(settings); });
        connectGuarded(lamps, &TForm6::returnRequested, main, [main] { main->activateWindow(); });
        // The file may have changed since the start, by another copy of the program.
        main->useLightingSettings(lamps->settings());
        return lamps;
    }
};

void wire(FormSet *set, TForm1 *main, TForm2 *add, TForm3 *remove)
{
    connectGuarded(main, &TForm1::addWindowRequested, main, [add] { add->showForAdding(); });
    connectGuarded(main, &TForm1::deleteWindowRequested, main, [remove] { remove->showForDeleting(); });
    connectGuarded(main, &TForm1::lampsWindowRequested, main, [set, main] { set->lampsWindow(main)->showWindow(); });

    // Back from the add window: the pick box learns of the new plants, then
    // the window goes; if reloading fails, it stays open. The keys go back
    // to the main window, whatever the window manager would have chosen.
    connectGuarded(add, &TForm2::returnRequested, main, [main, add] {
        main->reloadPlantPickBox();
        add->hide();
        main->activateWindow();
    });
    // Back from the delete window: the window goes, and the main window
    // starts over with no plant chosen and the pick box reloaded.
    connectGuarded(remove, &TForm3::returnRequested, main, [main, remove] {
        remove->hide();
        main->activateWindow();
        main->SBCzyscRosClick();
        main->reloadPlantPickBox();
    });
}

} // namespace

std::unique_ptr<TForm1> createFormSet()
{
    return createFormSet(nullptr);
}

std::unique_ptr<TForm1> createFormSet(std::unique_ptr<LightingSettingsStore> settingsStore)
{
    auto set = std::make_unique<FormSet>();
    set->lightingStore = settingsStore ? std::move(settingsStore) : std::make_unique<LightingSettingsStore>();
    auto main = std::make_unique<TForm1>(set->plantList);
    Form1 = main.get();
    Form2 = new TForm2(set->plantList, main.get());
    Form3 = new TForm3(set->plantList, main.get());
    Form4 = new TForm4(main.get());
    Form5 = new TForm5(main.get());
    main->useLightingSettings(set->lightingStore->load());
    wire(set.get(), Form1, Form2, Form3);
    set.release()->setParent(main.get());
    return main;
}
