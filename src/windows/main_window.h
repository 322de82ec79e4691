#pragma once
// The main window: tank data, plant selection, calculation, the way to the add
// and delete windows and to the maker's web page. Its controls, their places,
// texts, fonts and colours come from main_window.ui; this class holds what
// they do.
//
// Its handlers route the user's events: picks and removals to the plant
// selection model (selection.h), "Wylicz" to the tank session, which works
// the result out (light_demand.h); the window shows what they return. Every handler runs
// under the guard (runGuarded), so failures end up in the general error box.
//
// The price per kWh, the hours of light a day and the efficacy of LED lamps
// are the user's, set in the window "Lampy i koszty" and held by the tank
// session: the calculation takes them, and the labels that name the price and
// the hours show them. A calculation that comes to a result goes into the
// session; the watts and the cost shown are the session's figures.

#include "keeper_tank.h"
#include "lighting.h"
#include "selection.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>

class PlantList;
class QComboBox;
class TankSession;
class QGroupBox;
class QKeyEvent;
class ShownLinesModel;

namespace Ui {
class MainWindow;
}

// The chosen item of a radio group of the main window (-1: none).
int radioGroupItemIndex(const QGroupBox *group);
void setRadioGroupItemIndex(QGroupBox *group, int index);

class MainWindow : public QWidget {
    Q_OBJECT
public:
    // The plant list and the session are the form set's, shared with the
    // other windows.
    MainWindow(PlantList &plantList, TankSession &session, QWidget *owner = nullptr);
    ~MainWindow() override;

    // Also run when the user returns from the delete window: empties the
    // plant selection as the button "Wyczyść rośliny" does.
    void sbCzyscRosClick();
    // Run when the user returns from the add or delete window: removes all
    // items of the pick box CBOswRos and clears its text, then, if LISTRO.TXT
    // exists, loads the items from it (kept sorted). Throws Failure.
    void reloadPlantPickBox();

    // The price, hours and LED efficacy for the calculation from now on, put
    // into the session. The result shown, if any, is worked out again with
    // them, so that it always agrees with the labels beside it.
    void useLightingSettings(const LightingSettings &settings);
    // What the results on show were worked out from; none while they are empty.
    const std::optional<TankCalculation> &shownCalculation() const;
    // The price, hours, LED efficacy and lamps the window works with now.
    const LightingSettings &lightingSettings() const;
    // The tank session the window shows and writes into.
    const TankSession &session() const { return m_session; }
    // Shows what the session holds now: the labels that name the price and
    // the hours, and the figures of the calculation on show.
    void showSession();

    // The position (0 to 6) of the water clarity last chosen; 0 at start.
    std::int32_t clarityIndex() const { return m_clarityIndex; }
    const PlantSelection &plantSelection() const { return m_selection.state(); }
    // What the pick box stands for: the whole line of the selected item (a
    // very long one is shown cut), or a name that is none of its items (a
    // plant whose line is longer or has left the file), or "".
    QString pickBoxText() const;

    // The inputs as the user left them, for "Moje akwaria".
    TankInputs tankInputs() const;
    // A kept tank's inputs put into the session and calculated there, the
    // plants chosen by the plant list as it is now; the controls then show
    // what the session holds, and the window says what the calculation came
    // to as after "Wylicz" (its boxes for a missing field included). Nothing
    // is typed into the controls and nothing is read back from them.
    // Returns the plant lines the pick box no longer has, which are left
    // out. Throws Failure as a pick does.
    QStringList openTankInputs(const TankInputs &inputs);
    // The controls filled from the session's inputs, the chosen plants from
    // the window's selection, and the results from the calculation on show.
    void showSessionInputs();

    // The handlers, named after their control and event.
    void formCreate();
    void cbOswDlugKeyPress(char16_t &key);
    void cbOswSzerKeyPress(char16_t &key);
    void cbOswWysKeyPress(char16_t &key);
    void cbSwiatlaKeyPress(char16_t &key);
    bool cbOswPrzejrzVerify() const;
    // The position of the clarity item the box's text stands for; -1 for none.
    qsizetype clarityItemIndex() const;
    void cbOswPrzejrzChange();
    bool cbOswRosVerify() const;
    void cbOswRosClick();
    void cbOswRosKeyPress(char16_t &key);
    void listOswDblClick();
    void sbWyczyscClick();
    void sbWyliczClick();
    // What a calculation came to, shown as "Wylicz" shows it: the boxes and
    // the focus for what stopped it, or the plant's name of the result.
    void showCalculationOutcome(const LightDemandResult &result);
    void sbDopiszRoslClick();
    void sbOpcjeClick();
    void sbLampyClick();
    void sbAkwariaClick();
    void sbKoniecClick();
    void labWWWDblClick();

signals:
    // The two bottom buttons ask for the add and the delete window, "Lampy i
    // koszty" for the lamps window.
    void addWindowRequested();
    void deleteWindowRequested();
    void lampsWindowRequested();
    // "Moje akwaria" asks for the keeper's window.
    void tanksWindowRequested();
    // A calculation came to a result, which the window now shows and the
    // session holds; "Wyczyść dane" took the result away. The windows follow
    // the session, not these.
    void calculated(const TankCalculation &calculation);
    void calculationCleared();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void connectHandlers();
    // The chosen-plants list's keys; true when the key was dealt with.
    bool chosenListKey(const QKeyEvent *keyEvent);
    // The four fields that take whole centimetres.
    QList<QComboBox *> sizeFields() const;

    void digitFilter(QComboBox *field, char16_t &key);
    void clearPickBox();
    void showInPickBox(const QString &text);
    void applyPickBoxAfterRemoval(const PlantSelectionModel::Removal &removal);
    void showLightingLabels();
    void showLightFigures();

    std::unique_ptr<Ui::MainWindow> m_ui;
    PlantList &m_plantList;
    PlantSelectionModel m_selection;
    PlantPickItems m_pickItems;
    ShownLinesModel *m_pickModel = nullptr;
    std::int32_t m_clarityIndex = 0;
    TankSession &m_session;
    QChar m_decimalSeparator;
    // The pick box's item as the program or the last pick left it: a user's
    // choice counts as a pick only when it differs.
    int m_pickBoxIndex = -1;
    bool m_centred = false;
    // A key handed on to the chosen-plants list, which the filter lets pass.
    bool m_forwardingListKey = false;
};
