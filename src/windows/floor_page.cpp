#include "floor_page.h"

#include "floor_map.h"
#include "shell.h"
#include "tank_session.h"
#include "window_parts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

FloorPage::FloorPage(TankSession &session, QChar decimalSeparator, QWidget *parent)
    : QFrame(parent), m_session(session), m_decimalSeparator(decimalSeparator)
{
    setObjectName(u"PanelDno"_s);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    auto *floorGrid = new QGridLayout(this);
    QLabel *labMap = addCaption(this, "LabMapa", QCoreApplication::translate("LampsWindow",
            "Mapa PAR przy dnie (model fizyczny):"), true);
    m_panelMapa = new FloorMap(this);
    m_panelMapa->setObjectName(u"PanelMapa"_s);
    m_panelMapa->setFont(windowFont());
    floorGrid->addWidget(labMap, 0, 0, 1, 2);
    floorGrid->addWidget(m_panelMapa, 1, 0, 1, 2);
    floorGrid->setRowStretch(1, 1);
    nameAfterLabel(m_panelMapa, labMap);
    const struct {
        const char *label;
        QString text;
        QLineEdit **field;
        const char *name;
    } floorOutputs[] = {
        {"LabParDna", QCoreApplication::translate("LampsWindow",
                "PAR przy dnie z Twoich lamp (µmol/m²/s):"), &m_eParDna, "EParDna"},
        {"LabPokrycieDna", QCoreApplication::translate("LampsWindow",
                "Pokrycie przy dnie:"), &m_ePokrycieDna, "EPokrycieDna"},
        {"LabSciemniaczRada", QCoreApplication::translate("LampsWindow",
                "Najniższe wystarczające ustawienie ściemniacza LED:"), &m_eSciemniaczRada,
         "ESciemniaczRada"},
        {"LabDLI", QCoreApplication::translate("LampsWindow", "Dzienna dawka światła (DLI):"), &m_eDLI, "EDLI"},
    };
    int floorRow = 2;
    for (const auto &output : floorOutputs) {
        QLabel *label = addCaption(this, output.label, output.text);
        *output.field = addReadOnlyField(this, output.name);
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
    m_labWerdyktDna = addCaption(this, "LabWerdyktDna", QString(), true);
    m_labWerdyktDna->setWordWrap(true);
    m_labWerdyktDna->setMinimumHeight(2 * QFontMetrics(m_labWerdyktDna->font()).height());
    m_labWerdyktDna->setAccessibleName(QCoreApplication::translate("LampsWindow", "Ocena światła przy dnie"));
    floorGrid->addWidget(m_labWerdyktDna, floorRow++, 0, 1, 2);
    m_labCO2Uwaga = addCaption(this, "LabCO2Uwaga", QString(), true);
    m_labCO2Uwaga->setWordWrap(true);
    m_labCO2Uwaga->setMinimumHeight(2 * QFontMetrics(m_labCO2Uwaga->font()).height());
    m_labCO2Uwaga->setAccessibleName(QCoreApplication::translate("LampsWindow", "Uwaga o CO₂"));
    floorGrid->addWidget(m_labCO2Uwaga, floorRow++, 0, 1, 2);
    QLabel *labPasmo = addCaption(this, "LabPasmo", QCoreApplication::translate("LampsWindow",
            "Zakres fal na mapie (&5):"), true);
    m_cbPasmo = new QComboBox(this);
    m_cbPasmo->setObjectName(u"CBPasmo"_s);
    m_cbPasmo->addItems({QCoreApplication::translate("LampsWindow", "PAR (400–700 nm)"),
                         QCoreApplication::translate("LampsWindow", "niebieskie (400–500 nm)"),
                         QCoreApplication::translate("LampsWindow", "zielone (500–600 nm)"),
                         QCoreApplication::translate("LampsWindow", "czerwone (600–700 nm)")});
    nameAfterLabel(m_cbPasmo, labPasmo);
    // Under its label, as the figures are: beside it the row would widen the
    // column past a netbook's screen.
    floorGrid->addWidget(labPasmo, floorRow++, 0, 1, 2);
    floorGrid->addWidget(m_cbPasmo, floorRow++, 0, 1, 2, Qt::AlignLeft);
    floorGrid->setColumnStretch(1, 1);

    connectGuarded(m_cbPasmo, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    connectGuarded(&m_session, &TankSession::changed, this, [this] { refresh(); });
    refresh();
}

QList<QWidget *> FloorPage::controls() const
{
    return {m_panelMapa, m_eParDna, m_ePokrycieDna, m_eSciemniaczRada, m_eDLI, m_cbPasmo};
}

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
    // The floor's range where the lamps' photons are uncertain; the map in
    // PAR or in one band (a band has no need to hatch against).
    const FloorRangeTexts range = floorRangeTextsOf(figures, m_decimalSeparator);
    if (!range.range.isEmpty())
        m_eParDna->setText(floorTexts.ppfd + u"; "_s + range.range);
    if (!range.straddle.isEmpty())
        setAnnouncedText(m_labWerdyktDna, floorTexts.verdict + u' ' + range.straddle);
    const int band = m_cbPasmo->currentIndex() - 1;
    if (band >= 0 && band < WaveBandCount && figures.photons.available) {
        FloorFigures shown = floor;
        shown.map = figures.photons.bandMaps[static_cast<std::size_t>(band)];
        shown.need = 0;
        m_panelMapa->setFigures(shown, m_decimalSeparator);
    } else {
        m_panelMapa->setFigures(floor, m_decimalSeparator);
    }
}
