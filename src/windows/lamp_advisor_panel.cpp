/*
 * Builds the "Dobór lampy" frame: a five-column table of lamp set-ups, an order combo, an add
 * button and two labels. The set-ups come from m_cache.advice(), are sorted by the combo's index
 * and kept in m_shown, and table row i always shows m_shown[i]; refresh rebuilds every row and
 * keeps the set-up chosen before selected when it is still listed. refresh runs when the panel is
 * shown, when the order changes, and on the session's changed signal only while visible. The
 * button and an activated cell both go through sbDodajZestawClick, which checks the row and emits
 * addRequested.
 */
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

// A table that asks for the room of a few rows. In the lamps window's narrow
// right column (some 330 px on a netbook's screen) it fits without scrolling
// sideways: the figures' columns take their contents, the set-ups the rest,
// cut short with "…"; every cell's whole text stays in its tooltip, in what
// screen readers hear, and in the line under the table for the chosen row.
class AdvisorTable : public QTableWidget {
public:
    using QTableWidget::QTableWidget;
    // Eight text lines tall and 240 px wide, so the layout asks for that room rather than the
    // width of every cell's whole text.
    QSize sizeHint() const override { return {240, 8 * fontMetrics().height()}; }
};

} // namespace

// m_cache is built on the same session m_session refers to; m_decimalSeparator is used for every
// number the panel shows.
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
    // Short headers for the narrow column; the whole meaning in the tooltip
    // and for screen readers.
    const QStringList headers{tr("Zestaw"), tr("Śr. lm"), tr("90% lm"), tr("Równo"), tr("zł/rok")};
    // Must keep the same count and order as headers: the loop below reads both lists with one
    // column index.
    const QStringList meanings{
        tr("Zestaw lamp"),
        tr("Strumień (lm) na średnią równą potrzebie roślin; moc (W) w podpowiedzi komórki"),
        tr("Strumień (lm) na potrzebę roślin na 90% dna; moc (W) w podpowiedzi komórki"),
        tr("Równomierność: najciemniejsze miejsce dna wobec średniej"),
        tr("Koszt roczny zestawu dobranego na 90% dna (zł)")};
    for (int column = 0; column < headers.size(); ++column) {
        auto *header = new QTableWidgetItem(headers.at(column));
        header->setToolTip(meanings.at(column));
        header->setData(Qt::AccessibleTextRole, meanings.at(column));
        header->setData(Qt::AccessibleDescriptionRole, meanings.at(column));
        m_gridDobor->setHorizontalHeaderItem(column, header);
    }
    m_gridDobor->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_gridDobor->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_gridDobor->setSelectionMode(QAbstractItemView::SingleSelection);
    m_gridDobor->setTabKeyNavigation(false);
    m_gridDobor->verticalHeader()->hide();
    // Every column takes its contents' width except column 0, the set-up names, which stretches
    // over what is left and, with word wrap off, is cut on the right with "…".
    m_gridDobor->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_gridDobor->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_gridDobor->setTextElideMode(Qt::ElideRight);
    m_gridDobor->setWordWrap(false);
    // Eight lines of the panel's font, matching the table's size hint.
    m_gridDobor->setMinimumHeight(8 * fontMetrics().height());
    // The caption's &f mnemonic moves focus to the table.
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

    // The chosen row in words, whole, for whoever reads the screen rather
    // than the tooltips.
    m_labWybranyZestaw = makeLabel(this, "LabWybranyZestaw", QString(), {});
    m_labWybranyZestaw->setFont(windowFont());
    m_labWybranyZestaw->setWordWrap(true);
    m_labWybranyZestaw->setAccessibleName(tr("Zaznaczony zestaw"));

    m_labUwagaDobor = makeLabel(this, "LabUwagaDobor", QString(), {});
    m_labUwagaDobor->setFont(windowFont());
    m_labUwagaDobor->setWordWrap(true);
    m_labUwagaDobor->setAccessibleName(tr("Uwaga o doborze lampy"));

    grid->addWidget(caption, 0, 0, 1, 2);
    grid->addWidget(m_gridDobor, 1, 0, 1, 2);
    grid->addWidget(m_labWybranyZestaw, 2, 0, 1, 2);
    grid->addWidget(labOrder, 3, 0);
    grid->addWidget(m_cbKolejnosc, 3, 1);
    grid->addWidget(m_sbDodajZestaw, 4, 0, 1, 2, Qt::AlignLeft);
    grid->addWidget(m_labUwagaDobor, 5, 0, 1, 2);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(1, 1);

    // Activating a cell adds its set-up just as the button does; moving the current cell only
    // rewrites the line under the table.
    connectGuarded(m_cbKolejnosc, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    connectGuarded(m_sbDodajZestaw, &QToolButton::clicked, this, [this] { sbDodajZestawClick(); });
    connectGuarded(m_gridDobor, &QTableWidget::cellActivated, this, [this] { sbDodajZestawClick(); });
    connectGuarded(m_gridDobor, &QTableWidget::currentCellChanged, this, [this] { showChosenRow(); });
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
    // The base class handles the event first; the refresh then picks up any session change made
    // while the page was hidden.
    runGuarded([this] { refresh(); });
}

QString LampAdvisorPanel::number(double value, int decimals) const
{
    return formatFixed(value, decimals, m_decimalSeparator);
}

