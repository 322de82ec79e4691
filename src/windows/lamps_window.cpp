#include "lamps_window.h"

#include "floor_map.h"
#include "floor_page.h"
#include "lamp_advisor_panel.h"
#include "lamp_chart.h"
#include "day_figures.h"
#include "lamp_type_needs_label.h"
#include "lamps_verdict.h"
#include "lamp_description_dialog.h"
#include "meter_window.h"
#include "lighting_fields.h"
#include "settings_store.h"
#include "tank_session.h"
#include "readable_colours.h"
#include "schedule_window.h"
#include "screen_place.h"
#include "shell.h"
#include "window_parts.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHideEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A list that asks for room for a few lamps, not for the 192 pixels a list
// asks for by default: with those the window would not fit a laptop's screen.
// Given more, it takes it.
class LampList : public QListWidget {
public:
    using QListWidget::QListWidget;
    QSize sizeHint() const override
    {
        const int rows = 4;
        return {QListWidget::sizeHint().width(), rows * fontMetrics().height() + 2 * frameWidth() + 4};
    }
};

QLineEdit *addInput(QWidget *parent, const char *name)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setFont(windowFont(11));
    field->setMaximumWidth(90);
    return field;
}

// The label names its control for screen readers and takes the user to it
// with its Alt+letter.
QString defaultsText(QChar decimalSeparator)
{
    const LightingSettings defaults;
    return QCoreApplication::translate("LampsWindow", "cena %1 zł/kWh, %2 godzin świecenia dziennie, LED %3 lm/W").arg(
        decimalText(defaults.pricePerKwh, 2, 4, decimalSeparator), QString::number(defaults.hoursPerDay),
        decimalText(defaults.ledEfficacy, 0, 2, decimalSeparator));
}

QString notARegularFileText(const LightingSettingsStore &store)
{
    return QCoreApplication::translate("LampsWindow",
            "Plik ustawień %1 nie jest zwykłym plikiem: ustawienia nie są z niego odczytywane ani w nim zapisywane.")
        .arg(store.fileName());
}

// One line for what the last load of the settings met; empty when it read
// them or found no file, as at the first start.
QString loadStatusText(const LightingSettingsStore &store)
{
    switch (store.lastLoad()) {
    case SettingsLoad::Read:
    case SettingsLoad::Missing: return {};
    case SettingsLoad::NotRegularFile: return notARegularFileText(store);
    case SettingsLoad::TooLarge:
        return QCoreApplication::translate("LampsWindow",
                "Plik ustawień %1 ma ponad 1 MB i nie został odczytany: obowiązują ustawienia domyślne.").arg(
            store.fileName());
    case SettingsLoad::Damaged:
        return QCoreApplication::translate("LampsWindow",
                "Plik ustawień %1 jest częściowo uszkodzony: odczytano z niego, co się dało.").arg(store.fileName());
    case SettingsLoad::Unreadable:
        return QCoreApplication::translate("LampsWindow",
                "Nie można odczytać pliku ustawień %1: obowiązują ustawienia domyślne.").arg(store.fileName());
    }
    return {};
}

// One line for the last save, so that a failure is not shown after a save
// that went well; empty after a plain save. A settings file that cannot be
// written costs the next run the values, not this one: never a box at every
// change.
QString saveStatusText(const LightingSettingsStore &store)
{
    switch (store.lastSave()) {
    case SettingsSave::Saved: return {};
    case SettingsSave::SavedWithBackup:
        return QCoreApplication::translate("LampsWindow",
                "Poprzedni plik ustawień, którego nie dało się odczytać w całości, zachowano jako %1.").arg(
            store.backupFileName());
    case SettingsSave::LockBusy:
        return QCoreApplication::translate("LampsWindow",
                "Nie zapisano ustawień w pliku %1, bo zapisuje go inna kopia programu: zmiana obowiązuje do końca "
                "tej pracy.")
            .arg(store.fileName());
    case SettingsSave::NotRegularFile: return notARegularFileText(store);
    case SettingsSave::Failed: return QCoreApplication::translate("LampsWindow",
            "Nie można zapisać ustawień w pliku %1.").arg(store.fileName());
    }
    return {};
}

} // namespace

LampsWindow::LampsWindow(TankSession &session, QWidget *owner)
    : QWidget(owner, Qt::Window), m_session(&session)
{
    start();
}

LampsWindow::LampsWindow(QWidget *owner, std::unique_ptr<LightingSettingsStore> store)
    : QWidget(owner, Qt::Window),
      m_ownSession(std::make_unique<TankSession>(store ? std::move(store) : std::make_unique<LightingSettingsStore>())),
      m_session(m_ownSession.get())
{
    start();
}

void LampsWindow::start()
{
    setObjectName(u"Form6"_s);
    setWindowTitle(QCoreApplication::translate("LampsWindow", "Lampy i koszty"));
    setFont(windowFont());
    exposeAsWindow(this, false);
    const QString decimalPoint = QLocale().decimalPoint();
    m_decimalSeparator = decimalPoint.isEmpty() ? QChar(u'.') : decimalPoint.at(0);

    build();
    setUpKeyboard();
    // A window still open when the program ends is left where it stands.
    connectGuarded(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (isVisible())
            rememberPlace();
    });
    // The program's navy for every caption, wherever the desktop's face
    // lets it be read.
    for (QLabel *label : findChildren<QLabel *>())
        setTextColour(label, Navy);
    for (QToolButton *button : findChildren<QToolButton *>())
        setTextColour(button, Navy);
    keepTextReadable(this);

    // The file may have changed since the start, by another copy of the program.
    m_session->setLighting(store().load());
    setAnnouncedText(m_labStan, loadStatusText(store()));
    showSettings();
    refresh();
    connectGuarded(m_session, &TankSession::changed, this, [this] { refresh(); });
    // Settings come from this window or with a kept tank; the fields show
    // them, and the status line what their save met.
    connectGuarded(m_session, &TankSession::lightingChanged, this, [this] { showSettings(); });
    connectGuarded(m_session, &TankSession::lightingKept, this,
                   [this] { setAnnouncedText(m_labStan, saveStatusText(store())); });
}

LightingSettingsStore &LampsWindow::store() const
{
    return m_session->settingsStore();
}

const LightingSettings &LampsWindow::settings() const
{
    return m_session->lighting();
}

const LightingFigures &LampsWindow::figures() const
{
    return m_session->figures().lighting;
}

LampsWindow::~LampsWindow()
{
    // The window goes with the program, perhaps while a typed value waits in
    // its field. Its controls go after this body, and a field that has the
    // focus ends its editing as its window is hidden: by then the window is
    // no more, so no signal of theirs may reach it from here on. The value
    // is kept as leaving the field would keep it, but quietly: a wrong one is
    // dropped without a box, and the main window, which goes too, is not told.
    for (QObject *control : findChildren<QObject *>())
        disconnect(control, nullptr, this, nullptr);
    // The other windows may be going too: the session takes the value without a word.
    const QSignalBlocker quiet(m_session);
    runGuarded([this] { keepTypedSettings(); });
}

