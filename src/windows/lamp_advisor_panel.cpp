#include "lamp_advisor_panel.h"

#include "number_text.h"
#include "shell.h"
#include "tank_session.h"
#include "window_parts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// A table that asks for the room of a few rows and scrolls sideways in a
// narrow column, rather than widening the window past a netbook's screen.
class AdvisorTable : public QTableWidget {
public:
    using QTableWidget::QTableWidget;
    QSize sizeHint() const override { return {240, 8 * fontMetrics().height()}; }
};

} // namespace

LampAdvisorPanel::LampAdvisorPanel(TankSession &session, QChar decimalSeparator, QWidget *parent)
    : QFrame(parent), m_session(session), m_cache(session), m_decimalSeparator(decimalSeparator)
{
    setObjectName(u"PanelDobor"_s);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    auto *grid = new QGridLayout(this);

    QLabel *caption = makeLabel(this, "LabDobor", tr("Dobór lampy (model &fizyczny):"), {});
    caption->setFont(windowFont(11, true));
    m_gridDobor = new AdvisorTable(0, 5, this);
    m_gridDobor->setObjectName(u"GridDobor"_s);
    m_gridDobor->setFont(windowFont());
    m_gridDobor->setHorizontalHeaderLabels({tr("Zestaw"), tr("Średnia: lm (W)"), tr("90% dna: lm (W)"),
                                            tr("Równo"), tr("zł/rok")});
    m_gridDobor->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_gridDobor->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_gridDobor->setSelectionMode(QAbstractItemView::SingleSelection);
    m_gridDobor->setTabKeyNavigation(false);
    m_gridDobor->verticalHeader()->hide();
    m_gridDobor->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_gridDobor->setMinimumHeight(8 * fontMetrics().height());
    caption->setBuddy(m_gridDobor);
    m_gridDobor->setAccessibleName(tr("Dobór lampy"));
    m_gridDobor->setAccessibleDescription(tr("Zestawy lamp dla tego akwarium: strumień i moc na średnią potrzebę "
                                             "roślin i na 90% dna, równomierność (najciemniejsze miejsce wobec "
                                             "średniej) i koszt roczny"));

    QLabel *labOrder = makeLabel(this, "LabKolejnosc", tr("Kol&ejność:"), {});
    labOrder->setFont(windowFont(11, true));
    m_cbKolejnosc = new QComboBox(this);
    m_cbKolejnosc->setObjectName(u"CBKolejnosc"_s);
    m_cbKolejnosc->addItems({tr("najtańsze w roku"), tr("najrówniej oświetlone dno"), tr("najmniej lumenów")});
    labOrder->setBuddy(m_cbKolejnosc);
    m_cbKolejnosc->setAccessibleName(tr("Kolejność"));

    m_sbDodajZestaw = makeSpeedButton(this, "SBDodajZestaw", tr("Dodaj do Twoich lamp (&2)"), {});
    m_sbDodajZestaw->setAccessibleName(textWithoutKey(m_sbDodajZestaw->text()));
    m_sbDodajZestaw->setAccessibleDescription(tr("Dodaje zaznaczony zestaw, dobrany na 90% dna"));
    m_sbDodajZestaw->setToolTip(m_sbDodajZestaw->accessibleDescription());
    m_sbDodajZestaw->setMinimumHeight(33);
    m_sbDodajZestaw->setFocusPolicy(Qt::TabFocus);

    m_labUwagaDobor = makeLabel(this, "LabUwagaDobor", QString(), {});
    m_labUwagaDobor->setFont(windowFont());
    m_labUwagaDobor->setWordWrap(true);
    m_labUwagaDobor->setAccessibleName(tr("Uwaga o doborze lampy"));

    grid->addWidget(caption, 0, 0, 1, 2);
    grid->addWidget(m_gridDobor, 1, 0, 1, 2);
    grid->addWidget(labOrder, 2, 0);
    grid->addWidget(m_cbKolejnosc, 2, 1);
    grid->addWidget(m_sbDodajZestaw, 3, 0, 1, 2, Qt::AlignLeft);
    grid->addWidget(m_labUwagaDobor, 4, 0, 1, 2);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(1, 1);

    connectGuarded(m_cbKolejnosc, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    connectGuarded(m_sbDodajZestaw, &QToolButton::clicked, this, [this] { sbDodajZestawClick(); });
    connectGuarded(m_gridDobor, &QTableWidget::cellActivated, this, [this] { sbDodajZestawClick(); });
    // Only while on show: elsewhere the table waits until its page is opened.
    connectGuarded(&m_session, &TankSession::changed, this, [this] {
        if (isVisible())
            refresh();
    });
}

QList<QWidget *> LampAdvisorPanel::controls() const
{
    return {m_gridDobor, m_cbKolejnosc, m_sbDodajZestaw};
}

void LampAdvisorPanel::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    runGuarded([this] { refresh(); });
}

