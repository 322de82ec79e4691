/*
 * Shows the light the session's floor model gives at the tank floor and lets the keeper try the
 * dimmer and the lamp height on it. The constructor builds a map with its readout and a toggle
 * button over a stacked lower part: the figures at index 0 and the live controls at index 1. Every
 * session change() and every control change ends in refresh(). refresh() fills the fields, brings
 * the sliders into step, picks the map to draw, relists the plants and redraws or schedules the
 * height plot. The dimmer slider reports out through dimmerChosen, while the height slider only
 * previews the floor. The CSV button writes whatever map is on show through writeFloorCsv.
 */
#include "floor_page.h"

#include "file_dialog.h"
#include "floor_csv.h"
#include "floor_map.h"
#include "height_plot.h"
#include "keeper_actions.h"
#include "number_text.h"
#include "safe_file.h"
#include "shell.h"
#include "tank_session.h"
#include "window_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSlider>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// A list that asks for the room of three plants.
class PlantList : public QListWidget {
public:
    using QListWidget::QListWidget;
    // Keeps the list's own width but asks for the height of three rows plus the frame and a small
    // margin; for example, a 16 px font and a 1 px frame give 3*16 + 2 + 4 = 54 px.
    QSize sizeHint() const override
    {
        return {QListWidget::sizeHint().width(), 3 * fontMetrics().height() + 2 * frameWidth() + 4};
    }
};

} // namespace

