#pragma once
// The window "Lampy i koszty" (Form6): what the light of the main window's
// last calculation means today. The user sets the price per kWh, the hours of
// light a day and the efficacy of LED lamps, and lists the lamps the tank has;
// the window shows the watts and the monthly and yearly cost for the chosen
// lamp type, the lumens needed, lumens per litre and PAR against the bands
// keepers use, how much of the need the user's lamps cover, and a chart of all
// four lamp types, and what the user's lamps draw and cost.
//
// It shows the tank session's figures (tank_session.h) and writes the
// keeper's settings and lamps into the session, which works the figures out
// again and tells every window. The settings are loaded when the window is
// made and saved at every change (settings_store.h).

#include "lighting.h"
#include "settings_store.h"

#include <QWidget>

#include <memory>
#include <optional>

class FloorPage;
class MeterWindow;
struct LightingField;
class TankSession;
class LampChart;
class LampAdvisorPanel;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLayout;
class QStackedWidget;
class QHideEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;
class ScheduleWindow;

class LampsWindow : public QWidget {
    Q_OBJECT
public:
    // The window of the program's tank session.
    LampsWindow(TankSession &session, QWidget *owner);
    // A window over a session of its own, whose settings `store` keeps (the
    // user's configuration folder without one).
    explicit LampsWindow(QWidget *owner = nullptr, std::unique_ptr<LightingSettingsStore> store = nullptr);
    ~LampsWindow() override;

    const LightingSettings &settings() const;
    // Settings brought in whole (a kept tank's): shown, saved and handed on
    // as if the user had entered them.
    void useSettings(const LightingSettings &settings);
    const LightingFigures &figures() const;
    // The session whose figures the window shows.
    const TankSession &session() const { return *m_session; }

    // Shows the window beside the main window and brings it to the front.
    void showWindow();

    // A calculation put into the session, for a window over a session of its
    // own (the program's main window puts its own there). Only one that came
    // to Calculated has figures to show; any other clears them.
    // The plants, when given, are those the calculation was made for.
    void followCalculation(const TankCalculation &calculation, const std::optional<PlantSelection> &plants = {});
    void clearCalculation();

    // Handlers, each run under the guard by its control.
    void eCenaKWhExit();
    void eGodzinyExit();
    void eWydajLEDExit();
    void cbTypLampyChange();
    void sbDodajLampeClick();
    void sbZmienLampeClick();
    void sbUsunLampeClick();
    void sbDomyslneClick();
    void sbPowrotClick();
    void eSciemniaczExit();
    void eOdbicieExit();
    void cbCO2Change();
    // "Opis lampy" for the chosen lamp, or for the next one added; "Pomiary".
    void sbOpisLampyClick();
    void sbPomiaryClick();
    MeterWindow *meterWindow() const { return m_meterWindow; }

signals:
    void settingsChanged(const LightingSettings &settings);
    // "Powrót do programu" hid the window; where the keys go next is the
    // form set's business.
    void returnRequested();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    WindowPlace placeNow() const;
    // Keeps the window's place in the settings file when it moved.
    void rememberPlace();
    // The page: each panel made by its own builder, build() only placing them.
    void build();
    // The page of controls in its scrolled area, filling the window.
    QWidget *buildScrolledPage();
    // Price, hours, LED efficacy, dimmer, walls, CO₂ and the defaults button.
    QFrame *buildSettingsPanel(QWidget *page);
    // What the tank needs and what it costs, with the old rule's watts and
    // the basis of the costs.
    QFrame *buildNeedsPanel(QWidget *page);
    // "Twoje lampy": the fields of a lamp, the list, what the lamps cover.
    QFrame *buildLampsPanel(QWidget *page);
    void addLampFields(QFrame *panel, QGridLayout *grid);
    void addLampList(QFrame *panel, QGridLayout *grid);
    void addLampCoverage(QFrame *panel, QGridLayout *grid);
    // The chart, the floor and the advisor in one stack, the buttons that
    // choose among them above it.
    QLayout *buildResultsColumn(QWidget *page);
    QFrame *buildChartPanel(QWidget *page);
    // The status line and the buttons to the other windows.
    QLayout *buildBottomRow(QWidget *page);
    void setUpKeyboard();
    // The fields of the single settings, each with its row of the lighting
    // fields' table, which reads and writes its text.
    struct SettingField {
        QLineEdit *edit;
        const LightingField *field;
    };
    QList<SettingField> settingFields() const;
    void showSettings();
    void refresh();
    void commit(const LightingSettings &settings);
    void refuse(QLineEdit *field, const QString &textInUse, const QString &message);
    // A settings field left: its text read and committed, or refused and
    // the value in use put back. Nothing happens while it shows that value.
    void applyField(QLineEdit *edit, const LightingField &field);
    // When the window goes: a value typed into a settings field and not yet
    // left is kept, a wrong one dropped, without a word.
    void keepTypedSettings();
    void refuseLampField(QLineEdit *field, const QString &message);
    // 0 the chart, 1 the floor map, 2 the lamp advisor.
    void showResultsPage(int index);
    // A set-up from the advisor, added to "Twoje lampy".
    void addLamps(const QList<UserLamp> &lamps);
    // The lamp the lamp fields describe, or none when one of them is wrong:
    // then, unless `quiet`, the box says which and the field takes the keys.
    std::optional<UserLamp> lampOfFields(bool quiet);
    // A lamp chosen in "Twoje lampy": its values put into the lamp fields.
    void showLamp(int row);
    // Enter in a lamp field: a chosen lamp whose fields were changed takes
    // the change; otherwise the watts field adds a lamp, as it always did.
    void lampFieldEntered(QLineEdit *field);
    // The lamps longer than the tank, named with what that means at the floor.
    QString lampsBeyondTankText() const;