QWidget *LampsWindow::buildScrolledPage()
{
    // Everything sits on one page in a scrolled area: on a screen too small
    // for the page the window still fits, and the page scrolls.
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(u"ScrollTresc"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    outer->addWidget(scroll);
    m_page = new QWidget;
    m_page->setObjectName(u"PanelTresc"_s);
    scroll->setWidget(m_page);
    QWidget *page = m_page;
    // The focused control stays in view as Tab moves through the page.
    connect(qApp, &QApplication::focusChanged, scroll, [scroll, page](QWidget *, QWidget *now) {
        if (now && page->isAncestorOf(now))
            scroll->ensureWidgetVisible(now);
    });
    return page;
}

void LampsWindow::build()
{
    QWidget *page = buildScrolledPage();
    auto *root = new QVBoxLayout(page);
    root->setContentsMargins(8, 4, 8, 8);

    m_labTytul = makeLabel(page, "LabTytul", QCoreApplication::translate("LampsWindow", "Lampy i koszty"), {});
    m_labTytul->setFont(pixelFont(TitleFontFamily, 27, true));
    root->addWidget(m_labTytul, 0, Qt::AlignHCenter);

    // Three columns, so that the window fits a netbook's screen: your price,
    // hours and LED lamps over what the tank needs | your lamps | the lamp
    // types compared. A screen narrower than that (150 % on a laptop's
    // screen) takes the third under the first two (arrangeColumns).
    m_columns = new QHBoxLayout;
    root->addLayout(m_columns, 1);
    auto *left = new QVBoxLayout;
    m_columns->addLayout(left);
    left->addWidget(buildSettingsPanel(page));
    left->addWidget(buildNeedsPanel(page), 1);
    m_columns->addWidget(buildLampsPanel(page));
    m_resultsColumn = buildResultsColumn(page);
    m_columns->addLayout(m_resultsColumn, 1);
    root->addLayout(buildBottomRow(page));

    for (QToolButton *button : {m_sbDomyslne, m_sbDodajLampe, m_sbZmienLampe, m_sbUsunLampe, m_sbPowrot, m_sbWykres,
                                m_sbMapa, m_sbDobor, m_sbHarmonogram,
                                m_sbOpisLampy, m_sbPomiary}) {
        button->setMinimumHeight(33);
        button->setAccessibleName(textWithoutKey(button->text()));
    }
}

QFrame *LampsWindow::buildSettingsPanel(QWidget *page)
{
    QFrame *panel1 = addPanel(page, "Panel1");
    auto *settingsGrid = new QGridLayout(panel1);
    QLabel *labCena = addCaption(panel1, "LabCena", QCoreApplication::translate("LampsWindow",
            "&Cena energii (zł/kWh):"), true);
    m_eCenaKWh = addInput(panel1, "ECenaKWh");
    QLabel *labGodziny = addCaption(panel1, "LabGodziny", QCoreApplication::translate("LampsWindow",
            "&Godziny świecenia dziennie:"), true);
    m_eGodziny = addInput(panel1, "EGodziny");
    QLabel *labLed = addCaption(panel1, "LabWydajLED", QCoreApplication::translate("LampsWindow",
            "&Skuteczność lamp LED (lm/W):"), true);
    m_eWydajLED = addInput(panel1, "EWydajLED");
    m_sbDomyslne = makeSpeedButton(panel1, "SBDomyslne", QCoreApplication::translate("LampsWindow",
            "Przywróć &domyślne"), {});
    m_sbDomyslne->setToolTip(QCoreApplication::translate("LampsWindow", "Ustawienia domyślne: %1, bez listy lamp")
                                 .arg(defaultsText(m_decimalSeparator)));
    settingsGrid->addWidget(labCena, 0, 0);
    settingsGrid->addWidget(m_eCenaKWh, 0, 1);
    settingsGrid->addWidget(labGodziny, 1, 0);
    settingsGrid->addWidget(m_eGodziny, 1, 1);
    settingsGrid->addWidget(labLed, 2, 0);
    settingsGrid->addWidget(m_eWydajLED, 2, 1);
    QLabel *labDimmer = addCaption(panel1, "LabSciemniacz", QCoreApplication::translate("LampsWindow",
            "Śc&iemniacz lamp LED (%):"), true);
    m_eSciemniacz = addInput(panel1, "ESciemniacz");
    QLabel *labWalls = addCaption(panel1, "LabOdbicie", QCoreApplication::translate("LampsWindow",
            "Od&bicie od szyb bocznych (%):"), true);
    m_eOdbicie = addInput(panel1, "EOdbicie");
    m_eOdbicie->setToolTip(QCoreApplication::translate("LampsWindow",
            "Ile światła odbitego szyby boczne oddają roślinom: brud, rysy i tło zabierają "
                         "resztę (0: nic)"));
    QLabel *labCo2 = addCaption(panel1, "LabCO2", QCoreApplication::translate("LampsWindow", "Dozowa&nie CO₂:"), true);
    m_cbCO2 = new QComboBox(panel1);
    m_cbCO2->setObjectName(u"CBCO2"_s);
    m_cbCO2->addItems({QCoreApplication::translate("LampsWindow",
            "nie"), QCoreApplication::translate("LampsWindow", "tak")});
    settingsGrid->addWidget(labDimmer, 3, 0);
    settingsGrid->addWidget(m_eSciemniacz, 3, 1);
    settingsGrid->addWidget(labWalls, 4, 0);
    settingsGrid->addWidget(m_eOdbicie, 4, 1);
    settingsGrid->addWidget(labCo2, 5, 0);
    settingsGrid->addWidget(m_cbCO2, 5, 1);
    settingsGrid->addWidget(m_sbDomyslne, 6, 0, 1, 2, Qt::AlignLeft);
    settingsGrid->setRowStretch(7, 1);
    nameAfterLabel(m_eSciemniacz, labDimmer);
    nameAfterLabel(m_eOdbicie, labWalls);
    nameAfterLabel(m_cbCO2, labCo2);
    nameAfterLabel(m_eCenaKWh, labCena);
    nameAfterLabel(m_eGodziny, labGodziny);
    nameAfterLabel(m_eWydajLED, labLed);
    return panel1;
}

QFrame *LampsWindow::buildNeedsPanel(QWidget *page)
{
    QFrame *panel2 = addPanel(page, "Panel2");
    auto *resultGrid = new QGridLayout(panel2);
    const struct {
        const char *label;
        QString text;
        QLineEdit **field;
        const char *name;
    } outputs[] = {
        {"LabRodzaj", QCoreApplication::translate("LampsWindow",
                "Rodzaj oświetlenia w obliczeniu:"), &m_eRodzaj, "ERodzaj"},
        {"LabWaty", QCoreApplication::translate("LampsWindow", "Ilość watów:"), &m_eWaty, "EWaty"},
        {"LabKosztMies", QCoreApplication::translate("LampsWindow",
                "Koszt miesięczny (zł):"), &m_eKosztMies, "EKosztMies"},
        {"LabKosztRok", QCoreApplication::translate("LampsWindow", "Koszt roczny (zł):"), &m_eKosztRok, "EKosztRok"},
        {"LabLumeny", QCoreApplication::translate("LampsWindow",
                "Potrzebny strumień świetlny (lm):"), &m_eLumeny, "ELumeny"},
        {"LabLmLitr", QCoreApplication::translate("LampsWindow",
                "Lumeny na litr (szacunkowo):"), &m_eLmLitr, "ELmLitr"},
        {"LabPAR", QCoreApplication::translate("LampsWindow",
                "Potrzeba roślin przy dnie (µmol/m²/s):"), &m_ePAR, "EPAR"},
    };
    int row = 0;
    for (const auto &output : outputs) {
        QLabel *label = addCaption(panel2, output.label, output.text);
        *output.field = addReadOnlyField(panel2, output.name);
        resultGrid->addWidget(label, row, 0);
        resultGrid->addWidget(*output.field, row, 1);
        nameAfterLabel(*output.field, label);
        ++row;
        if (*output.field == m_eWaty) {
            // The old rule's watts beside the model's, so that the keeper
            // sees both; a label to read, not a field to reach with Tab.
            m_labWatyDawne = addCaption(panel2, "LabWatyDawne", QString());
            m_labWatyDawne->setWordWrap(true);
            m_labWatyDawne->setAccessibleName(QCoreApplication::translate("LampsWindow", "Dawna reguła"));
            m_labWatyDawne->hide();
            resultGrid->addWidget(m_labWatyDawne, row, 0, 1, 2);
            ++row;
        }
        if (*output.field == m_eKosztRok) {
            // Which day and tariff the costs are for, where they are not
            // the old hours at one price; hidden otherwise.
            m_labKosztWedlug = addCaption(panel2, "LabKosztWedlug", QString());
            m_labKosztWedlug->setWordWrap(true);
            m_labKosztWedlug->setAccessibleName(QCoreApplication::translate("LampsWindow", "Podstawa kosztów"));
            m_labKosztWedlug->hide();
            resultGrid->addWidget(m_labKosztWedlug, row, 0, 1, 2);
            ++row;
        }
    }
    QLabel *note = addCaption(panel2, "LabSzacunek",
                              QCoreApplication::translate("LampsWindow",
                                      "Lumeny na litr i PAR to szacunki: pasma niskie, średnie i wysokie\n"
                              "według poradników akwarystycznych."));
    resultGrid->addWidget(note, row, 0, 1, 2);
    resultGrid->setColumnStretch(1, 1);
    return panel2;
}

QFrame *LampsWindow::buildLampsPanel(QWidget *page)
{
    QFrame *panel3 = addPanel(page, "Panel3");
    auto *lampGrid = new QGridLayout(panel3);
    addLampFields(panel3, lampGrid);
    addLampList(panel3, lampGrid);
    addLampCoverage(panel3, lampGrid);
    lampGrid->setRowStretch(7, 1);
    return panel3;
}

void LampsWindow::addLampFields(QFrame *panel3, QGridLayout *lampGrid)
{
    QLabel *labTyp = addCaption(panel3, "LabTypLampy", QCoreApplication::translate("LampsWindow",
            "&Rodzaj lampy:"), true);
    m_cbTypLampy = new QComboBox(panel3);
    m_cbTypLampy->setObjectName(u"CBTypLampy"_s);
    for (const LampType lampType : LampTypesInOrder)
        m_cbTypLampy->addItem(lampTypeName(lampType), lampTypeIndex(lampType));
    m_cbTypLampy->setCurrentIndex(m_cbTypLampy->findData(lampTypeIndex(LedLamps)));
    QLabel *labMoc = addCaption(panel3, "LabMocLampy", QCoreApplication::translate("LampsWindow",
            "&Moc lub strumień:"), true);
    m_eMocLampy = addInput(panel3, "EMocLampy");
    QLabel *labJedn = addCaption(panel3, "LabJednostka", QCoreApplication::translate("LampsWindow", "&Jednostka:"), true);
    m_cbJednostka = new QComboBox(panel3);
    m_cbJednostka->setObjectName(u"CBJednostka"_s);
    m_cbJednostka->addItems({u"W"_s, u"lm"_s});
    QLabel *labLength = addCaption(panel3, "LabDlugoscLampy", QCoreApplication::translate("LampsWindow",
            "Dług&ość lampy (cm):"), true);
    m_eDlugoscLampy = addInput(panel3, "EDlugoscLampy");
    m_eDlugoscLampy->setPlaceholderText(QCoreApplication::translate("LampsWindow", "domyślna"));
    m_eDlugoscLampy->setToolTip(QCoreApplication::translate("LampsWindow",
            "Puste: świetlówki i LED o 10 cm krótsze od akwarium, kompakty i HQI punktowe; "
                              "0: lampa punktowa"));
    QLabel *labBeam = addCaption(panel3, "LabKatLampy", QCoreApplication::translate("LampsWindow",
            "&Kąt świecenia (°):"), true);
    m_eKatLampy = addInput(panel3, "EKatLampy");
    m_eKatLampy->setText(u"120"_s);
    m_eKatLampy->setToolTip(QCoreApplication::translate("LampsWindow",
            "Pełny kąt, przy którym jasność spada o połowę"));

    lampGrid->addWidget(labTyp, 0, 0);
    lampGrid->addWidget(m_cbTypLampy, 0, 1);
    lampGrid->addWidget(labMoc, 1, 0);
    lampGrid->addWidget(m_eMocLampy, 1, 1);
    lampGrid->addWidget(labJedn, 2, 0);
    lampGrid->addWidget(m_cbJednostka, 2, 1);
    lampGrid->addWidget(labLength, 3, 0);
    lampGrid->addWidget(m_eDlugoscLampy, 3, 1);
    lampGrid->addWidget(labBeam, 4, 0);
    lampGrid->addWidget(m_eKatLampy, 4, 1);
    nameAfterLabel(m_eDlugoscLampy, labLength);
    nameAfterLabel(m_eKatLampy, labBeam);
    nameAfterLabel(m_cbTypLampy, labTyp);
    nameAfterLabel(m_eMocLampy, labMoc);
    nameAfterLabel(m_cbJednostka, labJedn);
}

void LampsWindow::addLampList(QFrame *panel3, QGridLayout *lampGrid)
{
    m_sbDodajLampe = makeSpeedButton(panel3, "SBDodajLampe", QCoreApplication::translate("LampsWindow",
            "Dodaj &lampę"), {});
    QLabel *labLampy = addCaption(panel3, "LabLampy", QCoreApplication::translate("LampsWindow",
            "&Twoje lampy:"), true);
    m_listLampy = new LampList(panel3);
    m_listLampy->setObjectName(u"ListLampy"_s);
    m_listLampy->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listLampy->setUniformItemSizes(true);
    m_listLampy->setMinimumHeight(70);
    m_listLampy->setToolTip(QCoreApplication::translate("LampsWindow", "Klawisz Delete usuwa zaznaczoną lampę"));
    m_sbUsunLampe = makeSpeedButton(panel3, "SBUsunLampe", QCoreApplication::translate("LampsWindow",
            "&Usuń lampę"), {});
    m_sbZmienLampe = makeSpeedButton(panel3, "SBZmienLampe", QCoreApplication::translate("LampsWindow",
            "&Zmień lampę"), {});
    m_sbZmienLampe->setToolTip(QCoreApplication::translate("LampsWindow",
            "Zaznaczona lampa dostaje rodzaj, moc, długość i kąt z pól powyżej"));
    m_sbZmienLampe->setAccessibleDescription(m_sbZmienLampe->toolTip());
    // Said under the list: a lamp may hang beyond the glass, but that part
    // of its light falls outside the tank.
    m_labDlugoscUwaga = addCaption(panel3, "LabDlugoscUwaga", QString());
    m_labDlugoscUwaga->setWordWrap(true);
    m_labDlugoscUwaga->setAccessibleName(QCoreApplication::translate("LampsWindow", "Uwaga o długości lamp"));
    m_sbOpisLampy = makeSpeedButton(panel3, "SBOpisLampy", QCoreApplication::translate("LampsWindow",
            "Opis lampy… (&3)"), {});
    m_sbOpisLampy->setToolTip(QCoreApplication::translate("LampsWindow",
            "Opis lampy: barwa, PPF, µmol/J, kanały, oprawa; zaznaczonej albo następnej dodanej"));

    auto *addButtons = new QHBoxLayout;
    addButtons->addWidget(m_sbDodajLampe);
    addButtons->addWidget(m_sbZmienLampe);
    addButtons->addStretch(1);
    lampGrid->addLayout(addButtons, 5, 0, 1, 2);
    lampGrid->addWidget(labLampy, 6, 0, 1, 2);
    lampGrid->addWidget(m_listLampy, 7, 0, 1, 2);
    lampGrid->addWidget(m_labDlugoscUwaga, 8, 0, 1, 2);
    auto *listButtons = new QHBoxLayout;
    listButtons->addWidget(m_sbUsunLampe);
    listButtons->addWidget(m_sbOpisLampy);
    listButtons->addStretch(1);
    lampGrid->addLayout(listButtons, 9, 0, 1, 2);
    nameAfterLabel(m_listLampy, labLampy);
}

void LampsWindow::addLampCoverage(QFrame *panel3, QGridLayout *lampGrid)
{
    QLabel *labPokrycie = addCaption(panel3, "LabPokrycie", QCoreApplication::translate("LampsWindow",
            "Pokrycie zapotrzebowania:"), true);
    m_labDawnaRegula = addCaption(panel3, "LabDawnaRegula",
                                    QCoreApplication::translate("LampsWindow",
                                            "Dawna reguła lumenów (jak w oknie głównym):"));
    m_oldRuleCaption = m_labDawnaRegula->text();
    m_ePokrycie = addReadOnlyField(panel3, "EPokrycie");
    m_labWerdykt = addCaption(panel3, "LabWerdykt", QString(), true);
    m_labWerdykt->setWordWrap(true);
    m_labWerdykt->setMinimumHeight(2 * QFontMetrics(m_labWerdykt->font()).height());
    m_labWerdykt->setAccessibleName(QCoreApplication::translate("LampsWindow", "Ocena lamp"));
    QLabel *labKoszt = addCaption(panel3, "LabKosztLamp", QCoreApplication::translate("LampsWindow",
            "Moc i koszt Twoich lamp:"), true);
    m_eKosztLamp = addReadOnlyField(panel3, "EKosztLamp");

    lampGrid->addWidget(m_labDawnaRegula, 10, 0, 1, 2);
    // The floor's coverage, "100% dna, średnio 146%", under its label across
    // the column.
    auto *coverageRow = new QVBoxLayout;
    coverageRow->addWidget(labPokrycie);
    coverageRow->addWidget(m_ePokrycie, 1);
    lampGrid->addLayout(coverageRow, 11, 0, 1, 2);
    lampGrid->addWidget(m_labWerdykt, 12, 0, 1, 2);
    lampGrid->addWidget(labKoszt, 13, 0, 1, 2);
    lampGrid->addWidget(m_eKosztLamp, 14, 0, 1, 2);
    m_ePokrycie->setAccessibleDescription(QCoreApplication::translate("LampsWindow", "według dawnej reguły lumenów"));
    nameAfterLabel(m_ePokrycie, labPokrycie);
    nameAfterLabel(m_eKosztLamp, labKoszt);
}

QFrame *LampsWindow::buildChartPanel(QWidget *page)
{
    QFrame *panel4 = addPanel(page, "Panel4");
    auto *chartBox = new QVBoxLayout(panel4);
    QLabel *labWykres = addCaption(panel4, "LabWykres", QCoreApplication::translate("LampsWindow",
            "&Wykres: moc i koszt dla każdego rodzaju lamp"), true);
    m_panelWykres = new LampChart(panel4);
    m_panelWykres->setObjectName(u"PanelWykres"_s);
    m_panelWykres->setFont(windowFont());
    chartBox->addWidget(labWykres);
    chartBox->addWidget(m_panelWykres, 1);
    auto *typeNeeds = new LampTypeNeedsLabel(*m_session, m_decimalSeparator, panel4);
    typeNeeds->setFont(windowFont());
    chartBox->addWidget(typeNeeds);
    nameAfterLabel(m_panelWykres, labWykres);
    return panel4;
}

QLayout *LampsWindow::buildResultsColumn(QWidget *page)
{
    QFrame *panel4 = buildChartPanel(page);
    // The chart and the floor share the right column, one step apart: two
    // speed buttons choose which of them it shows.
    auto *right = new QVBoxLayout;
    auto *switches = new QHBoxLayout;
    m_sbWykres = makeSpeedButton(page, "SBWykres", QCoreApplication::translate("LampsWindow", "W&ykres"), {});
    m_sbMapa = makeSpeedButton(page, "SBMapa", QCoreApplication::translate("LampsWindow", "M&apa dna"), {});
    m_sbDobor = makeSpeedButton(page, "SBDobor", QCoreApplication::translate("LampsWindow",
            "Dobór lampy: zestawy (&1)"), {});
    m_panelWyniki = new QStackedWidget(page);
    m_panelWyniki->setObjectName(u"PanelWyniki"_s);
    // Checked as the page on show is, but no exclusive group: Tab passes
    // over the unchecked button of one, and both must be reached by keys.
    for (QToolButton *button : {m_sbWykres, m_sbMapa, m_sbDobor}) {
        button->setCheckable(true);
        button->setAutoRaise(false);
        switches->addWidget(button);
    }
    m_sbWykres->setChecked(true);
    switches->addStretch(1);
    right->addLayout(switches);
    right->addWidget(m_panelWyniki, 1);
    m_panelWyniki->addWidget(panel4);

    m_panelDno = new FloorPage(*m_session, m_decimalSeparator, page);
    m_panelWyniki->addWidget(m_panelDno);
    m_panelDobor = new LampAdvisorPanel(*m_session, m_decimalSeparator, page);
    m_panelWyniki->addWidget(m_panelDobor);
    return right;
}

QLayout *LampsWindow::buildBottomRow(QWidget *page)
{
    auto *bottom = new QHBoxLayout;
    m_labStan = addCaption(page, "LabStan", QString());
    m_labStan->setAccessibleName(QCoreApplication::translate("LampsWindow", "Stan ustawień"));
    // A long path in it wraps rather than widening the window.
    m_labStan->setWordWrap(true);
    m_sbPomiary = makeSpeedButton(page, "SBPomiary", QCoreApplication::translate("LampsWindow",
            "Pomiary miernikiem… (&4)"), {});
    m_sbPomiary->setToolTip(QCoreApplication::translate("LampsWindow",
            "Odczyty miernika PAR i dopasowanie modelu do nich"));
    m_sbPowrot = makeSpeedButton(page, "SBPowrot", QCoreApplication::translate("LampsWindow",
            "&Powrót do programu"), {});
    m_sbHarmonogram = makeSpeedButton(page, "SBHarmonogram", QCoreApplication::translate("LampsWindow",
            "&Harmonogram i taryfa…"), {});
    bottom->addWidget(m_labStan, 1);
    bottom->addWidget(m_sbPomiary);
    bottom->addWidget(m_sbHarmonogram);
    bottom->addWidget(m_sbPowrot);
    return bottom;
}

void LampsWindow::setUpKeyboard()
{
    // Tab goes down each column, its buttons included: a keeper without a
    // mouse reaches everything the window does.
    QList<QWidget *> order{m_eCenaKWh,    m_eGodziny,      m_eWydajLED,     m_eSciemniacz,     m_eOdbicie,
                                 m_cbCO2,       m_sbDomyslne,    m_cbTypLampy,    m_eMocLampy,       m_cbJednostka,
                                 m_eDlugoscLampy, m_eKatLampy,   m_sbDodajLampe,  m_sbZmienLampe,    m_listLampy,       m_sbUsunLampe,
                                 m_sbOpisLampy,
                                 m_ePokrycie,   m_eKosztLamp,    m_eRodzaj,       m_eWaty,           m_eKosztMies,
                                 m_eKosztRok,   m_eLumeny,       m_eLmLitr,       m_ePAR,            m_sbWykres,
                                 m_sbMapa,      m_sbDobor,       m_panelWykres};
    order += m_panelDno->controls();
    order += m_panelDobor->controls();
    order += m_sbPomiary;
    order += m_sbHarmonogram;
    order += m_sbPowrot;
    for (QToolButton *button : findChildren<QToolButton *>())
        button->setFocusPolicy(Qt::TabFocus);
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));

    connectGuarded(m_eCenaKWh, &QLineEdit::editingFinished, this, [this] { eCenaKWhExit(); });
    connectGuarded(m_eGodziny, &QLineEdit::editingFinished, this, [this] { eGodzinyExit(); });
    connectGuarded(m_eWydajLED, &QLineEdit::editingFinished, this, [this] { eWydajLEDExit(); });
    connectGuarded(m_eSciemniacz, &QLineEdit::editingFinished, this, [this] { eSciemniaczExit(); });
    connectGuarded(m_eOdbicie, &QLineEdit::editingFinished, this, [this] { eOdbicieExit(); });
    connectGuarded(m_cbCO2, &QComboBox::activated, this, [this] { cbCO2Change(); });
    // The button that shows a page puts the keys into it: on the map the
    // arrows then move over its cells at once.
    const auto showPage = [this](int index, QWidget *pageContent) {
        showResultsPage(index);
        pageContent->setFocus(Qt::ShortcutFocusReason);
    };
    connectGuarded(m_sbWykres, &QToolButton::clicked, this, [this, showPage] { showPage(0, m_panelWykres); });
    connectGuarded(m_sbMapa, &QToolButton::clicked, this, [this, showPage] { showPage(1, m_panelDno->map()); });
    connectGuarded(m_sbDobor, &QToolButton::clicked, this,
                   [this, showPage] { showPage(2, m_panelDobor->controls().constFirst()); });
    connectGuarded(m_panelDno, &FloorPage::dimmerChosen, this, [this](int percent, bool final) {
        LightingSettings settings = m_session->lighting();
        settings.dimmerPercent = percent;
        // While the slider is held the session follows it; the file and the
        // main window once it rests, even at the value the drag left in the session.
        if (final)
            commit(settings);
        else if (settings != m_session->lighting())
            m_session->setLighting(settings);
    });
    connectGuarded(m_panelDno, &FloorPage::status, this, [this](const QString &text) { setAnnouncedText(m_labStan, text); });
    connectGuarded(m_panelDobor, &LampAdvisorPanel::addRequested, this,
                   [this](const QList<UserLamp> &lamps) { addLamps(lamps); });
    connectGuarded(m_cbTypLampy, &QComboBox::currentIndexChanged, this, [this] { cbTypLampyChange(); });
    for (QLineEdit *field : {m_eMocLampy, m_eDlugoscLampy, m_eKatLampy})
        connectGuarded(field, &QLineEdit::returnPressed, this, [this, field] { lampFieldEntered(field); });
    connectGuarded(m_sbDodajLampe, &QToolButton::clicked, this, [this] { sbDodajLampeClick(); });
    connectGuarded(m_sbZmienLampe, &QToolButton::clicked, this, [this] { sbZmienLampeClick(); });
    // Only the keeper's choice fills the fields: the list is filled again
    // at every change, and an added lamp is chosen for the fields to clear.
    connectGuarded(m_listLampy, &QListWidget::currentRowChanged, this, [this](int row) { showLamp(row); });
    connectGuarded(m_sbUsunLampe, &QToolButton::clicked, this, [this] { sbUsunLampeClick(); });
    auto *deleteKey = new QShortcut(QKeySequence::Delete, m_listLampy);
    deleteKey->setContext(Qt::WidgetShortcut);
    connectGuarded(deleteKey, &QShortcut::activated, this, [this] { sbUsunLampeClick(); });
    connectGuarded(m_sbDomyslne, &QToolButton::clicked, this, [this] { sbDomyslneClick(); });
    connectGuarded(m_sbPowrot, &QToolButton::clicked, this, [this] { sbPowrotClick(); });
    connectGuarded(m_sbHarmonogram, &QToolButton::clicked, this, [this] {
        if (!m_formHarmonogram)
            m_formHarmonogram = new ScheduleWindow(*m_session, this);
        m_formHarmonogram->showWindow();
    });
    connectGuarded(m_sbOpisLampy, &QToolButton::clicked, this, [this] { sbOpisLampyClick(); });
    connectGuarded(m_sbPomiary, &QToolButton::clicked, this, [this] { sbPomiaryClick(); });
    // Escape leaves the window as its return button does; a list that is
    // open, or a box, takes its Escape first.
    auto *escapeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escapeKey->setContext(Qt::WindowShortcut);
    connectGuarded(escapeKey, &QShortcut::activated, this, [this] { sbPowrotClick(); });
}

