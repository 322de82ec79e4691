#include "report_page.h"

#include "floor_map.h"
#include "number_text.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(ReportPage)
};

// The carried faces by their own names: a page is no form laid out in
// pixels, and needs no stand-ins for the families of the old forms.
const QString SansFamily = u"Liberation Sans"_s;
const QString SerifFamily = u"Liberation Serif"_s;

// Black on white; greys dark enough for a printer's dither to keep them.
const QColor Ink(0, 0, 0);
const QColor BasisInk(64, 64, 64);
const QColor RuleInk(140, 140, 140);
const QColor OtherBar(165, 165, 165);

// The page's own margin, in points; a printer's unprintable edge counts
// towards it.
constexpr double MarginPt = 34;
// Below this the type would be hard to read on paper; lists are cut instead.
constexpr double SmallestScale = 0.6;

QFont pageFont(const QString &family, double points, bool bold = false)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    // Outlines as designed: a page is scaled, not fitted to a pixel grid.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Light as a grey, lighter as the light grows, as the window's map is.
QColor floorGrey(double value, double top)
{
    const double share = top > 0 ? std::clamp(value / top, 0.0, 1.0) : 0;
    const float level = static_cast<float>(0.3 + 0.66 * share);
    return QColor::fromRgbF(level, level, level);
}

class PageLayout {
public:
    PageLayout(QPaintDevice &device, const TankReport &report, const QRectF &area, double pixelsPerPoint)
        : m_device(device), m_report(report), m_area(area), m_k(pixelsPerPoint)
    {
    }

    // Lays the page out at `scale` with every list cut to `itemLimit` items
    // (-1: none cut), painting it when a painter is given. True when it fits.
    bool run(QPainter *painter, double scale, int itemLimit)
    {
        m_painter = painter;
        m_scale = scale;
        m_itemLimit = itemLimit;
        m_body = pageFont(SansFamily, 8.5 * scale);
        m_bold = pageFont(SansFamily, 8.5 * scale, true);
        m_small = pageFont(SansFamily, 7 * scale);
        m_heading = pageFont(SansFamily, 9.5 * scale, true);
        m_title = pageFont(SerifFamily, 16 * scale, true);
        measureColumns();

        double y = m_area.top();
        y += text(m_title, Ink, m_report.title, m_area.left(), y, m_area.width());
        QStringList head;
        if (!m_report.tankName.isEmpty())
            head.append(Text::tr("Akwarium: %1").arg(m_report.tankName));
        head.append(Text::tr("Data: %1").arg(m_report.dateText));
        head.append(m_report.programLine);
        y += pt(2);
        y += text(m_body, Ink, head.join(u"     "_s), m_area.left(), y, m_area.width());
        y += pt(3);
        rule(y, 1.0);
        y += pt(2);

        for (const ReportSection &section : m_report.sections)
            y = drawSection(section, y);

        const double graphicsTop = y + pt(8);
        const double room = m_area.bottom() - graphicsTop;
        if (room < pt(165))
            return false;
        if (m_painter)
            drawGraphics(QRectF(m_area.left(), graphicsTop, m_area.width(), std::min(room, pt(270))));
        return true;
    }

private:
    double pt(double points) const { return points * m_k * m_scale; }
    QFontMetricsF metrics(const QFont &font) const { return QFontMetricsF(font, &m_device); }

    // Draws (when painting) text wrapped within `width`; its height.
    double text(const QFont &font, const QColor &colour, const QString &what, double x, double y, double width,
                int flags = Qt::AlignLeft | Qt::AlignTop)
    {
        const QRectF box(x, y, std::max(width, 1.0), 1e7);
        const QRectF needed = metrics(font).boundingRect(box, flags | Qt::TextWordWrap, what);
        if (m_painter) {
            m_painter->setFont(font);
            m_painter->setPen(colour);
            m_painter->drawText(QRectF(x, y, std::max(width, 1.0), needed.height() + 1), flags | Qt::TextWordWrap,
                                what);
        }
        return needed.height();
    }