    LightingSettingsStore &store() const;
    void start();

    // A session of its own when made without the program's.
    std::unique_ptr<TankSession> m_ownSession;
    TankSession *m_session = nullptr;
    QChar m_decimalSeparator;
    // The page of controls inside the scrolled area, and whether its labels
    // were measured (at the first show).
    QWidget *m_page = nullptr;
    bool m_measured = false;
    // The results column under the first two rather than beside them.
    void arrangeColumns(bool narrow);
    QHBoxLayout *m_columns = nullptr;
    QLayout *m_resultsColumn = nullptr;
    bool m_narrow = false;

    QLabel *m_labTytul = nullptr;
    QLineEdit *m_eCenaKWh = nullptr;
    QLineEdit *m_eGodziny = nullptr;
    QLineEdit *m_eWydajLED = nullptr;
    QToolButton *m_sbDomyslne = nullptr;
    QLineEdit *m_eRodzaj = nullptr;
    QLineEdit *m_eWaty = nullptr;
    // The old rule's watts under the model's, or why the fields follow it.
    QLabel *m_labWatyDawne = nullptr;
    QLineEdit *m_eKosztMies = nullptr;
    QLineEdit *m_eKosztRok = nullptr;
    QLabel *m_labKosztWedlug = nullptr;
    QLineEdit *m_eLumeny = nullptr;
    QLineEdit *m_eLmLitr = nullptr;
    QLineEdit *m_ePAR = nullptr;
    QComboBox *m_cbTypLampy = nullptr;
    QLineEdit *m_eMocLampy = nullptr;
    QComboBox *m_cbJednostka = nullptr;
    QToolButton *m_sbDodajLampe = nullptr;
    QListWidget *m_listLampy = nullptr;
    QToolButton *m_sbUsunLampe = nullptr;
    QToolButton *m_sbZmienLampe = nullptr;
    QLabel *m_labDlugoscUwaga = nullptr;
    // The row of "Twoje lampy" whose values the lamp fields were filled
    // with; -1 while they hold a new lamp.
    int m_shownLamp = -1;
    QLineEdit *m_ePokrycie = nullptr;
    QLineEdit *m_eKosztLamp = nullptr;
    QLabel *m_labWerdykt = nullptr;
    QLabel *m_labDawnaRegula = nullptr;
    QString m_oldRuleCaption;
    // Whether the verdict on show is the floor's.
    bool m_floorVerdict = false;
    LampChart *m_panelWykres = nullptr;
    QLineEdit *m_eSciemniacz = nullptr;
    QLineEdit *m_eOdbicie = nullptr;
    QComboBox *m_cbCO2 = nullptr;
    QLineEdit *m_eDlugoscLampy = nullptr;
    QLineEdit *m_eKatLampy = nullptr;
    QToolButton *m_sbWykres = nullptr;
    QToolButton *m_sbMapa = nullptr;
    QToolButton *m_sbDobor = nullptr;
    LampAdvisorPanel *m_panelDobor = nullptr;
    QStackedWidget *m_panelWyniki = nullptr;
    FloorPage *m_panelDno = nullptr;
    QLabel *m_labStan = nullptr;
    QToolButton *m_sbPowrot = nullptr;
    // "Harmonogram i taryfa": the day and its price, in a window of its own.
    QToolButton *m_sbHarmonogram = nullptr;
    ScheduleWindow *m_formHarmonogram = nullptr;
    QToolButton *m_sbOpisLampy = nullptr;
    QToolButton *m_sbPomiary = nullptr;
    LampDescription m_nextLampPhotons;
    MeterWindow *m_meterWindow = nullptr;
};
