#pragma once
// The floor page of "Lampy i koszty" (PanelDno): the map of the PAR at the
// floor (floor_map.h) with the figures the floor model gives beside it (mean,
// coverage, the dimmer that would do, the daily light), the floor's verdict,
// the CO₂ warning and the choice of the waveband the map shows. It draws
// from the tank session and redraws when the session says changed(); the
// lamps window only places it and takes its controls into its Tab order.

#include <QFrame>

class FloorMap;
class QComboBox;
class QLabel;
class QLineEdit;
class TankSession;

class FloorPage : public QFrame {
    Q_OBJECT
public:
    FloorPage(TankSession &session, QChar decimalSeparator, QWidget *parent = nullptr);

    // The page's controls in the order Tab takes them.
    QList<QWidget *> controls() const;
    FloorMap *map() const { return m_panelMapa; }

private:
    void refresh();

    TankSession &m_session;
    QChar m_decimalSeparator;
    FloorMap *m_panelMapa = nullptr;
    QLineEdit *m_eParDna = nullptr;
    QLineEdit *m_ePokrycieDna = nullptr;
    QLineEdit *m_eSciemniaczRada = nullptr;
    QLineEdit *m_eDLI = nullptr;
    QLabel *m_labWerdyktDna = nullptr;
    QLabel *m_labCO2Uwaga = nullptr;
    QComboBox *m_cbPasmo = nullptr;
};