void LampsWindow::showResultsPage(int index)
{
    m_panelWyniki->setCurrentIndex(index);
    m_sbWykres->setChecked(index == 0);
    m_sbMapa->setChecked(index == 1);
    m_sbDobor->setChecked(index == 2);
}

void LampsWindow::addLamps(const QList<UserLamp> &lamps)
{
    LightingSettings settings = m_session->lighting();
    if (settings.lamps.size() + lamps.size() > MaxUserLamps) {
        showNotice(QCoreApplication::translate("LampsWindow", "Można podać najwyżej %1 lamp !!").arg(MaxUserLamps));
        return;
    }
    settings.lamps.append(lamps);
    commit(settings);
}

void LampsWindow::arrangeColumns(bool narrow)
{
    if (narrow == m_narrow)
        return;
    m_narrow = narrow;
    auto *root = static_cast<QBoxLayout *>(m_page->layout());
    if (narrow) {
        m_columns->removeItem(m_resultsColumn);
        root->insertLayout(root->indexOf(m_columns) + 1, m_resultsColumn, 1);
    } else {
        root->removeItem(m_resultsColumn);
        m_columns->addLayout(m_resultsColumn, 1);
    }
}

void LampsWindow::showWindow()
{
    // Three columns where the screen is wide enough for them; otherwise the
    // page grows downwards, and scrolls that way only. Settled before the
    // window is measured, on each opening: the screen may have changed.
    if (!isVisible()) {
        const QRect area = freeAreaOf(this);
        if (!area.isEmpty()) {
            const int room = area.width() - frameMarginsOf(this).left() - frameMarginsOf(this).right();
            const bool was = m_narrow;
            arrangeColumns(false);
            // The page may be narrower than it asks for, down to its least.
            const bool narrow = m_page->minimumSizeHint().width() > room;
            arrangeColumns(narrow);
            if (narrow != was && m_measured)
                resize(m_page->sizeHint());
        }
    }
    // Measured when first shown, as the other windows are: measuring text
    // loads the fonts, which a start-up should not pay for a hidden window.
    if (!m_measured) {
        m_measured = true;
        // A label's layout gives it the advance of its text; the ink of a
        // last glyph ("y" in bold serif) may reach a pixel further.
        for (QLabel *label : findChildren<QLabel *>()) {
            if (label->wordWrap())
                continue;
            const int ink = labelInkWidth(label);
            if (ink > label->sizeHint().width())
                label->setMinimumWidth(ink);
        }
        // The whole page, unless the screen is smaller; then it scrolls.
        resize(m_page->sizeHint());
    }
    if (!isVisible()) {
        // A platform that knows its frames before the window is mapped tells
        // them once the window exists.
        winId();
        placeWhereLeft(this, store().lampsWindowPlace());
    }
    show();
    raise();
    activateWindow();
}

