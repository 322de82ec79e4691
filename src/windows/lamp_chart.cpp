/*
 * Paints two groups of lying bars, watts and monthly cost, one bar per lamp type, with the chosen
 * type in the highlight colour. setBars stores the figures, keeping reference watts only when
 * there is one per bar, then rewrites the tooltip and accessible description and schedules a
 * repaint; clear empties it all. paintEvent draws the frame and focus mark and splits the inside
 * into two halves, one per drawGroup call. drawGroup scales bars and reference ticks to one
 * largest value and places each figure after its bar, or after the tick where they would overlap.
 * describe gives screen readers the same figures as one line.
 */
#include "lamp_chart.h"

#include "floor_advice.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A colour between two others; bars of the types not chosen sit between the
// text and the background colour, so they show on light and dark faces alike.
QColor between(const QColor &from, const QColor &to, double share)
{
    // Each channel moves linearly: share 0 gives from, 1 gives to; drawGroup's 0.45 lands a little
    // nearer the text colour. Alpha is not blended; the result is opaque.
    return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * share),
                            static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * share),
                            static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * share));
}

} // namespace

LampChart::LampChart(QWidget *parent) : QWidget(parent)
{
    // Reachable by Tab so a keyboard user can hear the description; paintEvent draws a dotted
    // frame while focused.
    setFocusPolicy(Qt::TabFocus);
    // paintEvent fills the whole rectangle with the base colour first, so Qt need not clear the
    // background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    describe();
}

void LampChart::setBars(const QList<LampTypeFigures> &bars, int chosenType, QChar decimalSeparator,
                        const QString &costBasis, const QString &costTitle, const QList<double> &referenceWatts)
{
    m_bars = bars;
    // Ticks are drawn only with one reference per bar; a list of any other length is dropped, and
    // the description then names the old lumens rule.
    m_reference = referenceWatts.size() == bars.size() ? referenceWatts : QList<double>{};
    m_costBasis = costBasis;
    m_costTitle = costTitle;
    setToolTip(costBasis);
    m_chosenType = chosenType;
    m_separator = decimalSeparator;
    // The accessible text is rewritten before the repaint, so it never describes the old bars.
    describe();
    update();
}

void LampChart::clear()
{
    m_bars.clear();
    m_chosenType = -1;
    m_costBasis.clear();
    m_costTitle.clear();
    m_reference.clear();
    setToolTip({});
    describe();
    update();
}

QSize LampChart::sizeHint() const
{
    return {320, 190};
}

QSize LampChart::minimumSizeHint() const
{
    return {300, 150};
}

void LampChart::describe()
{
    if (m_bars.isEmpty()) {
        setAccessibleDescription(QCoreApplication::translate("LampsWindow", "Brak danych"));
        return;
    }
    QStringList parts;
    // The first part names the rule behind the watts, with the floor share as a whole percentage
    // when references are on show.
    parts.append(m_reference.isEmpty()
                     ? QCoreApplication::translate("LampsWindow", "Według dawnej reguły lumenów")
                     : QCoreApplication::translate("LampsWindow",
                           "Z modelu światła przy dnie, na %1 % dna; w nawiasie dawna reguła")
                           .arg(formatFixed(100 * FloorShareTarget, 0, m_separator)));
    for (qsizetype i = 0; i < m_bars.size(); ++i) {
        const LampTypeFigures &bar = m_bars.at(i);
        const QString text = lampTypeIndex(bar.lampType) == m_chosenType
            ? QCoreApplication::translate("LampsWindow", "%1 (wybrane): %2 W, %3 zł miesięcznie")
            : QCoreApplication::translate("LampsWindow", "%1: %2 W, %3 zł miesięcznie");
        QString part = text.arg(lampTypeName(bar.lampType), formatFixed(bar.watts, 0, m_separator),
                                formatFixed(bar.monthlyCost, 2, m_separator));
        // Reference i belongs to bar i: setBars keeps references only when the sizes match.
        if (!m_reference.isEmpty())
            part += QCoreApplication::translate("LampsWindow", " (dawna reguła: %1 W)")
                        .arg(formatFixed(m_reference.at(i), 0, m_separator));
        parts.append(part);
    }
    if (!m_costBasis.isEmpty())
        parts.append(m_costBasis);
    setAccessibleDescription(parts.join(u"; "_s));
}

void LampChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette colours = palette();
    // Base fill, then a one-pixel frame in Mid; the right and bottom are pulled in by one because
    // a one-pixel pen draws past the rectangle's edge.
    painter.fillRect(rect(), colours.color(QPalette::Base));
    painter.setPen(colours.color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (hasFocus()) {
        painter.setPen(QPen(colours.color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }

    painter.setPen(colours.color(QPalette::Text));
    if (m_bars.isEmpty()) {
        painter.drawText(rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap,
                         QCoreApplication::translate("LampsWindow",
                                 "Wykres pojawi się po obliczeniu w oknie głównym (przycisk „Wylicz”)."));
        return;
    }

    // Fields in order: title, values, decimals, reference; watts are shown whole, costs with 2
    // decimals.
    Group watts{QCoreApplication::translate("LampsWindow", "Moc (W)"), {}, 0, {}};
    // A cost under a schedule or tariff says so in its title; the tool tip
    // says more.
    Group costs{m_costTitle.isEmpty() ? QCoreApplication::translate("LampsWindow", "Koszt miesięczny (zł)")
                                      : m_costTitle,
                {}, 2, {}};
    for (const LampTypeFigures &bar : m_bars) {
        watts.values.append(bar.watts);
        costs.values.append(bar.monthlyCost);
    }
    // Only the watts group gets references, so the cost group has no ticks or legend.
    for (const double reference : m_reference)
        watts.reference.append(reference);
    if (!m_reference.isEmpty())
        watts.title = QCoreApplication::translate("LampsWindow", "Moc (W) na %1 % dna")
                          .arg(formatFixed(100 * FloorShareTarget, 0, m_separator));
    // One group above the other, each as wide as the chart, with the bars
    // lying down: the type names get a column of their own.
    const QRect inside = rect().adjusted(8, 6, -8, -6);
    // Two halves with a 6 px gap: an inside 178 px tall gives half 89, watts in the top 86 px and
    // costs from 92 px down, 86 px tall.
    const int half = inside.height() / 2;
    drawGroup(painter, QRect(inside.left(), inside.top(), inside.width(), half - 3), watts);
    drawGroup(painter, QRect(inside.left(), inside.top() + half + 3, inside.width(), inside.height() - half - 3),
              costs);
}

void LampChart::drawTick(QPainter &painter, int x, int top, int height, const QColor &ink) const
{
    // A tick in the text's colour with a base-coloured edge on each side: it
    // shows on a bar of any colour and beside one, light theme or dark.
    const int h = std::max(height, 3);
    // A 5 px base-coloured strip under a 3 px ink strip leaves a one-pixel edge each side; the
    // height is at least 3.
    painter.fillRect(QRect(x - 2, top, 5, h), palette().color(QPalette::Base));
    painter.fillRect(QRect(x - 1, top, 3, h), ink);
}

void LampChart::drawGroup(QPainter &painter, const QRect &area, const Group &group) const
{
    const QPalette colours = palette();
    const QColor ink = colours.color(QPalette::Text);
    const QColor otherBar = between(ink, colours.color(QPalette::Base), 0.45);
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    const int line = boldMetrics.height();

    painter.setFont(bold);
    painter.setPen(ink);
    painter.drawText(QRect(area.left(), area.top(), area.width(), line), Qt::AlignLeft, group.title);

    const int count = static_cast<int>(group.values.size());
    int nameWidth = 0;
    int valueWidth = 0;
    QStringList valueTexts;
    long double largest = 0;
    for (int i = 0; i < count; ++i) {
        nameWidth = std::max(nameWidth, boldMetrics.horizontalAdvance(lampTypeName(m_bars.at(i).lampType)));
        valueTexts.append(formatFixed(group.values.at(i), group.decimals, m_separator));
        valueWidth = std::max(valueWidth, boldMetrics.horizontalAdvance(valueTexts.last()));
        // largest also covers the reference watts, so no tick stands past the room the bars may
        // take.
        largest = std::max(largest, group.values.at(i));
        if (i < group.reference.size())
            largest = std::max(largest, group.reference.at(i));
    }
    // The legend of the ticks, right of the title: a tick and its name.
    if (!group.reference.isEmpty()) {
        const QString legend = QCoreApplication::translate("LampsWindow", "dawna reguła");
        const int legendWidth = fontMetrics().horizontalAdvance(legend);
        // The legend sits flush with the right edge, its sample tick 8 px left of the text.
        const int legendLeft = area.right() - legendWidth;
        painter.setFont(font());
        painter.drawText(QRect(legendLeft, area.top(), legendWidth + 1, line), Qt::AlignLeft | Qt::AlignVCenter,
                         legend);
        drawTick(painter, legendLeft - 8, area.top() + 2, line - 4, ink);
        painter.setFont(bold);
    }

    // Each tick carries the old rule's watts after it, in the plain font.
    QStringList referenceTexts;
    int referenceWidth = 0;
    for (const long double reference : group.reference) {
        referenceTexts.append(formatFixed(reference, group.decimals, m_separator));
        referenceWidth = std::max(referenceWidth, fontMetrics().horizontalAdvance(referenceTexts.last()));
    }
    const int rowsTop = area.top() + line + 2;
    // The room under the title is split evenly between the rows; max(count, 1) avoids dividing by
    // zero and each row is at least 1 px.
    const int rowHeight = std::max((area.bottom() - rowsTop) / std::max(count, 1), 1);
    const int barLeft = area.left() + nameWidth + 8;
    // Room kept right of the longest bar: the value's text and 6 px, or with ticks the value's and
    // the reference's text and 14 px.
    const int reserved = referenceTexts.isEmpty() ? valueWidth + 6 : valueWidth + referenceWidth + 14;
    const int room = std::max(area.right() - barLeft - reserved, 1);
    for (int i = 0; i < count; ++i) {
        const bool chosen = lampTypeIndex(m_bars.at(i).lampType) == m_chosenType;
        const long double value = group.values.at(i);
        const int top = rowsTop + i * rowHeight;
        int barLength = 0;
        if (value > 0 && largest > 0)
            barLength = std::max(1, static_cast<int>(value / largest * room));
        // The bar fills two thirds of its row, at least 2 px, centred.
        const int barHeight = std::max(rowHeight * 2 / 3, 2);
        const QRect bar(barLeft, top + (rowHeight - barHeight) / 2, barLength, barHeight);
        painter.fillRect(bar, chosen ? colours.color(QPalette::Highlight) : otherBar);

        painter.setFont(chosen ? bold : font());
        painter.setPen(ink);
        painter.drawText(QRect(area.left(), top, nameWidth, rowHeight), Qt::AlignRight | Qt::AlignVCenter,
                         lampTypeName(m_bars.at(i).lampType));
        // The bar's figure just after it; where the tick stands in its way,
        // after the tick and the tick's own figure.
        int textLeft = bar.right() + 5;
        const int textWidth = painter.fontMetrics().horizontalAdvance(valueTexts.at(i));
        if (i < referenceTexts.size() && group.reference.at(i) > 0 && largest > 0) {
            // The tick's x is scaled just as the bars, so it marks where a bar of the old rule's
            // watts would end.
            const int at = barLeft + static_cast<int>(group.reference.at(i) / largest * room);
            drawTick(painter, at, top + 1, rowHeight - 2, ink);
            painter.setFont(font());
            painter.drawText(QRect(at + 5, top, referenceWidth + 2, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                             referenceTexts.at(i));
            painter.setFont(chosen ? bold : font());
            // When the value text, with 3 px to spare, reaches the tick's left edge and starts
            // before the tick's figure ends, it moves to 8 px past that figure: a bar ending at
            // 150 with the tick at 152 moves its value.
            if (textLeft + textWidth + 3 > at - 2 && textLeft < at + 5 + referenceWidth + 3)
                textLeft = at + 5 + fontMetrics().horizontalAdvance(referenceTexts.at(i)) + 8;
        }
        painter.drawText(QRect(textLeft, top, valueWidth + 2, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         valueTexts.at(i));
    }
    painter.setPen(ink);
    // The axis runs one pixel left of the bars, from the first row's top down through every row.
    painter.drawLine(barLeft - 1, rowsTop, barLeft - 1, rowsTop + count * rowHeight);
    painter.setFont(font());
}
