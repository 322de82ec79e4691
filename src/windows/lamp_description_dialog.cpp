/*
 * Shows a lamp's light description as a grid of combo boxes and line edits, and reads what is
 * typed back into a fresh description when the dialog is accepted. The constructor builds the
 * controls, connects the way combo to followWay and then calls showDescription, which fills the
 * fields and enables only those the chosen way uses. accept runs readDescription: a refusal
 * message goes to the warning label and the dialog stays open; otherwise the result replaces
 * m_description, which description() returns. The channel rows follow ChannelLights, so index i in
 * both channel arrays always stands for the same light.
 */
#include "lamp_description_dialog.h"

#include "lighting.h"
#include "number_text.h"
#include "window_parts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// This order fixes which light each index of m_channelWatts and m_channelPpf stands for;
// showDescription, followWay and readDescription all walk it by index.
constexpr std::array<LampLight, 4> ChannelLights = {LampLight::RedLed, LampLight::GreenLed, LampLight::BlueLed,
                                                    LampLight::WhiteLed};

// With a buddy, the label's Alt+letter moves to the buddy, and the buddy's accessible name is the
// text with every '&' removed and trailing colons and spaces chopped, so "&Barwa (K):" becomes
// "Barwa (K)". Without a buddy the label is only a heading.
QLabel *caption(QWidget *parent, const char *name, const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    if (buddy) {
        label->setBuddy(buddy);
        QString spoken = text;
        spoken.remove(u'&');
        while (!spoken.isEmpty() && (spoken.back() == u':' || spoken.back() == u' '))
            spoken.chop(1);
        buddy->setAccessibleName(spoken);
    }
    return label;
}

QLineEdit *field(QWidget *parent, const char *name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMaximumWidth(90);
    return edit;
}

// Zero or less shows as an empty field, and numberOf reads an empty field back as 0, so an unset
// value goes round as empty.
QString numberText(double value, QChar decimalSeparator)
{
    return value > 0 ? decimalText(value, 0, 3, decimalSeparator) : QString();
}

// Empty is 0; otherwise a number of the range, decimal comma or point.
std::optional<double> numberOf(const QLineEdit *edit, double minimum, double maximum)
{
    QString text = edit->text().trimmed();
    if (text.isEmpty())
        return 0.0;
    // "2,5" and "2.5" both read as 2.5, whatever separator the window shows.
    text.replace(u',', u'.');
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < minimum || value > maximum || text.contains(u'e', Qt::CaseInsensitive))
        return std::nullopt;
    return value;
}

} // namespace

