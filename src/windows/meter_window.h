#pragma once
// "Pomiary" (Form10): the keeper's own PAR meter. Readings go into a table —
// where on the floor (x along the length, y from the front, in cm), or at
// which depth under that point, the value in µmol/m²/s, whether the sensor
// was in water and whether it corrects for that itself — and are kept with
// the tank (the session's meter, written into a kept tank's file). Beside
// each reading stands the model's value for the tank as it is. "Dopasuj"
// fits the wall factor, the water's clarity and, if asked, a scale on the
// lamps' flux (floor_calibration.h) and shows the fit; "Zastosuj" puts the
// fitted values into the tank's settings through the session. Readings that
// cannot carry a fit get the fit's own message, and nothing is applied.

#include "floor_calibration.h"
#include "tank_meter.h"

#include <QWidget>

#include <optional>

class TankSession;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QToolButton;

class MeterWindow : public QWidget {
    Q_OBJECT
public:
    MeterWindow(TankSession &session, QChar decimalSeparator, QWidget *owner = nullptr);

    void showWindow();

    // Handlers, each run under the guard by its control.
    void sbDodajPomiarClick();
    void sbUsunPomiarClick();
    void sbDopasujClick();
    void sbZastosujClick();

    // The last fit, while the readings and the tank are those it was made for.
    const std::optional<CalibrationResult> &fit() const { return m_fit; }

private:
    void refresh();
    void showReadings();
    // The table's readings into the session; a cell that cannot be read is
    // marked and the reading left out.
    void takeReadings();
    void showModel();
    void showFit();

    TankSession &m_session;
    QChar m_decimalSeparator;
    bool m_filling = false;
    bool m_placed = false;
    // The meter the table shows, and the table's row of each of its
    // readings: rows still being typed sit between them and are left as
    // they are while the session follows the table.
    TankMeter m_shownMeter;
    std::vector<int> m_rowOfReading;
    std::optional<CalibrationResult> m_fit;
    // What the fit was made for: applying it to anything else would be wrong.
    TankMeter m_fitMeter;
    LightingSettings m_fitLighting;

    QTableWidget *m_gridPomiary = nullptr;
    QToolButton *m_sbDodajPomiar = nullptr;
    QToolButton *m_sbUsunPomiar = nullptr;
    QLineEdit *m_eZanurzenie = nullptr;
    QComboBox *m_cbStrumien = nullptr;
    QToolButton *m_sbDopasuj = nullptr;
    QToolButton *m_sbZastosuj = nullptr;
    QLabel *m_labWynik = nullptr;
    QLabel *m_labStanPomiarow = nullptr;
    QToolButton *m_sbPowrot = nullptr;
};