    void rule(double y, double points, const QColor &colour = Ink)
    {
        if (!m_painter)
            return;
        m_painter->setPen(QPen(colour, points * m_k * m_scale));
        m_painter->drawLine(QPointF(m_area.left(), y), QPointF(m_area.right(), y));
    }

    // One set of columns for every section, so that the figures line up
    // down the page: the labels as wide as the widest, the figures that
    // have a basis as wide as theirs, the bases the rest.
    void measureColumns()
    {
        const QFontMetricsF body = metrics(m_body);
        const QFontMetricsF bold = metrics(m_bold);
        const double width = m_area.width();
        double labels = 0;
        double values = 0;
        for (const ReportSection &section : m_report.sections) {
            for (const ReportRow &row : section.rows) {
                labels = std::max(labels, body.horizontalAdvance(row.label));
                const double value = bold.horizontalAdvance(row.value);
                if (!row.basis.isEmpty() && value <= 0.34 * width)
                    values = std::max(values, value);
            }
        }
        m_gap = pt(8);
        m_labelWidth = std::min(labels + m_gap, 0.42 * width);
        m_valueWidth = std::min(values + m_gap, 0.34 * width);
    }

    double drawSection(const ReportSection &section, double y)
    {
        if (section.items.isEmpty() && section.rows.isEmpty())
            return y;
        y += pt(5);
        y += text(m_heading, Ink, section.title, m_area.left(), y, m_area.width());
        y += pt(0.5);
        rule(y, 0.4, RuleInk);
        y += pt(2);
        if (!section.items.isEmpty())
            y = drawItems(section.items, y) + pt(2);
        for (const ReportRow &row : section.rows)
            y = drawRow(row, y);
        return y;
    }

    double drawItems(const QStringList &all, double y)
    {
        QStringList items = all;
        if (m_itemLimit >= 0 && items.size() > m_itemLimit) {
            const qsizetype more = items.size() - m_itemLimit;
            items = items.first(m_itemLimit);
            items.append(Text::tr("… i jeszcze %1").arg(more));
        }
        const QFontMetricsF body = metrics(m_body);
        double widest = 0;
        for (const QString &item : items)
            widest = std::max(widest, body.horizontalAdvance(item));
        const double gap = pt(14);
        const int columns = std::clamp(int((m_area.width() + gap) / (widest + gap)), 1, 4);
        const double columnWidth = (m_area.width() - (columns - 1) * gap) / columns;
        const qsizetype perColumn = (items.size() + columns - 1) / columns;
        const double line = body.lineSpacing();
        for (qsizetype i = 0; i < items.size(); ++i) {
            const double x = m_area.left() + double(i / perColumn) * (columnWidth + gap);
            const double top = y + double(i % perColumn) * line;
            if (m_painter) {
                m_painter->setFont(m_body);
                m_painter->setPen(Ink);
                m_painter->drawText(QRectF(x, top, columnWidth, line), Qt::AlignLeft | Qt::AlignTop,
                                    body.elidedText(items.at(i), Qt::ElideMiddle, columnWidth));
            }
        }
        return y + double(perColumn) * line;
    }

    double drawRow(const ReportRow &row, double y)
    {
        const double left = m_area.left();
        const double valueLeft = left + m_labelWidth;
        const double basisLeft = valueLeft + m_valueWidth;
        const double basisWidth = m_area.right() - basisLeft;
        const double labelHeight = text(m_body, Ink, row.label, left, y, m_labelWidth - m_gap);
        double height = labelHeight;
        const bool fits = metrics(m_bold).horizontalAdvance(row.value) <= m_valueWidth - m_gap;
        if (row.basis.isEmpty()) {
            height = std::max(height, text(m_bold, Ink, row.value, valueLeft, y, m_area.right() - valueLeft));
        } else if (fits) {
            height = std::max(height, text(m_bold, Ink, row.value, valueLeft, y, m_valueWidth - m_gap));
            height = std::max(height, text(m_small, BasisInk, row.basis, basisLeft, y + pt(0.8), basisWidth));
        } else {
            // A long figure takes the basis's room too; the basis goes under it.
            const double valueHeight = text(m_bold, Ink, row.value, valueLeft, y, m_area.right() - valueLeft);
            height = std::max(height, valueHeight + text(m_small, BasisInk, row.basis, basisLeft, y + valueHeight,
                                                         basisWidth));
        }
        return y + height + pt(1.5);
    }

