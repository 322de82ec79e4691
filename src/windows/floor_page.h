#pragma once
// The floor page of "Lampy i koszty" (PanelDno): the map of the PAR at the
// floor (floor_map.h) with the readout of the cell the pointer or the
// keyboard is on, and under it one of two parts, switched by "Suwaki": the
// figures the floor model gives (mean, coverage, the dimmer
// that would do, the daily light), the floor's verdict, the CO₂ warning and
// the waveband the map shows; or the live controls and what hangs on them:
// the LED dimmer and the lamps' height as sliders that redraw the map while
// they move, the colour scale held, the grid saved as CSV, each chosen
// plant's share of the floor (one chosen is outlined on the map) and the
// floor against the height (height_plot.h) with its one line of advice.
//
// It draws from the tank session and redraws when the session says
// changed(). The dimmer is the keeper's setting: the page asks the window to
// write it into the session (dimmerChosen). The height is the main window's
// input, which "Wylicz" takes from there: the slider previews the floor at
// another height (TankSession::floorAtHeight) without changing it. The lamps
// window only places the page and takes its controls into its Tab order.

#include "floor_advice.h"

#include <QFrame>

#include <vector>

class FloorMap;
class HeightPlot;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QSlider;
class QStackedWidget;
class QTimer;
class QToolButton;
class TankSession;

class FloorPage : public QFrame {
    Q_OBJECT
public:
    FloorPage(TankSession &session, QChar decimalSeparator, QWidget *parent = nullptr);

    // The page's controls in the order Tab takes them.
    QList<QWidget *> controls() const;
    FloorMap *map() const { return m_panelMapa; }
    // The plants as listed, against the map on show.
    const std::vector<PlantOnFloor> &plants() const { return m_plants; }
    // Whether the height plot waits to be made again after a change.
    bool heightCurvePending() const { return m_curveStale; }

    // "Zapisz siatkę CSV…": the map on show, to a file the keeper names.
    void sbZapiszCSVClick();

signals:
    // The dimmer slider moved to `percent`; `final` once it rests (let go,
    // or moved by a key), when the setting is worth keeping in the file.
    void dimmerChosen(int percent, bool final);
    // A line for the window's status line.
    void status(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    void showLowerPart(bool controlsPart);
    void dimmerMoved();
    void showPlantOutline();
    void refreshHeightPlot();
    bool previewing() const;

    TankSession &m_session;
    QChar m_decimalSeparator;
    FloorMap *m_panelMapa = nullptr;
    QLabel *m_labOdczyt = nullptr;
    QToolButton *m_sbDnoSuwaki = nullptr;
    QStackedWidget *m_lower = nullptr;
    QLineEdit *m_eParDna = nullptr;
    QLineEdit *m_ePokrycieDna = nullptr;
    QLineEdit *m_eSciemniaczRada = nullptr;
    QLineEdit *m_eDLI = nullptr;
    QLabel *m_labWerdyktDna = nullptr;
    QLabel *m_labCO2Uwaga = nullptr;
    QComboBox *m_cbPasmo = nullptr;
    QSlider *m_slSciemniacz = nullptr;
    QLabel *m_labSciemniaczWartosc = nullptr;
    QSlider *m_slWysokosc = nullptr;
    QLabel *m_labWysokoscWartosc = nullptr;
    QCheckBox *m_cbStalaSkala = nullptr;
    QToolButton *m_sbZapiszCSV = nullptr;
    QListWidget *m_listRosliny = nullptr;
    HeightPlot *m_panelWysokosc = nullptr;
    QLabel *m_labWysokoscRada = nullptr;
    // Slider moves gathered into one redraw once the events have settled, so
    // that a drag never queues work behind the keys.
    QTimer *m_dimmerTimer = nullptr;
    QTimer *m_heightTimer = nullptr;
    QTimer *m_curveTimer = nullptr;
    // The main window's height the slider was last set to, cm.
    int m_realHeight = -1;
    std::vector<PlantOnFloor> m_plants;
    // The height curve belongs to the session's state of when it was made.
    bool m_curveStale = true;
    std::vector<HeightPoint> m_curve;
};

// Writes the grid (floor_csv.h) to `path`, only to a regular file or a new
// one, whole or not at all. Empty when written, else why not.
QString writeFloorCsv(const QString &path, const QByteArray &content);