QString LampAdvisorPanel::lumensAndWatts(double lumens, double watts) const
{
    // Watts under 10 keep one decimal, others none: 7.46 W gives "7,5 W" with a comma separator,
    // 21.3 W gives "21 W".
    return tr("%1 lm (%2 W)").arg(number(lumens, 0), number(watts, watts < 10 ? 1 : 0));
}

void LampAdvisorPanel::showChosenRow()
{
    const int row = m_gridDobor->currentRow();
    // currentRow is -1 when no cell is current; a row past m_shown also empties the line.
    if (row < 0 || std::size_t(row) >= m_shown.size()) {
        m_labWybranyZestaw->clear();
        return;
    }
    const SetupFigures &figures = m_shown[std::size_t(row)];
    const QString setup = setupText(figures.setup, m_decimalSeparator);
    // A set-up the model cannot size shows only its name and the note, no figures.
    if (!figures.available) {
        m_labWybranyZestaw->setText(tr("%1: model nie dobierze tego zestawu").arg(setup));
        return;
    }
    // uniformity is a fraction shown as a percentage: 0.734 gives "73%".
    m_labWybranyZestaw->setText(tr("%1: średnia %2, 90% dna %3, równo %4%, %5 zł rocznie")
                                    .arg(setup, lumensAndWatts(figures.lumensForMean, figures.wattsForMean),
                                         lumensAndWatts(figures.lumensForFloor, figures.wattsForFloor),
                                         number(100 * figures.uniformity, 0),
                                         number(double(figures.yearlyCostForFloor), 2)));
}

void LampAdvisorPanel::refresh()
{
    // The chosen set-up is remembered before m_shown is replaced, since row numbers change with
    // the new list and order; with nothing chosen it is a default LampSetup, which the chosen >= 0
    // test below keeps from matching a real row.
    const int chosen = m_gridDobor->currentRow();
    const LampSetup chosenSetup = chosen >= 0 && std::size_t(chosen) < m_shown.size() ? m_shown[std::size_t(chosen)].setup
                                                                                       : LampSetup{};
    m_shown = m_cache.advice();
    // The combo's index is cast straight to SetupOrder, so its three items must stay in that
    // enum's order.
    sortSetups(m_shown, static_cast<SetupOrder>(m_cbKolejnosc->currentIndex()));
    m_gridDobor->setRowCount(int(m_shown.size()));
    // First row by default; -1 for an empty list, so no cell is current.
    int rowToChoose = m_shown.empty() ? -1 : 0;
    for (std::size_t i = 0; i < m_shown.size(); ++i) {
        const SetupFigures &figures = m_shown[i];
        const int row = int(i);
        const QString setup = setupText(figures.setup, m_decimalSeparator);
        // Shown: the lumens alone; whole: the watts with them.
        QStringList cells{setup, tr("–"), tr("–"), tr("–"), tr("–")};
        QStringList whole = cells;
        if (figures.available) {
            cells = QStringList{setup, number(figures.lumensForMean, 0), number(figures.lumensForFloor, 0),
                                number(100 * figures.uniformity, 0) + u'%', number(double(figures.yearlyCostForFloor), 2)};
            // The cells show lumens alone; the tooltips and accessible text carry the watts too
            // and reuse the uniformity and cost cells' text.
            whole = QStringList{setup, lumensAndWatts(figures.lumensForMean, figures.wattsForMean),
                                lumensAndWatts(figures.lumensForFloor, figures.wattsForFloor), cells.at(3),
                                tr("%1 zł rocznie").arg(cells.at(4))};
        }
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells.at(column));
            if (column > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            item->setToolTip(whole.at(column));
            item->setData(Qt::AccessibleTextRole, whole.at(column));
            // The table takes ownership of each item and drops the one it replaces.
            m_gridDobor->setItem(row, column, item);
        }
        // Should the same set-up appear twice, the later row is the one chosen.
        if (figures.setup == chosenSetup && chosen >= 0)
            rowToChoose = row;
    }
    // Column 0 with a row of -1 leaves no cell current. showChosenRow is then called directly,
    // since the current row may be unchanged while its set-up differs and then no
    // currentCellChanged fires.
    m_gridDobor->setCurrentCell(rowToChoose, 0);
    showChosenRow();
    if (m_shown.empty())
        m_labUwagaDobor->setText(tr("Brak wyniku obliczeń: naciśnij „Wylicz” w oknie głównym."));
    else
        m_labUwagaDobor->setText(tr("Koszt roczny zestawu dobranego na 90% dna, przy %1 h świecenia dziennie.")
                                     .arg(m_session.lighting().hoursPerDay));
}

void LampAdvisorPanel::sbDodajZestawClick()
{
    const int row = m_gridDobor->currentRow();
    // A row the model cannot size counts as not chosen.
    if (row < 0 || std::size_t(row) >= m_shown.size() || !m_shown[std::size_t(row)].available) {
        showNotice(tr("Zaznacz w tabeli zestaw, który chcesz dodać !!"));
        return;
    }
    const SetupFigures &figures = m_shown[std::size_t(row)];
    // A set-up that fits the mean but not 90 % of the floor is refused with a notice; nothing is
    // emitted.
    if (!figures.fitsForFloor) {
        showNotice(tr("Tego zestawu nie da się zapisać wśród Twoich lamp: lampa wychodzi poza zakres mocy !!"));
        return;
    }
    // The lamps are sized for SetupTarget::Floor, the 90 % of the floor the button's tooltip
    // names.
    emit addRequested(setupLamps(figures, SetupTarget::Floor));
}
