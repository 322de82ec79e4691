#pragma once
// "Dobór lampy": the set-ups that would light this tank, from the floor
// model (floor_advice.h): one to three LED bars of three lengths and three
// beams, and the other lamp types at their defaults. For each, the lumens and
// watts the floor's mean needs and those 90 % of the floor needs, how even
// the floor is under it, and what it costs a year at the keeper's price and
// hours. The keeper sorts them and adds the chosen one to "Twoje lampy",
// sized for 90 % of the floor.
//
// The table is worked out when its page is first shown after a change, never
// while the keeper types elsewhere (lamp_advice_cache.h).

#include "floor_advice.h"
#include "lamp_advice_cache.h"

#include <QFrame>

class QComboBox;
class QLabel;
class QTableWidget;
class QToolButton;
class TankSession;

class LampAdvisorPanel : public QFrame {
    Q_OBJECT
public:
    LampAdvisorPanel(TankSession &session, QChar decimalSeparator, QWidget *parent = nullptr);

    // The set-ups in the order shown.
    const std::vector<SetupFigures> &shownSetups() const { return m_shown; }
    // The page's controls in the order Tab takes them.
    QList<QWidget *> controls() const;

    // "Dodaj do Twoich lamp": the chosen row's lamps, sized for 90 % of the floor.
    void sbDodajZestawClick();

signals:
    void addRequested(const QList<UserLamp> &lamps);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    void showChosenRow();
    QString number(double value, int decimals) const;
    // "2520 lm (21 W)"
    QString lumensAndWatts(double lumens, double watts) const;

    TankSession &m_session;
    LampAdviceCache m_cache;
    QChar m_decimalSeparator;
    std::vector<SetupFigures> m_shown;
    QLabel *m_labUwagaDobor = nullptr;
    QLabel *m_labWybranyZestaw = nullptr;
    QTableWidget *m_gridDobor = nullptr;
    QComboBox *m_cbKolejnosc = nullptr;
    QToolButton *m_sbDodajZestaw = nullptr;
};
