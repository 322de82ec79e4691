#pragma once
// The day of light and what it costs, for a tank whose lamps run on a
// schedule or whose light is priced by a zoned or hourly tariff: the daily
// light at the floor, kWh and złoty a day, month and year with the year split
// by zone, the same for each lamp type of the comparison, and the start of
// the day that costs least. Worked out by the session with the other figures.
//
// With the schedule off the day is "Godziny świecenia" at full light from
// DefaultDayStart; with the schedule off and G11 nothing here is worked out
// and every figure of the windows stays what it always was.

#include "floor_figures.h"
#include "light_schedule.h"
#include "lighting.h"
#include "tariff.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Where the old hours start when they stand for a day under a zoned tariff.
inline constexpr int DefaultDayStart = 10 * 60;

struct LampTypeDayCost {
    LampType lampType = FluorescentTubes;
    double watts = 0;
    CostFigures cost;
};

// The watts the day prices for the tank's need: what "Ilość watów" and the
// chart show, so the day's figures never tell another need. The floor
// model's for 90 % of the floor where it sized the calculation's type (and,
// for `types`, every type, as the chart's bars do), else the old rule's.
struct NeededWatts {
    bool fromModel = false;
    double watts = 0;              // the calculation's lamp type
    QList<LampTypeFigures> types;  // each type of the chart, costs unused
};
// The old rule's, from the calculation alone.
NeededWatts oldRuleNeededWatts(const LightingFigures &lighting);

struct DayFigures {
    bool shown = false;     // the schedule on, or a tariff other than G11
    bool scheduleOn = false; // the keeper's schedule, not the old hours from DefaultDayStart
    LightSchedule schedule;  // the day the figures are for
    Tariff tariff;          // the keeper's, G11 at "Cena energii"
    QDate from;             // the first day of the year priced
    QString tariffProblem;  // why no cost could be worked out (hourly prices missing)
    ScheduleIntegrals integrals;
    ScheduleFloorLight floor; // available with the floor's figures
    // The keeper's lamps, or without them the chosen type's needed watts.
    bool ownLamps = false;
    bool neededFromModel = false; // the needed watts are the floor model's
    double neededWatts = 0;
    LampLoad load;
    bool costed = false; // an empty tariffProblem and a load above 0
    CostFigures cost;
    StartAdvice advice;
    // Each lamp type of the chart at the watts it needs (the chart's bars),
    // priced by the same day and tariff; `needed` is the chosen type's at
    // "Ilość watów", whether or not the keeper's lamps are what `cost` prices.
    QList<LampTypeDayCost> types;
    std::optional<CostFigures> needed;
};

// The schedule the settings run: their own when on, else the old hours.
LightSchedule effectiveSchedule(const LightingSettings &settings);
// The tariff the settings price with: G11 takes "Cena energii".
Tariff effectiveTariff(const LightingSettings &settings);
// Whether the day's figures are worked out at all.
bool dayFiguresShown(const LightingSettings &settings);

// `needed` defaults to the old rule's watts.
DayFigures dayFiguresOf(const LightingSettings &settings, const LightingFigures &lighting,
                        const FloorFigures &floor, const QDate &from,
                        const std::optional<NeededWatts> &needed = std::nullopt);

// The figures as lines for the window, the report and the clipboard:
// "Harmonogram: 09:00 0; 09:30 100; …", "Taryfa: G12", "DLI przy dnie: …",
// "Energia: …", "Koszt rocznie: …", one per zone, then each lamp type and the
// advice. None when not shown.
QStringList dayFigureLines(const DayFigures &figures, QChar decimalSeparator);

// What `watts` of a lamp type cost by the day's schedule and tariff, from that
// type's own figures: the cost of a type is in proportion to its watts, so
// other watts of it (the floor model's for one lamp) need no year priced
// again. None where the day has no price for the type.
std::optional<CostFigures> typeCostAt(const DayFigures &day, LampType lampType, double watts);

// The costs "Lampy i koszty" shows, and the report and the clipboard with it:
// the needed watts a month and a year, the keeper's lamps, the chart's bars.
// With the day's figures shown they are the day's under its tariff, and
// `basis` says which hours and tariff; otherwise the old hours at one price,
// every text as it always was, and `basis` empty.
struct LampsCostTexts {
    QString monthlyCost;
    QString yearlyCost;
    QString lampsCost; // "60 W – 19,80 zł miesięcznie, 240,90 zł rocznie"; empty without lamps
    QList<LampTypeFigures> bars;
    QString basis;
    QString chartCostTitle; // "Koszt miesięczny (zł): harmonogram, G12"; empty for the old one
};
LampsCostTexts lampsCostTextsOf(const LightingFigures &lighting, const DayFigures &day,
                                const LightingSettings &settings, QChar decimalSeparator);