// Returns an empty string when the content is written; otherwise returns a translated message that
// names the path and the reason.
QString writeFloorCsv(const QString &path, const QByteArray &content)
{
    // Every error code from resolving or replacing goes through this one message, with
    // fileErrorReason turning the code into text.
    const auto cannot = [&path](int error) {
        return QCoreApplication::translate("LampsWindow", "Nie można zapisać siatki w pliku %1: %2").arg(path, fileErrorReason(error));
    };
    int error = 0;
    // The checks and the write below act on what safefile::resolveLinks returns; an empty return
    // stops here with the error code it set.
    const QByteArray target = safefile::resolveLinks(QFile::encodeName(path), &error);
    if (target.isEmpty())
        return cannot(error);
    // Looked at, never opened: opening a named pipe would wait for a reader.
    struct stat info {};
    // A failing stat, as for a name not yet on disk, falls through so that a new file can be made.
    // Only an existing entry that is not a regular file is refused, and a folder gets its own
    // message.
    if (::stat(target.constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
        return S_ISDIR(info.st_mode) ? QCoreApplication::translate("LampsWindow", "%1 to folder, nie plik: siatka nie została zapisana.").arg(path)
                                     : QCoreApplication::translate("LampsWindow", "%1 nie jest zwykłym plikiem: siatka nie została w nim zapisana.").arg(path);
    }
    // The replacement can fail at two points, once when it is built and once on commit. Either
    // non-zero code is reported, and only a clean commit returns empty.
    safefile::Replacement replacement(target, content);
    if (replacement.error() != 0)
        return cannot(replacement.error());
    if (const int failed = replacement.commit(); failed != 0)
        return cannot(failed);
    return {};
}

// The order of construction matters. The figures part must be added to the stack before the
// controls part, because showLowerPart relies on the controls being index 1. The timers and
// connections come after every widget, and the closing refresh() fills the page before it is first
// shown.
FloorPage::FloorPage(TankSession &session, QChar decimalSeparator, QWidget *parent)
    : QFrame(parent), m_session(session), m_decimalSeparator(decimalSeparator)
{
    setObjectName(u"PanelDno"_s);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    auto *outer = new QGridLayout(this);
    outer->setVerticalSpacing(3);
    QLabel *labMap = addCaption(this, "LabMapa", QCoreApplication::translate("LampsWindow", "Mapa PAR przy dnie (model fizyczny):"), true);
    m_panelMapa = new FloorMap(this);
    m_panelMapa->setObjectName(u"PanelMapa"_s);
    m_panelMapa->setFont(windowFont());
    m_sbDnoSuwaki = makeSpeedButton(this, "SBDnoSuwaki", QCoreApplication::translate("LampsWindow", "Suwaki (&8)"), {});
    m_sbDnoSuwaki->setCheckable(true);
    m_sbDnoSuwaki->setAutoRaise(false);
    // Caps the button at one text line plus 8 px, for example 16 + 8 = 24 px, so the readout row
    // stays low.
    m_sbDnoSuwaki->setMaximumHeight(QFontMetrics(m_sbDnoSuwaki->font()).height() + 8);
    m_sbDnoSuwaki->setFocusPolicy(Qt::TabFocus);
    m_sbDnoSuwaki->setAccessibleName(textWithoutKey(m_sbDnoSuwaki->text()));
    m_sbDnoSuwaki->setToolTip(QCoreApplication::translate("LampsWindow", "Ściemniacz i wysokość lamp na suwakach, rośliny na dnie i wykres wysokości; "
                                 "wciśnięty jeszcze raz wraca do liczb"));
    m_sbDnoSuwaki->setAccessibleDescription(m_sbDnoSuwaki->toolTip());
    m_labOdczyt = addCaption(this, "LabOdczyt", QString());
    m_labOdczyt->setAccessibleName(QCoreApplication::translate("LampsWindow", "Odczyt mapy"));
    // The readout never widens the column: a long one is cut at its end.
    m_labOdczyt->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Row 0 holds the caption, row 1 the map (the only stretching row) and row 2 the readout with
    // the button on the right. Column 0 stretches, so the button stays pushed right.
    outer->addWidget(labMap, 0, 0, 1, 2);
    outer->addWidget(m_panelMapa, 1, 0, 1, 2);
    outer->addWidget(m_labOdczyt, 2, 0);
    outer->addWidget(m_sbDnoSuwaki, 2, 1, Qt::AlignRight);
    outer->setRowStretch(1, 1);
    outer->setColumnStretch(0, 1);
    nameAfterLabel(m_panelMapa, labMap);

    // The lower part shows one page at a time. Index 0 is the figures and index 1 is the live
    // controls, in the order they are added below.
    m_lower = new QStackedWidget(this);
    m_lower->setObjectName(u"PanelDnoDol"_s);
    outer->addWidget(m_lower, 3, 0, 1, 2);

    // The figures, as the page always had them.
    auto *figuresPart = new QWidget(m_lower);
    figuresPart->setObjectName(u"PanelDnoLiczby"_s);
    auto *floorGrid = new QGridLayout(figuresPart);
    floorGrid->setContentsMargins(0, 0, 0, 0);
    // Each entry gives the caption's object name, its text, the member pointer to fill and the
    // field's object name. The loop writes through the member pointer, so the four field members
    // are set here.
    const struct {
        const char *label;
        QString text;
        QLineEdit **field;
        const char *name;
    } floorOutputs[] = {
        {"LabParDna", QCoreApplication::translate("LampsWindow", "PAR przy dnie z Twoich lamp (µmol/m²/s):"), &m_eParDna, "EParDna"},
        {"LabPokrycieDna", QCoreApplication::translate("LampsWindow", "Pokrycie przy dnie:"), &m_ePokrycieDna, "EPokrycieDna"},
        {"LabSciemniaczRada", QCoreApplication::translate("LampsWindow", "Najniższe wystarczające ustawienie ściemniacza LED:"), &m_eSciemniaczRada,
         "ESciemniaczRada"},
        {"LabDLI", QCoreApplication::translate("LampsWindow", "Dzienna dawka światła (DLI):"), &m_eDLI, "EDLI"},
    };
    int floorRow = 0;
    for (const auto &output : floorOutputs) {
        QLabel *label = addCaption(figuresPart, output.label, output.text);
        *output.field = addReadOnlyField(figuresPart, output.name);
        // Short figures beside their label, longer ones under it.
        if (*output.field == m_ePokrycieDna) {
            floorGrid->addWidget(label, floorRow, 0);
            floorGrid->addWidget(*output.field, floorRow++, 1);
        } else {
            floorGrid->addWidget(label, floorRow++, 0, 1, 2);
            floorGrid->addWidget(*output.field, floorRow++, 0, 1, 2);
        }
        nameAfterLabel(*output.field, label);
    }
    m_labWerdyktDna = addCaption(figuresPart, "LabWerdyktDna", QString(), true);
    m_labWerdyktDna->setWordWrap(true);
    // Two lines of height are reserved so the figures above do not move when the verdict appears
    // or grows.
    m_labWerdyktDna->setMinimumHeight(2 * QFontMetrics(m_labWerdyktDna->font()).height());
    m_labWerdyktDna->setAccessibleName(QCoreApplication::translate("LampsWindow", "Ocena światła przy dnie"));
    floorGrid->addWidget(m_labWerdyktDna, floorRow++, 0, 1, 2);
    m_labCO2Uwaga = addCaption(figuresPart, "LabCO2Uwaga", QString(), true);
    m_labCO2Uwaga->setWordWrap(true);
    m_labCO2Uwaga->setMinimumHeight(2 * QFontMetrics(m_labCO2Uwaga->font()).height());
    m_labCO2Uwaga->setAccessibleName(QCoreApplication::translate("LampsWindow", "Uwaga o CO₂"));
    floorGrid->addWidget(m_labCO2Uwaga, floorRow++, 0, 1, 2);
    QLabel *labPasmo = addCaption(figuresPart, "LabPasmo", QCoreApplication::translate("LampsWindow", "Zakres fal na mapie (&5):"), true);
    m_cbPasmo = new QComboBox(figuresPart);
    m_cbPasmo->setObjectName(u"CBPasmo"_s);
    // The order of the items is relied on. refresh() subtracts 1 from the index, so the first item
    // (index 0) gives band -1, the full PAR map, and items 1–3 give wavebands 0–2.
    m_cbPasmo->addItems({QCoreApplication::translate("LampsWindow", "PAR (400–700 nm)"), QCoreApplication::translate("LampsWindow", "niebieskie (400–500 nm)"), QCoreApplication::translate("LampsWindow", "zielone (500–600 nm)"),
                         QCoreApplication::translate("LampsWindow", "czerwone (600–700 nm)")});
    nameAfterLabel(m_cbPasmo, labPasmo);
    m_cbPasmo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The combo is sized for 11 characters rather than for its longest item, so it fits beside its
    // label.
    m_cbPasmo->setMinimumContentsLength(11);
    // Beside its label: the row of the readout took the line it had under it.
    floorGrid->addWidget(labPasmo, floorRow, 0);
    floorGrid->addWidget(m_cbPasmo, floorRow++, 1, Qt::AlignLeft);
    floorGrid->setColumnStretch(1, 1);
    // After the band row floorRow is 10. That empty row takes the spare height, so the figures
    // stay at the top.
    floorGrid->setRowStretch(floorRow, 1);
    m_lower->addWidget(figuresPart);

    // The live controls, the plants and the height.
    auto *controlsPart = new QWidget(m_lower);
    controlsPart->setObjectName(u"PanelDnoSuwaki"_s);
    auto *grid = new QGridLayout(controlsPart);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    QLabel *labDimmer = addCaption(controlsPart, "LabSciemniaczSuwak", QCoreApplication::translate("LampsWindow", "Ściemniacz LED:"), true);
    m_slSciemniacz = new QSlider(Qt::Horizontal, controlsPart);
    m_slSciemniacz->setObjectName(u"SLSciemniacz"_s);
    // The dimmer runs from 1 to 100 percent, so the slider never offers 0.
    m_slSciemniacz->setRange(1, 100);
    m_slSciemniacz->setPageStep(10);
    m_slSciemniacz->setToolTip(QCoreApplication::translate("LampsWindow", "To samo ustawienie co „Ściemniacz lamp LED”; mapa zmienia się w trakcie"));
    m_labSciemniaczWartosc = addCaption(controlsPart, "LabSciemniaczWartosc", QString());
    QLabel *labHeight = addCaption(controlsPart, "LabWysokoscSuwak", QCoreApplication::translate("LampsWindow", "Wysokość lamp (&9):"), true);
    m_slWysokosc = new QSlider(Qt::Horizontal, controlsPart);
    m_slWysokosc->setObjectName(u"SLWysokosc"_s);
    // The slider covers the same span as the height curve; refresh() clamps the session's height
    // into it before setting the slider.
    m_slWysokosc->setRange(HeightCurveFromCm, HeightCurveToCm);
    m_slWysokosc->setPageStep(5);
    m_slWysokosc->setToolTip(QCoreApplication::translate("LampsWindow", "Podgląd dna przy innej wysokości lamp nad wodą; wysokość w obliczeniu "
                                "zmienia się w oknie głównym"));
    m_labWysokoscWartosc = addCaption(controlsPart, "LabWysokoscWartosc", QString());
    m_cbStalaSkala = new QCheckBox(QCoreApplication::translate("LampsWindow", "Stała skala barw (&6)"), controlsPart);
    m_cbStalaSkala->setObjectName(u"CBStalaSkala"_s);
    m_cbStalaSkala->setFont(windowFont());
    m_cbStalaSkala->setToolTip(QCoreApplication::translate("LampsWindow", "Barwy mapy znaczą to samo, gdy zmieniasz ustawienia"));
    m_sbZapiszCSV = makeSpeedButton(controlsPart, "SBZapiszCSV", QCoreApplication::translate("LampsWindow", "Zapisz siatkę CSV… (&7)"), {});
    m_sbZapiszCSV->setAutoRaise(false);
    m_sbZapiszCSV->setFocusPolicy(Qt::TabFocus);
    m_sbZapiszCSV->setAccessibleName(textWithoutKey(m_sbZapiszCSV->text()));
    m_sbZapiszCSV->setToolTip(QCoreApplication::translate("LampsWindow", "Wartości pól mapy w pliku CSV, z położeniami w cm"));
    QLabel *labPlants = addCaption(controlsPart, "LabRosliny", QCoreApplication::translate("LampsWindow", "Rośliny na dnie (&0):"), true);
    m_listRosliny = new PlantList(controlsPart);
    m_listRosliny->setObjectName(u"ListRosliny"_s);
    m_listRosliny->setFont(windowFont());
    m_listRosliny->setUniformItemSizes(true);
    // A long name is cut at its end, whole in its hint, rather than taking a
    // row of the three for a scroll bar.
    m_listRosliny->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_listRosliny->setToolTip(QCoreApplication::translate("LampsWindow", "Zaznaczona roślina: na mapie obwiedzione pola, na których ma dość światła"));
    m_panelWysokosc = new HeightPlot(controlsPart);
    m_panelWysokosc->setObjectName(u"PanelWysokosc"_s);
    m_panelWysokosc->setFont(windowFont());
    m_panelWysokosc->setAccessibleName(QCoreApplication::translate("LampsWindow", "Dno a wysokość lamp"));
    m_labWysokoscRada = addCaption(controlsPart, "LabWysokoscRada", QString());
    m_labWysokoscRada->setWordWrap(true);
    m_labWysokoscRada->setAccessibleName(QCoreApplication::translate("LampsWindow", "Rada co do wysokości lamp"));
    // Room for its two lines whether or not it speaks: the map above keeps
    // its size when the advice comes and goes.
    m_labWysokoscRada->setMinimumHeight(2 * QFontMetrics(m_labWysokoscRada->font()).height());
    grid->addWidget(labDimmer, 0, 0);
    grid->addWidget(m_slSciemniacz, 0, 1);
    grid->addWidget(m_labSciemniaczWartosc, 0, 2);
    grid->addWidget(labHeight, 1, 0);
    grid->addWidget(m_slWysokosc, 1, 1);
    grid->addWidget(m_labWysokoscWartosc, 1, 2);
    auto *row = new QHBoxLayout;
    row->addWidget(m_cbStalaSkala);
    row->addWidget(m_sbZapiszCSV);
    row->addStretch(1);
    grid->addLayout(row, 2, 0, 1, 3);
    grid->addWidget(labPlants, 3, 0, 1, 3);
    grid->addWidget(m_listRosliny, 4, 0, 1, 3);
    grid->addWidget(m_panelWysokosc, 5, 0, 1, 3);
    grid->addWidget(m_labWysokoscRada, 6, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(5, 1);
    nameAfterLabel(m_slSciemniacz, labDimmer);
    nameAfterLabel(m_slWysokosc, labHeight);
    nameAfterLabel(m_listRosliny, labPlants);
    // Each of these four controls carries its tooltip as its accessible description as well.
    for (QWidget *control : {static_cast<QWidget *>(m_slSciemniacz), static_cast<QWidget *>(m_slWysokosc),
                             static_cast<QWidget *>(m_cbStalaSkala), static_cast<QWidget *>(m_listRosliny)})
        control->setAccessibleDescription(control->toolTip());
    m_lower->addWidget(controlsPart);

    // Every valueChanged restarts a 30 ms single-shot timer, so only the last move in a burst
    // triggers work. For example, moves at 0, 10 and 20 ms give a single timeout at 50 ms.
    m_dimmerTimer = new QTimer(this);
    m_dimmerTimer->setSingleShot(true);
    m_dimmerTimer->setInterval(30);
    m_heightTimer = new QTimer(this);
    m_heightTimer->setSingleShot(true);
    m_heightTimer->setInterval(30);
    // The height curve is some tenths of a second on a long tank: made once
    // the changes pause, never at each step of a slider.
    m_curveTimer = new QTimer(this);
    m_curveTimer->setSingleShot(true);
    m_curveTimer->setInterval(250);

    // A band change redraws without marking the curve stale, because the height curve depends only
    // on the session.
    connectGuarded(m_cbPasmo, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    // Marking the curve stale first makes refresh() hand the costly curve to the 250 ms timer
    // instead of recomputing it straight away.
    connectGuarded(&m_session, &TankSession::changed, this, [this] {
        m_curveStale = true;
        refresh();
    });
    connectGuarded(m_curveTimer, &QTimer::timeout, this, [this] { refreshHeightPlot(); });
    // When the controls open, focus goes to the dimmer slider, or to the height slider when the
    // dimmer is disabled because there is no LED floor.
    connectGuarded(m_sbDnoSuwaki, &QToolButton::clicked, this, [this](bool checked) {
        showLowerPart(checked);
        if (checked)
            (m_slSciemniacz->isEnabled() ? m_slSciemniacz : m_slWysokosc)->setFocus(Qt::ShortcutFocusReason);
    });
    // An empty readout is replaced by a prompt to point at a cell, so the label never goes blank.
    connectGuarded(m_panelMapa, &FloorMap::readoutChanged, this, [this](const QString &text) {
        m_labOdczyt->setText(text.isEmpty() ? QCoreApplication::translate("LampsWindow", "Wskaż pole mapy.") : text);
    });
    // The percent label follows each step at once; only the expensive work waits for the timer.
    connectGuarded(m_slSciemniacz, &QSlider::valueChanged, this, [this] {
        m_labSciemniaczWartosc->setText(QString::number(m_slSciemniacz->value()) + u" %"_s);
        m_dimmerTimer->start();
    });
    connectGuarded(m_dimmerTimer, &QTimer::timeout, this, [this] { dimmerMoved(); });
    // On release, any pending timeout is cancelled and the move is reported at once. The slider is
    // no longer down by then, so dimmerMoved sends it as final.
    connectGuarded(m_slSciemniacz, &QSlider::sliderReleased, this, [this] {
        m_dimmerTimer->stop();
        dimmerMoved();
    });
    // The height slider emits nothing outward. Its timeout only re-runs refresh(), which shows the
    // previewed floor.
    connectGuarded(m_slWysokosc, &QSlider::valueChanged, this, [this] { m_heightTimer->start(); });
    connectGuarded(m_heightTimer, &QTimer::timeout, this, [this] { refresh(); });
    connectGuarded(m_cbStalaSkala, &QCheckBox::toggled, this, [this](bool held) { m_panelMapa->holdScale(held); });
    connectGuarded(m_sbZapiszCSV, &QToolButton::clicked, this, [this] { sbZapiszCSVClick(); });
    connectGuarded(m_listRosliny, &QListWidget::currentRowChanged, this, [this] { showPlantOutline(); });
    refresh();
}

// The list includes the widgets of both lower parts, whichever one is on show.
QList<QWidget *> FloorPage::controls() const
{
    return {m_panelMapa,    m_sbDnoSuwaki,  m_eParDna,     m_ePokrycieDna, m_eSciemniaczRada,
            m_eDLI,         m_cbPasmo,      m_slSciemniacz, m_slWysokosc,  m_cbStalaSkala,
            m_sbZapiszCSV,  m_listRosliny};
}

// Setting the check state keeps the button in step when the part is switched in code rather than
// by a click. The plot is refreshed on showing because refreshHeightPlot does nothing while the
// controls are hidden.
void FloorPage::showLowerPart(bool controlsPart)
{
    m_sbDnoSuwaki->setChecked(controlsPart);
    m_lower->setCurrentIndex(controlsPart ? 1 : 0);
    if (controlsPart)
        refreshHeightPlot();
}

// A plot skipped while the page was hidden is made now that it shows.
void FloorPage::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    runGuarded([this] { refreshHeightPlot(); });
}

// A preview means the slider sits away from the last clamped main-window height, for example 25 cm
// against 30 cm. Without an available floor there is never a preview.
bool FloorPage::previewing() const
{
    return m_session.figures().floor.available && m_slWysokosc->value() != m_realHeight;
}

// While the slider is held, a value equal to the session's setting is not sent again. A final
// value is always sent, even if it is unchanged, so that it gets kept. A move by key has the
// slider up, so it counts as final.
void FloorPage::dimmerMoved()
{
    const int percent = m_slSciemniacz->value();
    // While held, the session works the floor out but the file waits for the
    // slider to rest.
    const bool final = !m_slSciemniacz->isSliderDown();
    if (percent == m_session.lighting().dimmerPercent && !final)
        return;
    emit dimmerChosen(percent, final);
}

// Runs on every session change, band change and height timeout.
void FloorPage::refresh()
{
    // The floor, from the physical model: what the lamps give where the
    // plants grow, against the PAR they need.
    const TankFigures &figures = m_session.figures();
    const FloorFigures &floor = figures.floor;
    const FloorTexts floorTexts = floorTextsOf(floor, m_session.lighting(), figures.lighting.available,
                                               m_decimalSeparator);
    m_eParDna->setText(floorTexts.ppfd);
    m_ePokrycieDna->setText(floorTexts.coverage);
    m_eSciemniaczRada->setText(floorTexts.dimmer);
    m_eDLI->setText(floorTexts.dli);
    setAnnouncedText(m_labWerdyktDna, floorTexts.verdict);
    setAnnouncedText(m_labCO2Uwaga, floorTexts.co2);
    // The floor's range where the lamps' photons are uncertain.
    const FloorRangeTexts range = floorRangeTextsOf(figures, m_decimalSeparator);
    // The uncertainty range is added after the main figure, separated by "; ", and only when there
    // is one.
    if (!range.range.isEmpty())
        m_eParDna->setText(floorTexts.ppfd + u"; "_s + range.range);
    if (!range.straddle.isEmpty())
        setAnnouncedText(m_labWerdyktDna, floorTexts.verdict + u' ' + range.straddle);

    // The sliders follow the settings and the main window's height, unless
    // the keeper holds them.
    if (!m_slSciemniacz->isSliderDown() && !m_dimmerTimer->isActive()) {
        const QSignalBlocker quiet(m_slSciemniacz);
        m_slSciemniacz->setValue(m_session.lighting().dimmerPercent);
        m_labSciemniaczWartosc->setText(QString::number(m_slSciemniacz->value()) + u" %"_s);
    }
    // The dimmer slider works only when the floor model is available and has LED light.
    m_slSciemniacz->setEnabled(floor.available && floor.hasLed);
    m_slWysokosc->setEnabled(floor.available);
    const int realHeight = std::clamp(m_session.lampHeight(), HeightCurveFromCm, HeightCurveToCm);
    // The slider is reset only when the main window's height changes, so a preview survives other
    // refreshes. Signals are blocked so that the reset does not start the height timer again.
    if (realHeight != m_realHeight) {
        // A new height from the main window ends the preview.
        m_realHeight = realHeight;
        const QSignalBlocker quiet(m_slWysokosc);
        m_slWysokosc->setValue(realHeight);
    }
    const bool preview = previewing();
    // In preview the label shows the slider's value; otherwise it shows the session's own height,
    // unclamped.
    m_labWysokoscWartosc->setText(preview ? QCoreApplication::translate("LampsWindow", "%1 cm – podgląd").arg(m_slWysokosc->value())
                                          : QCoreApplication::translate("LampsWindow", "%1 cm").arg(m_session.lampHeight()));

    // The map in PAR or in one band (a band has no need to hatch against),
    // at the main window's height or the one previewed.
    FloorFigures shown = preview ? m_session.floorAtHeight(m_slWysokosc->value()) : floor;
    // Index 0 gives band -1, which is PAR. A band map replaces the map only when photon data
    // exists and there is no preview, so a preview always shows PAR. need is set to 0, so a band
    // map draws nothing to hatch against.
    const int band = m_cbPasmo->currentIndex() - 1;
    const bool inBand = band >= 0 && band < WaveBandCount && figures.photons.available;
    if (inBand && !preview) {
        shown.map = figures.photons.bandMaps[static_cast<std::size_t>(band)];
        shown.need = 0;
    }
    m_panelMapa->setFigures(shown, m_decimalSeparator);

    // The plants against the map on show, in PAR.
    m_plants = inBand && !preview ? std::vector<PlantOnFloor>{} : m_session.plantsOnFloor(shown.map);
    {
        // The previous row is kept when it still exists, otherwise the last row is chosen. For
        // example, row 4 with 3 new items becomes row 2; an empty list gives -1, which means no
        // selection.
        const int current = m_listRosliny->currentRow();
        const QSignalBlocker quiet(m_listRosliny);
        m_listRosliny->clear();
        for (const PlantOnFloor &plant : m_plants) {
            m_listRosliny->addItem(plantFloorText(plant, m_decimalSeparator));
            // Each item's tooltip holds its whole text, because names wider than the list are cut
            // with no scroll bar to reach them.
            m_listRosliny->item(m_listRosliny->count() - 1)->setToolTip(m_listRosliny->item(m_listRosliny->count() - 1)->text());
        }
        m_listRosliny->setCurrentRow(std::min(current, m_listRosliny->count() - 1));
    }
    // Called directly because the blocked list sent no currentRowChanged during the rebuild.
    showPlantOutline();
    // A stale curve waits for the 250 ms pause. Otherwise the existing curve is only redrawn with
    // the current heights, which is cheap.
    if (m_curveStale)
        m_curveTimer->start();
    else
        refreshHeightPlot();
}

// The chosen plant's per-cell results outline the map. No valid row gives an empty vector, which
// clears the outline.
void FloorPage::showPlantOutline()
{
    const int row = m_listRosliny->currentRow();
    m_panelMapa->setOutline(row >= 0 && std::size_t(row) < m_plants.size() ? m_plants[std::size_t(row)].meets
                                                                         : std::vector<bool>{});
}

void FloorPage::refreshHeightPlot()
{
    // Worked out only while the part is on show: elsewhere it would cost
    // every change its tenths of a second.
    if (!m_panelWysokosc->isVisibleTo(window()) || !isVisible())
        return;
    // The curve is recomputed only after a session change and then kept, so slider moves reuse it.
    if (m_curveStale) {
        m_curve = m_session.heightCurve();
        m_curveStale = false;
    }
    const int current = m_session.lampHeight();
    // The plot gets both the session's height and the slider's height, so a preview can be drawn
    // against the real setting.
    m_panelWysokosc->setCurve(m_curve, current, m_slWysokosc->value(), m_decimalSeparator);
    // No curve means no advice, and the empty text clears the label.
    setAnnouncedText(m_labWysokoscRada, m_curve.empty() ? QString()
                                                        : heightAdviceText(m_curve, current,
                                                                           m_session.figures().floor.share,
                                                                           m_decimalSeparator));
}

// Each refusal or failure ends the method early, so the status line is reached only after a
// successful write.
void FloorPage::sbZapiszCSVClick()
{
    // Exports the map actually drawn, which may be a waveband or a previewed height. An empty
    // result stops the save with a notice.
    const QByteArray content = floorMapCsv(m_panelMapa->figures().map);
    if (content.isEmpty()) {
        showNotice(QCoreApplication::translate("LampsWindow", "Mapa jest pusta: najpierw oblicz wynik i dodaj swoje lampy."));
        return;
    }
    // Falls back to the home folder when the documents location is unknown or is not a folder.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const QString title = QCoreApplication::translate("LampsWindow", "Zapisz siatkę CSV");
    const QString chosen = askSaveFileName(this, title, QDir(folder).filePath(QCoreApplication::translate("LampsWindow", "dno") + u".csv"_s),
                                           QCoreApplication::translate("LampsWindow", "Pliki CSV (*.csv)"));
    if (chosen.isEmpty())
        return;
    // The dialog asked about replacing the name it gave; a name the suffix
    // changed is asked about here.
    const QString path = chosen.endsWith(u".csv"_s, Qt::CaseInsensitive) ? chosen : chosen + u".csv"_s;
    // The question is asked only when the suffix was added and the resulting file exists;
    // answering no cancels the save.
    if (path != chosen && QFileInfo::exists(path) && !askYesNo(QCoreApplication::translate("LampsWindow", "Plik %1 już istnieje. Zastąpić go?").arg(path), title))
        return;
    const QString failure = writeFloorCsv(path, content);
    if (!failure.isEmpty()) {
        showFailure(failure);
        return;
    }
    // The path is shown with the platform's own separators.
    emit status(QCoreApplication::translate("LampsWindow", "Zapisano siatkę mapy w pliku %1.").arg(QDir::toNativeSeparators(path)));
}
