#pragma once
// The floor of the tank seen from above, coloured by the PAR that reaches
// each cell (a legend in µmol/m²/s below it), the user's lamps drawn over it
// and the cells below the plants' need hatched, so that the map reads
// without colour too. Axes in cm run along the length (from the left end)
// and across the width (from the front glass, "przód", to the back, "tył");
// the need is marked on the colour bar. The pointer, or the arrow keys once
// it has the focus, name the value of a cell: in a hint, in the readout
// (readoutChanged) and for screen readers in the map's accessible
// description. The scale may be held while settings change, so that colours
// compare; a plant's cells at its need may be outlined. The whole map is also there for tools: the
// properties "columns", "rows" and "ppfd" (row-major, µmol/m²/s).

#include "floor_figures.h"

#include <QVariantList>
#include <QWidget>

#include <vector>

class QPainter;

class FloorMap : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int columns READ columns)
    Q_PROPERTY(int rows READ rows)
    Q_PROPERTY(QVariantList ppfd READ ppfdValues)
public:
    explicit FloorMap(QWidget *parent = nullptr);

    void setFigures(const FloorFigures &figures, QChar decimalSeparator);
    void clear();

    // The figures drawn: the floor on show, a waveband's or a preview's.
    const FloorFigures &figures() const { return m_figures; }
    int columns() const { return m_figures.map.columns; }
    int rows() const { return m_figures.map.rows; }
    QVariantList ppfdValues() const;
    // The cell the keyboard cursor is on (column, row); (-1, -1) for none.
    QPoint cursorCell() const { return m_cursor; }
    // What is said of a cell: where it lies and its value.
    QString cellText(int column, int row) const;

    // "x 35 cm, y 12 cm: 48,3 µmol/m²/s": the cell's middle, from the left
    // end and from the front glass.
    QString readoutText(int column, int row) const;
    // The colour scale kept at its top of now while held, however the
    // figures change; let go, it follows them again.
    void holdScale(bool held);
    bool scaleHeld() const { return m_heldTop > 0; }
    double scaleTop() const;
    // Cells to outline (row-major as the map's); empty for none.
    void setOutline(const std::vector<bool> &cells);
    const std::vector<bool> &outline() const { return m_outline; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The readout of the cell under the pointer or the keyboard's cursor;
    // empty when there is none.
    void readoutChanged(const QString &text);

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
    void moveCursor(QPoint cell);
    void describe();
    void showReadout(QPoint cell);
    void drawOutline(QPainter &painter) const;
    void drawAxes(QPainter &painter, const QRect &area) const;
    void leaveEvent(QEvent *event) override;

    FloorFigures m_figures;
    QChar m_decimalSeparator = u',';
    QPoint m_cursor{-1, -1};
    double m_heldTop = 0;
    std::vector<bool> m_outline;
};

// The top of the map's scale: a round number at or above the highest cell
// and the need.
double floorMapScaleTop(const FloorFigures &figures);

// The colour of a value on the map's scale from 0 to `top`: dark blue through
// teal and green to yellow, lighter as the light grows, so that it also reads
// in grey.
QColor floorMapColour(double value, double top);