    void drawGraphics(const QRectF &box)
    {
        const double gap = pt(16);
        const double half = (box.width() - gap) / 2;
        drawChart(QRectF(box.left(), box.top(), half, box.height()));
        drawFloor(QRectF(box.left() + half + gap, box.top(), half, box.height()));
    }

    void drawChart(const QRectF &box)
    {
        double y = box.top();
        y += text(m_heading, Ink, m_report.comparisonTitle, box.left(), y, box.width()) + pt(3);
        const double legendHeight =
            metrics(m_small).boundingRect(QRectF(0, 0, box.width(), 1e7), Qt::TextWordWrap, legendText()).height();
        const double bottom = box.bottom() - legendHeight - pt(3);
        const double half = (bottom - y) / 2;
        QList<double> watts;
        QList<double> costs;
        QStringList wattTexts;
        QStringList costTexts;
        for (const ReportBar &bar : m_report.comparison) {
            watts.append(bar.watts);
            costs.append(double(bar.monthlyCost));
            // The model's watts with the old rule's beside, where the bars are the model's.
            wattTexts.append(bar.referenceWattsText.isEmpty()
                                 ? bar.wattsText
                                 : Text::tr("%1 (dawna reguła: %2)").arg(bar.wattsText, bar.referenceWattsText));
            costTexts.append(bar.costText);
        }
        drawBars(QRectF(box.left(), y, box.width(), half - pt(3)), Text::tr("Moc (W)"), watts, wattTexts);
        drawBars(QRectF(box.left(), y + half, box.width(), half - pt(3)), Text::tr("Koszt miesięczny (zł)"), costs,
                 costTexts);
        text(m_small, BasisInk, legendText(), box.left(), bottom + pt(3), box.width());
    }

    static QString legendText() { return Text::tr("Czarny słupek: rodzaj lamp w obliczeniu."); }

    void drawBars(const QRectF &area, const QString &title, const QList<double> &values, const QStringList &texts)
    {
        const QFontMetricsF bold = metrics(m_bold);
        double y = area.top() + text(m_bold, Ink, title, area.left(), area.top(), area.width()) + pt(1);
        double nameWidth = 0;
        double valueWidth = 0;
        double largest = 0;
        for (qsizetype i = 0; i < values.size(); ++i) {
            nameWidth = std::max(nameWidth, bold.horizontalAdvance(m_report.comparison.at(i).name));
            valueWidth = std::max(valueWidth, bold.horizontalAdvance(texts.at(i)));
            largest = std::max(largest, values.at(i));
        }
        const double count = std::max<double>(double(values.size()), 1);
        const double rowHeight = (area.bottom() - y) / count;
        const double barLeft = area.left() + nameWidth + pt(6);
        const double room = std::max(area.right() - barLeft - valueWidth - pt(6), 1.0);
        for (qsizetype i = 0; i < values.size(); ++i) {
            const ReportBar &bar = m_report.comparison.at(i);
            const double top = y + double(i) * rowHeight;
            const double length = largest > 0 ? std::max(values.at(i) / largest * room, pt(0.5)) : 0;
            const double thickness = std::min(rowHeight * 0.62, pt(11));
            const QRectF shape(barLeft, top + (rowHeight - thickness) / 2, length, thickness);
            m_painter->setPen(QPen(Ink, pt(0.4)));
            m_painter->setBrush(bar.chosen ? Ink : OtherBar);
            m_painter->drawRect(shape);
            m_painter->setBrush(Qt::NoBrush);
            m_painter->setPen(Ink);
            m_painter->setFont(bar.chosen ? m_bold : m_body);
            m_painter->drawText(QRectF(area.left(), top, nameWidth, rowHeight), Qt::AlignRight | Qt::AlignVCenter,
                                bar.name);
            m_painter->drawText(QRectF(shape.right() + pt(3), top, valueWidth + pt(3), rowHeight),
                                Qt::AlignLeft | Qt::AlignVCenter, texts.at(i));
        }
        m_painter->setPen(QPen(Ink, pt(0.6)));
        m_painter->drawLine(QPointF(barLeft, y), QPointF(barLeft, y + count * rowHeight));
    }