void LampsWindow::followCalculation(const TankCalculation &calculation, const std::optional<PlantSelection> &plants)
{
    m_session->setCalculation(calculation, plants ? *plants : m_session->calculatedPlants(), m_session->inputs());
}

void LampsWindow::clearCalculation()
{
    m_session->clearCalculation();
}

QList<LampsWindow::SettingField> LampsWindow::settingFields() const
{
    return {{m_eCenaKWh, &lightingField("pricePerKwh"_L1)},   {m_eGodziny, &lightingField("hoursPerDay"_L1)},
            {m_eWydajLED, &lightingField("ledEfficacy"_L1)},  {m_eSciemniacz, &lightingField("dimmerPercent"_L1)},
            {m_eOdbicie, &lightingField("wallPercent"_L1)}};
}

void LampsWindow::showSettings()
{
    for (const SettingField &setting : settingFields())
        setting.edit->setText(setting.field->text(m_session->lighting(), m_decimalSeparator));
    m_cbCO2->setCurrentIndex(m_session->lighting().co2 ? 1 : 0);
}

void LampsWindow::refresh()
{
    const LightingSettings &settings = m_session->lighting();
    const LightingFigures &figures = m_session->figures().lighting;
    const LightingTexts texts = lightingTextsOf(figures, m_decimalSeparator);

    m_eRodzaj->setText(texts.lampType);
    // The watts, costs and lumens the tank needs by the floor model, the old
    // rule's watts under them; the old rule's alone where the model has none.
    const LampsNeedTexts need = lampsNeedTextsOf(m_session->figures(), settings, m_decimalSeparator);
    const LampsCostTexts &costs = need.costs;
    m_eWaty->setText(need.watts);
    m_eKosztMies->setText(need.monthlyCost);
    m_eKosztRok->setText(need.yearlyCost);
    setAnnouncedText(m_labWatyDawne, need.oldRule);
    m_labWatyDawne->setVisible(!need.oldRule.isEmpty());
    // The costs under the schedule and tariff where they are on, and which
    // those are beside them; as they always were otherwise.
    m_labKosztWedlug->setText(costs.basis);
    m_labKosztWedlug->setVisible(!costs.basis.isEmpty());
    for (QWidget *field : {static_cast<QWidget *>(m_eWaty), static_cast<QWidget *>(m_eLumeny)})
        field->setAccessibleDescription(need.rule);
    for (QWidget *field : {static_cast<QWidget *>(m_eKosztMies), static_cast<QWidget *>(m_eKosztRok)}) {
        QStringList parts{need.rule, costs.basis};
        parts.removeAll(QString());
        field->setAccessibleDescription(parts.join(u"; "_s));
    }
    m_eKosztLamp->setAccessibleDescription(costs.basis);
    m_eLumeny->setText(need.lumens);
    // Lumens per litre stay the old rule's, set against the bands keepers
    // use with that rule's lumens.
    m_eLmLitr->setAccessibleDescription(figures.available
            ? QCoreApplication::translate("LampsWindow", "z lumenów dawnej reguły (jak w oknie głównym)")
            : QString());
    m_eLmLitr->setText(texts.lumensPerLitre.isEmpty() ? QString()
                                                    : texts.lumensPerLitre + u" – "_s + texts.lumensLevel);
    m_ePAR->setText(texts.par.isEmpty() ? QString() : texts.par + u" – "_s + texts.parLevel);
    // With lamps the floor gives the verdict, and the old rule one line;
    // the right column then opens on the floor map.
    const LampsVerdictTexts yours = lampsVerdictTextsOf(m_session->figures(), settings, m_decimalSeparator);
    m_ePokrycie->setText(yours.coverage);
    setAnnouncedText(m_labWerdykt, yours.verdict);
    // The long line wraps; the caption keeps its one line as it always had.
    m_labDawnaRegula->setWordWrap(yours.fromFloor);
    m_labDawnaRegula->setText(yours.fromFloor ? yours.oldRule : m_oldRuleCaption);
    m_ePokrycie->setAccessibleDescription(yours.fromFloor
            ? QCoreApplication::translate("LampsWindow", "z modelu światła przy dnie")
            : QCoreApplication::translate("LampsWindow", "według dawnej reguły lumenów"));
    if (yours.fromFloor != m_floorVerdict) {
        m_floorVerdict = yours.fromFloor;
        showResultsPage(m_floorVerdict ? 1 : 0);
    }
    // What the lamps draw does not depend on the tank.
    m_eKosztLamp->setText(costs.lampsCost);

    if (figures.available)
        m_panelWykres->setBars(costs.bars, lampTypeIndex(figures.lampType), m_decimalSeparator, costs.basis, costs.chartCostTitle,
                               need.referenceWatts);
    else
        m_panelWykres->clear();

    // Lumens of watt-rated LED lamps follow the efficacy.
    const int current = m_listLampy->currentRow();
    {
        const QSignalBlocker quiet(m_listLampy);
        m_listLampy->clear();
        for (const UserLamp &lamp : settings.lamps)
            m_listLampy->addItem(userLampText(lamp, settings.ledEfficacy, m_decimalSeparator));
        m_listLampy->setCurrentRow(std::min(current, m_listLampy->count() - 1));
    }
    if (m_shownLamp >= m_listLampy->count())
        m_shownLamp = -1;
    // Shown only when it says something: the column keeps its old rows.
    const QString beyondTank = lampsBeyondTankText();
    setAnnouncedText(m_labDlugoscUwaga, beyondTank);
    m_labDlugoscUwaga->setVisible(!beyondTank.isEmpty());
}

