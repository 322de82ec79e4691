#pragma once
// The window "Harmonogram i taryfa", opened from "Lampy i koszty": the day as
// the lamps' controller runs it (a table of points, presets that fill it, its
// curve over 24 hours) and the tariff that prices it (zones with their prices
// and hours, or a seller's hourly prices), with what the day gives at the
// floor and what it costs by zone and by year. A window of its own rather
// than another panel: "Lampy i koszty" already fills a screen of 1024 × 600.
//
// Like "Lampy i koszty", it writes the settings into the tank session, which
// keeps them in the settings file and works every figure out again; it shows
// the session's figures and never works one out itself.

#include "light_day.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTableWidget;
class QToolButton;
class ScheduleCurve;
class TankSession;
struct LightingSettings;

class ScheduleWindow : public QWidget {
    Q_OBJECT
public:
    ScheduleWindow(TankSession &session, QWidget *owner);

    void showWindow();

    // Handlers, each run under the guard by its control.
    void cbHarmonogramChange();
    void listHarmonogramEdited();
    void sbDodajPunktClick();
    void sbUsunPunktClick();
    void cbWzorChange();
    void sbWzorClick();
    void cbTaryfaChange();
    void eCenaStrefyExit(int zone);
    void eStrefyExit(int table);
    void cbCzasZimowyChange();
    void sbCenyGodzinoweClick();
    // The file of hourly prices at `path`: read whole, or refused with its
    // message and nothing changed.
    void loadHourlyPricesFrom(const QString &path);

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void build();
    // Keeps where the window stands in the settings file, for the next opening.
    void rememberPlace();
    void setUpKeyboard();
    void showSettings();
    void refresh();
    void commit(const LightingSettings &settings);
    void say(const QString &message);

    TankSession *m_session = nullptr;
    QChar m_decimalSeparator;
    bool m_showing = false;
    bool m_measured = false;
    QWidget *m_page = nullptr;

    QComboBox *m_cbHarmonogram = nullptr;
    QTableWidget *m_listHarmonogram = nullptr;
    QToolButton *m_sbDodajPunkt = nullptr;
    QToolButton *m_sbUsunPunkt = nullptr;
    QComboBox *m_cbWzor = nullptr;
    QLineEdit *m_eStart = nullptr;
    QLineEdit *m_eGodzinyWzoru = nullptr;
    QLineEdit *m_eRampy = nullptr;
    QLineEdit *m_eSjesta = nullptr;
    QLineEdit *m_eKsiezyc = nullptr;
    QLineEdit *m_eKsiezycGodziny = nullptr;
    QToolButton *m_sbWzor = nullptr;
    ScheduleCurve *m_panelKrzywa = nullptr;
    QLabel *m_labNieLED = nullptr;
    QComboBox *m_cbTaryfa = nullptr;
    QLabel *m_labCenaStrefy[MaxZones] = {};
    QLineEdit *m_eCenaStrefy[MaxZones] = {};
    QLineEdit *m_eStrefy[4] = {};
    QComboBox *m_cbCzasZimowy = nullptr;
    QToolButton *m_sbCenyGodzinowe = nullptr;
    QLabel *m_labCenyGodzinowe = nullptr;
    QListWidget *m_listWyniki = nullptr;
    QLabel *m_labStan = nullptr;
    QToolButton *m_sbZamknij = nullptr;
};
