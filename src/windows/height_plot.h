#pragma once
// The floor against the lamps' height (PanelWysokosc): the mean PAR at the
// floor (a solid line, its scale in µmol/m²/s at the left) and its evenness, the lowest
// cell over the mean (dashed, 0–100 % at the right), for the keeper's lamps
// from 0 to 50 cm above the water (floor_advice.h's heightCurve). The main
// window's height is marked with a solid upright, a height being previewed
// with a dotted one. Screen readers get the points in its description.

#include "floor_advice.h"

#include <QWidget>

#include <vector>

class HeightPlot : public QWidget {
    Q_OBJECT
public:
    explicit HeightPlot(QWidget *parent = nullptr);

    // `currentCm` the main window's height, `previewCm` the one previewed
    // (the same when none).
    void setCurve(const std::vector<HeightPoint> &curve, int currentCm, int previewCm, QChar decimalSeparator);
    const std::vector<HeightPoint> &curve() const { return m_curve; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<HeightPoint> m_curve;
    int m_currentCm = 0;
    int m_previewCm = 0;
    QChar m_decimalSeparator = u',';
};