    void drawFloor(const QRectF &box)
    {
        double y = box.top();
        y += text(m_heading, Ink, m_report.floorTitle, box.left(), y, box.width()) + pt(3);
        const FloorFigures &floor = m_report.floor;
        const FloorLightMap &map = floor.map;
        if (map.isEmpty()) {
            const QRectF frame(box.left(), y, box.width(), box.bottom() - y);
            m_painter->setPen(QPen(RuleInk, pt(0.6)));
            m_painter->setBrush(Qt::NoBrush);
            m_painter->drawRect(frame);
            m_painter->setFont(m_body);
            m_painter->setPen(Ink);
            m_painter->drawText(frame.adjusted(pt(10), pt(10), -pt(10), -pt(10)),
                                Qt::AlignCenter | Qt::TextWordWrap, m_report.floorNote);
            return;
        }

        const QFontMetricsF small = metrics(m_small);
        const double legendHeight = 2 * small.lineSpacing() + pt(12);
        const QRectF room(box.left(), y, box.width(), box.bottom() - y - legendHeight);
        // The floor keeps its proportions.
        const double length = map.columns * map.cellLengthM;
        const double width = map.rows * map.cellWidthM;
        QSizeF size = room.size();
        if (size.width() * width > size.height() * length)
            size.setWidth(size.height() * length / width);
        else
            size.setHeight(size.width() * width / length);
        const QRectF area(room.left(), room.top(), size.width(), size.height());
        const double cellWidth = area.width() / map.columns;
        const double cellHeight = area.height() / map.rows;
        // Row 0 is the front glass, at the bottom.
        const auto cell = [&](int column, int row) {
            return QRectF(area.left() + column * cellWidth, area.bottom() - (row + 1) * cellHeight, cellWidth,
                          cellHeight);
        };
        const double top = floorMapScaleTop(floor);
        QPainterPath below;
        below.setFillRule(Qt::WindingFill);
        m_painter->setPen(Qt::NoPen);
        for (int row = 0; row < map.rows; ++row) {
            for (int column = 0; column < map.columns; ++column) {
                const double value = map.at(column, row);
                // A hair wider, so that no seam of white shows between cells.
                m_painter->fillRect(cell(column, row).adjusted(0, 0, pt(0.2), pt(0.2)), floorGrey(value, top));
                if (value < floor.need)
                    below.addRect(cell(column, row));
            }
        }
        hatch(below, area);
        m_painter->setPen(QPen(Ink, pt(0.6)));
        m_painter->setBrush(Qt::NoBrush);
        m_painter->drawRect(area);

        // The lamps: black with a white core, plain on any grey.
        const auto at = [&](double x, double across) {
            return QPointF(area.left() + x / length * area.width(), area.bottom() - across / width * area.height());
        };
        for (const FloorLampPlace &lamp : floor.lamps) {
            const QPointF from = at(std::max(0.0, lamp.fromX), lamp.y);
            const QPointF to = at(std::min(length, lamp.toX), lamp.y);
            m_painter->setPen(QPen(Ink, pt(3.2), Qt::SolidLine, Qt::RoundCap));
            m_painter->drawLine(from, to);
            m_painter->setPen(QPen(Qt::white, pt(1.2), Qt::SolidLine, Qt::RoundCap));
            m_painter->drawLine(from, to);
        }

        // The legend: the scale with its ends, and what the hatching means.
        const double legendTop = area.bottom() + pt(5);
        const QRectF scaleBar(box.left(), legendTop, box.width() * 0.45, pt(7));
        const int steps = 40;
        for (int i = 0; i < steps; ++i) {
            const QRectF step(scaleBar.left() + scaleBar.width() * i / steps, scaleBar.top(),
                              scaleBar.width() / steps + pt(0.2), scaleBar.height());
            m_painter->fillRect(step, floorGrey(top * (i + 0.5) / steps, top));
        }
        m_painter->setPen(QPen(Ink, pt(0.4)));
        m_painter->drawRect(scaleBar);
        const double textTop = scaleBar.bottom() + pt(1);
        const QString topText = formatFixed(top, 0, m_report.decimalSeparator) + u" µmol/m²/s"_s;
        m_painter->setFont(m_small);
        m_painter->setPen(Ink);
        m_painter->drawText(QRectF(scaleBar.left(), textTop, scaleBar.width(), small.lineSpacing()),
                            Qt::AlignLeft, u"0"_s);
        m_painter->drawText(QRectF(scaleBar.left(), textTop, scaleBar.width(), small.lineSpacing()),
                            Qt::AlignRight, topText);
        const QRectF sample(scaleBar.right() + pt(10), legendTop, pt(12), pt(7));
        m_painter->fillRect(sample, floorGrey(0, top));
        QPainterPath samplePath;
        samplePath.addRect(sample);
        hatch(samplePath, sample);
        m_painter->setPen(QPen(Ink, pt(0.4)));
        m_painter->drawRect(sample);
        const double noteLeft = sample.right() + pt(4);
        text(m_small, Ink,
             Text::tr("poniżej potrzebnych %1 µmol/m²/s; linie: lampy")
                 .arg(formatFixed(floor.need, 1, m_report.decimalSeparator)),
             noteLeft, legendTop - pt(1), box.right() - noteLeft);
    }