QString LampsWindow::lampsBeyondTankText() const
{
    const std::optional<TankCalculation> &calculation = m_session->calculation();
    if (!calculation || !m_session->figures().lighting.available)
        return {};
    const double tankLength = calculation->result.length;
    QStringList lines;
    const QList<UserLamp> &lamps = m_session->lighting().lamps;
    for (qsizetype i = 0; i < lamps.size(); ++i) {
        const double length = lampLengthCm(lamps.at(i), tankLength);
        if (length > tankLength)
            lines.append(QCoreApplication::translate("LampsWindow",
                    "Lampa %1 (%2 cm) jest dłuższa od akwarium (%3 cm): jej część poza akwarium nie oświetla dna.")
                             .arg(i + 1)
                             .arg(formatFixed(length, 0, m_decimalSeparator), formatFixed(tankLength, 0,
                                                                                           m_decimalSeparator)));
    }
    return lines.join(u'\n');
}

void LampsWindow::useSettings(const LightingSettings &settings)
{
    commit(settings);
}

void LampsWindow::commit(const LightingSettings &settings)
{
    m_session->keepLighting(settings);
    emit settingsChanged(m_session->lighting());
}

void LampsWindow::refuse(QLineEdit *field, const QString &textInUse, const QString &message)
{
    // The value in use comes back before the box opens, so that whatever ends
    // the field's editing while the box has the focus finds nothing to refuse.
    field->setText(textInUse);
    showNotice(message);
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

void LampsWindow::applyField(QLineEdit *edit, const LightingField &field)
{
    const QString textInUse = field.text(m_session->lighting(), m_decimalSeparator);
    if (edit->text() == textInUse)
        return;
    LightingSettings settings = m_session->lighting();
    if (const std::optional<QString> refusal = field.read(settings, edit->text())) {
        refuse(edit, textInUse, *refusal);
        return;
    }
    commit(settings);
}

void LampsWindow::keepTypedSettings()
{
    LightingSettings settings = m_session->lighting();
    for (const SettingField &setting : settingFields()) {
        if (setting.edit->text() != setting.field->text(settings, m_decimalSeparator))
            setting.field->read(settings, setting.edit->text());
    }
    if (settings == m_session->lighting())
        return;
    // Nowhere left to say that the file could not be written.
    store().save(settings);
    m_session->setLighting(settings);
}

void LampsWindow::eCenaKWhExit()
{
    applyField(m_eCenaKWh, lightingField("pricePerKwh"_L1));
}

void LampsWindow::eGodzinyExit()
{
    applyField(m_eGodziny, lightingField("hoursPerDay"_L1));
}

void LampsWindow::eWydajLEDExit()
{
    applyField(m_eWydajLED, lightingField("ledEfficacy"_L1));
}

void LampsWindow::cbTypLampyChange()
{
    // Only LED lamps are known by their lumens; the others by their watts.
    const bool led = m_cbTypLampy->currentData().toInt() == lampTypeIndex(LedLamps);
    if (!led)
        m_cbJednostka->setCurrentIndex(0);
    m_cbJednostka->setEnabled(led);
}

std::optional<UserLamp> LampsWindow::lampOfFields(bool quiet)
{
    const auto refuse = [this, quiet](QLineEdit *field, const QString &message) {
        if (!quiet)
            refuseLampField(field, message);
    };
    UserLamp lamp;
    lamp.lampType = static_cast<LampType>(m_cbTypLampy->currentData().toInt());
    const bool byLumens = lamp.lampType == LedLamps && m_cbJednostka->currentIndex() == 1;
    const Entry<double> entry = byLumens ? parseLampLumens(m_eMocLampy->text()) : parseLampWatts(m_eMocLampy->text());
    if (!entry.value) {
        refuse(m_eMocLampy, entry.message);
        return std::nullopt;
    }
    (byLumens ? lamp.lumens : lamp.watts) = *entry.value;
    if (!m_eDlugoscLampy->text().trimmed().isEmpty()) {
        const Entry<double> length = parseLampLength(m_eDlugoscLampy->text());
        if (!length.value) {
            refuse(m_eDlugoscLampy, length.message);
            return std::nullopt;
        }
        lamp.lengthCm = *length.value;
    }
    const Entry<double> beam = parseBeamAngle(m_eKatLampy->text());
    if (!beam.value) {
        refuse(m_eKatLampy, beam.message);
        return std::nullopt;
    }
    lamp.beamAngleDeg = *beam.value;
    return lamp;
}

void LampsWindow::sbDodajLampeClick()
{
    if (m_session->lighting().lamps.size() >= MaxUserLamps) {
        showNotice(QCoreApplication::translate("LampsWindow", "Można podać najwyżej %1 lamp !!").arg(MaxUserLamps));
        return;
    }
    std::optional<UserLamp> lamp = lampOfFields(false);
    if (!lamp)
        return;
    lamp->photons = m_nextLampPhotons;
    LightingSettings settings = m_session->lighting();
    settings.lamps.append(*lamp);
    commit(settings);
    {
        const QSignalBlocker quiet(m_listLampy);
        m_listLampy->setCurrentRow(m_listLampy->count() - 1);
    }
    // The fields are ready for the next lamp, with nothing of this one's
    // left in them to be given to it unseen.
    m_shownLamp = -1;
    m_eMocLampy->clear();
    m_eDlugoscLampy->clear();
    m_eKatLampy->setText(formatFixed(UserLamp{}.beamAngleDeg, 0, m_decimalSeparator));
    m_nextLampPhotons = {};
    m_eMocLampy->setFocus(Qt::OtherFocusReason);
}

void LampsWindow::sbZmienLampeClick()
{
    const int row = m_listLampy->currentRow();
    if (row < 0 || row >= m_session->lighting().lamps.size()) {
        showNotice(QCoreApplication::translate("LampsWindow", "Zaznacz na liście lampę, którą chcesz zmienić !!"));
        return;
    }
    std::optional<UserLamp> lamp = lampOfFields(false);
    if (!lamp)
        return;
    // The fields hold no description: the lamp keeps its own.
    lamp->photons = m_session->lighting().lamps.at(row).photons;
    m_shownLamp = row;
    if (*lamp == m_session->lighting().lamps.at(row))
        return;
    LightingSettings settings = m_session->lighting();
    settings.lamps[row] = *lamp;
    commit(settings);
}

void LampsWindow::lampFieldEntered(QLineEdit *field)
{
    const QList<UserLamp> &lamps = m_session->lighting().lamps;
    const bool shown = m_shownLamp >= 0 && m_shownLamp < lamps.size() && m_shownLamp == m_listLampy->currentRow();
    std::optional<UserLamp> typed = shown ? lampOfFields(true) : std::nullopt;
    if (typed)
        typed->photons = lamps.at(m_shownLamp).photons;
    if (shown && typed != std::optional<UserLamp>(lamps.at(m_shownLamp))) {
        sbZmienLampeClick();
        return;
    }
    if (field == m_eMocLampy)
        sbDodajLampeClick();
}

void LampsWindow::showLamp(int row)
{
    const QList<UserLamp> &lamps = m_session->lighting().lamps;
    if (row < 0 || row >= lamps.size()) {
        m_shownLamp = -1;
        return;
    }
    const UserLamp lamp = lamps.at(row);
    m_cbTypLampy->setCurrentIndex(m_cbTypLampy->findData(lampTypeIndex(lamp.lampType)));
    const bool byLumens = lamp.lampType == LedLamps && lamp.lumens > 0;
    m_cbJednostka->setCurrentIndex(byLumens ? 1 : 0);
    m_eMocLampy->setText(byLumens ? decimalText(lamp.lumens, 0, LampLumensDecimals, m_decimalSeparator)
                                  : decimalText(lamp.watts, 0, LampWattsDecimals, m_decimalSeparator));
    m_eDlugoscLampy->setText(lamp.lengthCm < 0 ? QString() : formatFixed(lamp.lengthCm, 0, m_decimalSeparator));
    m_eKatLampy->setText(formatFixed(lamp.beamAngleDeg, 0, m_decimalSeparator));
    m_shownLamp = row;
}

void LampsWindow::refuseLampField(QLineEdit *field, const QString &message)
{
    showNotice(message);
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

void LampsWindow::eSciemniaczExit()
{
    applyField(m_eSciemniacz, lightingField("dimmerPercent"_L1));
}

void LampsWindow::eOdbicieExit()
{
    applyField(m_eOdbicie, lightingField("wallPercent"_L1));
}

void LampsWindow::cbCO2Change()
{
    const bool co2 = m_cbCO2->currentIndex() == 1;
    if (co2 == m_session->lighting().co2)
        return;
    LightingSettings settings = m_session->lighting();
    settings.co2 = co2;
    commit(settings);
}

void LampsWindow::sbUsunLampeClick()
{
    const int row = m_listLampy->currentRow();
    if (row < 0 || row >= m_session->lighting().lamps.size()) {
        showNotice(QCoreApplication::translate("LampsWindow", "Zaznacz na liście lampę, którą chcesz usunąć !!"));
        return;
    }
    LightingSettings settings = m_session->lighting();
    settings.lamps.removeAt(row);
    commit(settings);
}

void LampsWindow::sbDomyslneClick()
{
    if (!askYesNo(QCoreApplication::translate("LampsWindow",
            "Przywrócić ustawienia domyślne (%1) i usunąć listę Twoich lamp?").arg(
                      defaultsText(m_decimalSeparator)),
                  windowTitle()))
        return;
    store().restoreDefaults();
    setAnnouncedText(m_labStan, saveStatusText(store()));
    m_session->setLighting(LightingSettings{});
    showSettings();
    emit settingsChanged(m_session->lighting());
}

void LampsWindow::sbPowrotClick()
{
    hide();
    emit returnRequested();
}

WindowPlace LampsWindow::placeNow() const
{
    return {true, pos().x(), pos().y()};
}

void LampsWindow::rememberPlace()
{
    if (placeNow() == store().lampsWindowPlace())
        return;
    store().saveLampsWindowPlace(placeNow());
    setAnnouncedText(m_labStan, saveStatusText(store()));
}

void LampsWindow::hideEvent(QHideEvent *event)
{
    // Where the user left the window is where it opens next time, also in
    // the next run. A minimised desktop says nothing of that.
    if (!event->spontaneous())
        runGuarded([this] { rememberPlace(); });
    QWidget::hideEvent(event);
}

void LampsWindow::sbOpisLampyClick()
{
    const int row = m_listLampy->currentRow();
    const LightingSettings &settings = m_session->lighting();
    const bool chosen = row >= 0 && row < settings.lamps.size();
    LampDescriptionDialog dialog(chosen ? settings.lamps.at(row).photons : m_nextLampPhotons, m_decimalSeparator, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!chosen) {
        m_nextLampPhotons = dialog.description();
        return;
    }
    LightingSettings described = settings;
    described.lamps[row].photons = dialog.description();
    commit(described);
}

void LampsWindow::sbPomiaryClick()
{
    if (!m_meterWindow)
        m_meterWindow = new MeterWindow(*m_session, m_decimalSeparator, this);
    m_meterWindow->showWindow();
}
