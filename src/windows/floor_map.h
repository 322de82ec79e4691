#pragma once
// The floor of the tank seen from above, coloured by the PAR that reaches
// each cell (a legend in µmol/m²/s below it), the user's lamps drawn over it
// and the cells below the plants' need hatched, so that the map reads
// without colour too. The pointer, or the arrow keys once it has the focus,
// name the value of a cell: in a hint, and for screen readers in the map's
// accessible description. The whole map is also there for tools: the
// properties "columns", "rows" and "ppfd" (row-major, µmol/m²/s).

#include "floor_figures.h"

#include <QVariantList>
#include <QWidget>

class FloorMap : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int columns READ columns)
    Q_PROPERTY(int rows READ rows)
    Q_PROPERTY(QVariantList ppfd READ ppfdValues)
public:
    explicit FloorMap(QWidget *parent = nullptr);

    void setFigures(const FloorFigures &figures, QChar decimalSeparator);
    void clear();

    int columns() const { return m_figures.map.columns; }
    int rows() const { return m_figures.map.rows; }
    QVariantList ppfdValues() const;
    // The cell the keyboard cursor is on (column, row); (-1, -1) for none.
    QPoint cursorCell() const { return m_cursor; }
    // What is said of a cell: where it lies and its value.
    QString cellText(int column, int row) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    bool event(QEvent *event) override;

private:
    QRect mapArea() const;
    QRect legendArea() const;
    QPoint cellAt(QPoint position) const;
    QRectF cellRect(int column, int row) const;
    double scaleTop() const;
    void moveCursor(QPoint cell);
    void describe();

    FloorFigures m_figures;
    QChar m_decimalSeparator = u',';
    QPoint m_cursor{-1, -1};
};

// The top of the map's scale: a round number at or above the highest cell
// and the need.
double floorMapScaleTop(const FloorFigures &figures);

// The colour of a value on the map's scale from 0 to `top`: dark blue through
// teal and green to yellow, lighter as the light grows, so that it also reads
// in grey.
QColor floorMapColour(double value, double top);