// m_description keeps the description opened with, so a rejected dialog still returns it and
// readDescription can give a white channel its old colour temperature back.
LampDescriptionDialog::LampDescriptionDialog(const LampDescription &description, QChar decimalSeparator,
                                             QWidget *parent)
    : QDialog(parent), m_decimalSeparator(decimalSeparator), m_description(description)
{
    setObjectName(u"Form11"_s);
    setWindowTitle(tr("Opis lampy"));
    auto *root = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    root->addLayout(grid);
    int row = 0;

    m_cbSposob = new QComboBox(this);
    m_cbSposob->setObjectName(u"CBSposob"_s);
    // Each item carries its LampGiven value as data, so findData and currentData map between the
    // combo and the enum whatever the order of the items.
    m_cbSposob->addItem(tr("według rodzaju lampy"), int(LampGiven::ByType));
    m_cbSposob->addItem(tr("lumeny z barwą i oddawaniem kolorów"), int(LampGiven::ByColour));
    m_cbSposob->addItem(tr("PPF podany przez producenta"), int(LampGiven::ByPpf));
    m_cbSposob->addItem(tr("µmol/J × waty"), int(LampGiven::ByEfficacy));
    m_cbSposob->addItem(tr("kanały RGB(W)"), int(LampGiven::ByChannels));
    m_cbSposob->setToolTip(tr("Jak producent podaje światło lampy"));
    grid->addWidget(caption(this, "LabSposob", tr("&Sposób podania:"), m_cbSposob), row, 0);
    grid->addWidget(m_cbSposob, row++, 1, 1, 2);

    m_eBarwa = field(this, "EBarwa");
    m_eBarwa->setToolTip(tr("Temperatura barwowa od 2700 do 6500 K; puste: nieznana"));
    grid->addWidget(caption(this, "LabBarwa", tr("&Barwa (K):"), m_eBarwa), row, 0);
    grid->addWidget(m_eBarwa, row++, 1);

    m_cbOddawanie = new QComboBox(this);
    m_cbOddawanie->setObjectName(u"CBOddawanie"_s);
    for (const ColourRendering rendering :
         {ColourRendering::Unknown, ColourRendering::Ra80, ColourRendering::Ra90, ColourRendering::Ra95})
        m_cbOddawanie->addItem(colourRenderingName(rendering), int(rendering));
    m_cbOddawanie->setToolTip(tr("Wskaźnik oddawania barw (CRI, Ra)"));
    grid->addWidget(caption(this, "LabOddawanie", tr("Oddawanie &kolorów:"), m_cbOddawanie), row, 0);
    grid->addWidget(m_cbOddawanie, row++, 1);

    m_ePPF = field(this, "EPPF");
    m_ePPF->setToolTip(tr("Strumień fotonów PAR lampy podany przez producenta"));
    grid->addWidget(caption(this, "LabPPF", tr("&PPF (µmol/s):"), m_ePPF), row, 0);
    grid->addWidget(m_ePPF, row++, 1);

    m_eWydajnosc = field(this, "EWydajnosc");
    m_eWydajnosc->setToolTip(tr("Wydajność fotonowa lampy; liczona z mocą lampy w watach"));
    grid->addWidget(caption(this, "LabWydajnosc", tr("&Wydajność (µmol/J):"), m_eWydajnosc), row, 0);
    grid->addWidget(m_eWydajnosc, row++, 1);

    // No buddy: a heading across the row, giving no control a name.
    grid->addWidget(caption(this, "LabKanaly", tr("Kanały: moc (W) albo PPF (µmol/s)"), nullptr), row++, 0, 1, 3);
    // QT_TRANSLATE_NOOP only marks these for translation in the dialog's context; tr() in the loop
    // translates them when the rows are built.
    const std::array<const char *, 4> channelLabels = {QT_TRANSLATE_NOOP("LampDescriptionDialog", "&Czerwony:"),
                                                       QT_TRANSLATE_NOOP("LampDescriptionDialog", "&Zielony:"),
                                                       QT_TRANSLATE_NOOP("LampDescriptionDialog", "&Niebieski:"),
                                                       QT_TRANSLATE_NOOP("LampDescriptionDialog", "B&iały:")};
    const std::array<const char *, 4> labelNames = {"LabCzerwony", "LabZielony", "LabNiebieski", "LabBialy"};
    const std::array<const char *, 4> wattNames = {"ECzerwonyW", "EZielonyW", "ENiebieskiW", "EBialyW"};
    const std::array<const char *, 4> ppfNames = {"ECzerwonyPPF", "EZielonyPPF", "ENiebieskiPPF", "EBialyPPF"};
    for (std::size_t i = 0; i < ChannelLights.size(); ++i) {
        m_channelWatts[i] = field(this, wattNames[i]);
        m_channelPpf[i] = field(this, ppfNames[i]);
        QLabel *label = caption(this, labelNames[i], tr(channelLabels[i]), m_channelWatts[i]);
        // caption has just named the watts field after the channel; the unit is added so it
        // differs from the PPF field, which has no label of its own and takes its name from
        // lampLightName.
        m_channelWatts[i]->setAccessibleName(m_channelWatts[i]->accessibleName() + tr(", moc (W)"));
        m_channelPpf[i]->setAccessibleName(lampLightName(ChannelLights[i]) + tr(", PPF (µmol/s)"));
        m_channelWatts[i]->setToolTip(tr("Moc kanału w watach"));
        m_channelPpf[i]->setToolTip(tr("PPF kanału; gdy podany, liczy się zamiast mocy"));
        grid->addWidget(label, row, 0);
        grid->addWidget(m_channelWatts[i], row, 1);
        grid->addWidget(m_channelPpf[i], row++, 2);
    }

    m_cbOprawa = new QComboBox(this);
    m_cbOprawa->setObjectName(u"CBOprawa"_s);
    for (const LampFitting fitting :
         {LampFitting::LedBar, LampFitting::Reflector, LampFitting::PlainFixture, LampFitting::Bare})
        m_cbOprawa->addItem(lampFittingName(fitting), int(fitting));
    m_cbOprawa->setToolTip(tr("Ile światła lampy idzie w dół, do wody"));
    grid->addWidget(caption(this, "LabOprawa", tr("&Oprawa:"), m_cbOprawa), row, 0);
    grid->addWidget(m_cbOprawa, row++, 1, 1, 2);

    m_labBlad = new QLabel(this);
    m_labBlad->setObjectName(u"LabBlad"_s);
    m_labBlad->setWordWrap(true);
    m_labBlad->setAccessibleName(tr("Uwaga o opisie"));
    root->addWidget(m_labBlad);

    auto *buttons = new QHBoxLayout;
    root->addLayout(buttons);
    auto *ok = new QPushButton(tr("&Gotowe"), this);
    ok->setObjectName(u"SBGotowe"_s);
    ok->setDefault(true);
    auto *cancel = new QPushButton(tr("&Anuluj"), this);
    cancel->setObjectName(u"SBAnuluj"_s);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    connect(ok, &QPushButton::clicked, this, &LampDescriptionDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &LampDescriptionDialog::reject);
    // The enabled fields follow every change of the way, so what can be typed always matches the
    // combo.
    connect(m_cbSposob, &QComboBox::currentIndexChanged, this, [this] { followWay(); });

    describeControlsByTheirHints(this);
    showDescription(description);
}