    // Diagonal lines over the cells of `region`: black ones edged in white,
    // so that they show on the darkest grey and the lightest alike.
    void hatch(const QPainterPath &region, const QRectF &bounds)
    {
        if (region.isEmpty())
            return;
        m_painter->save();
        m_painter->setClipPath(region);
        const double step = pt(3.2);
        for (const QPen &pen : {QPen(Qt::white, pt(1.3)), QPen(Ink, pt(0.45))}) {
            m_painter->setPen(pen);
            for (double x = bounds.left() - bounds.height(); x < bounds.right(); x += step)
                m_painter->drawLine(QPointF(x, bounds.bottom()), QPointF(x + bounds.height(), bounds.top()));
        }
        m_painter->restore();
    }

    QPaintDevice &m_device;
    const TankReport &m_report;
    QRectF m_area;
    double m_k;
    QPainter *m_painter = nullptr;
    double m_scale = 1;
    int m_itemLimit = -1;
    QFont m_body;
    QFont m_bold;
    QFont m_small;
    QFont m_heading;
    QFont m_title;
    double m_gap = 0;
    double m_labelWidth = 0;
    double m_valueWidth = 0;
};

} // namespace

bool paintReport(QPagedPaintDevice &device, const TankReport &report)
{
    const double pixelsPerPoint = device.logicalDpiY() / 72.0;
    // The device paints inside its own margins: the page's come on top of
    // them only as far as they are wider.
    const QMarginsF own = device.pageLayout().margins(QPageLayout::Point);
    const auto inset = [&](double margin) { return std::max(0.0, MarginPt - margin) * pixelsPerPoint; };
    const QRectF area = QRectF(0, 0, device.width(), device.height())
                            .adjusted(inset(own.left()), inset(own.top()), -inset(own.right()), -inset(own.bottom()));

    PageLayout layout(device, report, area, pixelsPerPoint);
    // The largest type at which everything fits; then lists cut shorter
    // and shorter, the longest first, at the smallest type.
    double scale = 1;
    int itemLimit = -1;
    while (!layout.run(nullptr, scale, itemLimit)) {
        if (scale > SmallestScale + 1e-9) {
            scale = std::max(SmallestScale, scale - 0.05);
            continue;
        }
        qsizetype longest = 0;
        for (const ReportSection &section : report.sections)
            longest = std::max(longest, section.items.size());
        if (itemLimit < 0)
            itemLimit = int(longest);
        if (itemLimit <= 1)
            break; // nothing more to cut: the page holds what it can
        itemLimit = std::max(1, itemLimit - 3);
    }

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(0, 0, device.width(), device.height()), Qt::white);
    layout.run(&painter, scale, itemLimit);
    return painter.end();
}