void LampAdvisorPanel::refresh()
{
    const int chosen = m_gridDobor->currentRow();
    const LampSetup chosenSetup = chosen >= 0 && std::size_t(chosen) < m_shown.size() ? m_shown[std::size_t(chosen)].setup
                                                                                       : LampSetup{};
    m_shown = m_cache.advice();
    sortSetups(m_shown, static_cast<SetupOrder>(m_cbKolejnosc->currentIndex()));
    const auto number = [this](double value, int decimals) { return formatFixed(value, decimals, m_decimalSeparator); };
    const auto lumensAndWatts = [&](double lumens, double watts) {
        return tr("%1 (%2)").arg(number(lumens, 0), number(watts, watts < 10 ? 1 : 0));
    };
    m_gridDobor->setRowCount(int(m_shown.size()));
    int rowToChoose = m_shown.empty() ? -1 : 0;
    for (std::size_t i = 0; i < m_shown.size(); ++i) {
        const SetupFigures &figures = m_shown[i];
        const int row = int(i);
        const QStringList cells = figures.available
            ? QStringList{setupText(figures.setup, m_decimalSeparator),
                          lumensAndWatts(figures.lumensForMean, figures.wattsForMean),
                          lumensAndWatts(figures.lumensForFloor, figures.wattsForFloor),
                          number(100 * figures.uniformity, 0) + u'%', number(double(figures.yearlyCostForFloor), 2)}
            : QStringList{setupText(figures.setup, m_decimalSeparator), tr("–"), tr("–"), tr("–"), tr("–")};
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells.at(column));
            if (column > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_gridDobor->setItem(row, column, item);
        }
        if (figures.setup == chosenSetup && chosen >= 0)
            rowToChoose = row;
    }
    m_gridDobor->setCurrentCell(rowToChoose, 0);
    if (m_shown.empty())
        m_labUwagaDobor->setText(tr("Brak wyniku obliczeń: naciśnij „Wylicz” w oknie głównym."));
    else
        m_labUwagaDobor->setText(tr("Koszt roczny zestawu dobranego na 90% dna, przy %1 h świecenia dziennie.")
                                     .arg(m_session.lighting().hoursPerDay));
}

void LampAdvisorPanel::sbDodajZestawClick()
{
    const int row = m_gridDobor->currentRow();
    if (row < 0 || std::size_t(row) >= m_shown.size() || !m_shown[std::size_t(row)].available) {
        showNotice(tr("Zaznacz w tabeli zestaw, który chcesz dodać !!"));
        return;
    }
    const SetupFigures &figures = m_shown[std::size_t(row)];
    if (!figures.fitsForFloor) {
        showNotice(tr("Tego zestawu nie da się zapisać wśród Twoich lamp: lampa wychodzi poza zakres mocy !!"));
        return;
    }
    emit addRequested(setupLamps(figures, SetupTarget::Floor));
}