void LampDescriptionDialog::showDescription(const LampDescription &description)
{
    m_cbSposob->setCurrentIndex(m_cbSposob->findData(int(description.given)));
    m_eBarwa->setText(numberText(description.colourTemperatureK, m_decimalSeparator));
    m_cbOddawanie->setCurrentIndex(m_cbOddawanie->findData(int(description.rendering)));
    m_ePPF->setText(numberText(description.ppf, m_decimalSeparator));
    m_eWydajnosc->setText(numberText(description.efficacy, m_decimalSeparator));
    // For each row the matching channel fills both fields; a light missing from the description
    // leaves its fields empty, and where a light appears twice the last one wins.
    for (std::size_t i = 0; i < ChannelLights.size(); ++i) {
        for (const LampChannel &channel : description.channels) {
            if (channel.light == ChannelLights[i]) {
                m_channelWatts[i]->setText(numberText(channel.watts, m_decimalSeparator));
                m_channelPpf[i]->setText(numberText(channel.ppf, m_decimalSeparator));
            }
        }
    }
    m_cbOprawa->setCurrentIndex(m_cbOprawa->findData(int(description.fitting)));
    // Called directly, because setCurrentIndex emits no signal when the index does not change, for
    // instance when the description's way is the first item, which is already current.
    followWay();
}

// Only the fields of the way chosen take input; the colour temperature also
// colours a lamp given by PPF or µmol/J.
void LampDescriptionDialog::followWay()
{
    const auto given = LampGiven(m_cbSposob->currentData().toInt());
    m_eBarwa->setEnabled(given == LampGiven::ByColour || given == LampGiven::ByPpf || given == LampGiven::ByEfficacy);
    m_cbOddawanie->setEnabled(given == LampGiven::ByColour);
    m_ePPF->setEnabled(given == LampGiven::ByPpf);
    m_eWydajnosc->setEnabled(given == LampGiven::ByEfficacy);
    for (std::size_t i = 0; i < ChannelLights.size(); ++i) {
        m_channelWatts[i]->setEnabled(given == LampGiven::ByChannels);
        m_channelPpf[i]->setEnabled(given == LampGiven::ByChannels);
    }
}

