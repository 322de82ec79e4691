#pragma once
// The picture of the lamps window: for each lamp type, in the fixed order of
// LampTypesInOrder, a bar of the watts it would need and one of what that
// costs a month. With `referenceWatts` the bars are the floor model's and
// each watts bar carries the old rule's watts as a tick, named in a legend
// ("dawna reguła"); without them the bars are the old rule's. The chosen type stands out in the highlight colour and in
// bold. Every colour comes from the palette, so a dark desktop theme shows it
// as plainly as a light one; screen readers get the figures as its description.

#include "lighting.h"

#include <QWidget>

class QPainter;

class LampChart : public QWidget {
    Q_OBJECT
public:
    explicit LampChart(QWidget *parent = nullptr);

    // `costBasis`: which day and tariff the costs are for, where they are
    // not the old hours at one price, said after the figures; `costTitle`
    // then names them over the cost bars.
    void setBars(const QList<LampTypeFigures> &bars, int chosenType, QChar decimalSeparator,
                 const QString &costBasis = {}, const QString &costTitle = {},
                 const QList<double> &referenceWatts = {});
    void clear();

    const QList<LampTypeFigures> &bars() const { return m_bars; }
    int chosenType() const { return m_chosenType; }
    const QString &costBasis() const { return m_costBasis; }
    // The old rule's watts, bar by bar; empty when the bars are the old rule's.
    const QList<double> &referenceWatts() const { return m_reference; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Group {
        QString title;
        QList<long double> values;
        int decimals = 0;
        QList<long double> reference; // a tick on each bar, where not empty
    };
    void drawGroup(QPainter &painter, const QRect &area, const Group &group) const;
    void drawTick(QPainter &painter, int x, int top, int height, const QColor &ink) const;
    void describe();

    QList<LampTypeFigures> m_bars;
    int m_chosenType = -1;
    QChar m_separator = u',';
    QString m_costBasis;
    QString m_costTitle;
    QList<double> m_reference;
};