// Starts from an empty description, so values of ways not chosen never carry over. It returns
// nullopt on success or the refusal text otherwise; on refusal the description may be half filled,
// and accept discards it.
std::optional<QString> LampDescriptionDialog::readDescription(LampDescription &description) const
{
    description = {};
    description.given = LampGiven(m_cbSposob->currentData().toInt());
    description.fitting = LampFitting(m_cbOprawa->currentData().toInt());
    switch (description.given) {
    case LampGiven::ByType:
        // Nothing else is read for a lamp given by type, and the colour check below is skipped.
        return std::nullopt;
    case LampGiven::ByColour:
        description.rendering = ColourRendering(m_cbOddawanie->currentData().toInt());
        if (description.rendering == ColourRendering::Unknown)
            return tr("Wybierz oddawanie kolorów lampy (Ra 80, 90 albo 95+).");
        break;
    case LampGiven::ByPpf:
        // numberOf reads an empty field as 0, which is refused here: a lamp given by PPF needs a
        // positive value. The efficacy case below follows the same rule.
        if (const auto ppf = numberOf(m_ePPF, 0, MaxLampPpf); ppf && *ppf > 0)
            description.ppf = *ppf;
        else
            return tr("Podaj PPF lampy: od 0 do 20000 µmol/s.");
        break;
    case LampGiven::ByEfficacy:
        if (const auto efficacy = numberOf(m_eWydajnosc, 0, MaxLampEfficacy); efficacy && *efficacy > 0)
            description.efficacy = *efficacy;
        else
            return tr("Podaj wydajność lampy: od 0 do 5 µmol/J.");
        break;
    case LampGiven::ByChannels:
        for (std::size_t i = 0; i < ChannelLights.size(); ++i) {
            const auto watts = numberOf(m_channelWatts[i], 0, MaxLampWatts);
            const auto ppf = numberOf(m_channelPpf[i], 0, MaxLampPpf);
            // One channel out of range refuses them all. Empty fields read as 0, and a channel
            // with both values at 0 is left out below.
            if (!watts || !ppf)
                return tr("Podaj moc kanału od 0 do 2000 W, a PPF od 0 do 20000 µmol/s.");
            // A white channel keeps the colour temperature it came with.
            double colour = 0;
            // Looked up in the description the dialog opened with, not in the one being built; 0
            // when that light was not there.
            for (const LampChannel &kept : m_description.channels) {
                if (kept.light == ChannelLights[i])
                    colour = kept.colourTemperatureK;
            }
            if (*watts > 0 || *ppf > 0)
                description.channels.push_back(LampChannel{ChannelLights[i], *watts, *ppf, colour});
        }
        // For example, four empty rows leave no channel, and the description is refused.
        if (description.channels.empty())
            return tr("Podaj moc albo PPF choć jednego kanału.");
        break;
    }
    // The field's enabled state, set by followWay, decides whether the colour is read: only for
    // ByColour, ByPpf and ByEfficacy. Empty (0) means unknown, except for ByColour, which needs a
    // value; a value above 0 but below MinColourTemperatureK is refused.
    if (m_eBarwa->isEnabled()) {
        const auto colour = numberOf(m_eBarwa, 0, MaxColourTemperatureK);
        if (!colour || (*colour > 0 && *colour < MinColourTemperatureK)
            || (description.given == LampGiven::ByColour && *colour <= 0))
            return tr("Podaj barwę lampy: od 2700 do 6500 K.");
        description.colourTemperatureK = *colour;
    }
    return std::nullopt;
}

// Overriding accept makes Enter on the default button check the input too; a refusal is announced
// in m_labBlad and the dialog stays open, and m_description changes only when the input is
// accepted.
void LampDescriptionDialog::accept()
{
    LampDescription description;
    if (const std::optional<QString> message = readDescription(description)) {
        setAnnouncedText(m_labBlad, *message);
        return;
    }
    m_description = description;
    QDialog::accept();
}
