#pragma once
// A day of light as the lamps' controller runs it, and what it gives and
// draws, free of any user interface.
//
//   LightSchedule (points of minute of the day and brightness, joined by
//   straight lines, over midnight too), or a DayShape through a preset
//     -> scheduleIntegrals: hours at full light equivalent, hours on, hours at the peak
//     -> scheduleFloorLight: the daily light at the floor and the share of the
//        floor whose own daily dose meets the plants' need
//     -> dailyEnergyKwh / nominalCost: what the lamps draw in a day and what
//        that costs at one price over so many days
//   formatSchedule / parseSchedule: the compact text kept in the settings and
//   in a kept tank, "07:00 0;07:30 100;19:30 100;20:00 0".
//
// The tariffs that price the day by the hour are in tariff.h.

#include "floor_light.h"
#include "light_day.h"
#include "lighting.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

// "07:05" for minute 425 of the day.
QString clockText(int minute);

// Why a schedule cannot be used, or empty when it can: a minute or a
// brightness out of range, points out of order, a minute used more than twice.
QString scheduleProblem(const LightSchedule &schedule);
inline bool isValidSchedule(const LightSchedule &schedule) { return scheduleProblem(schedule).isEmpty(); }

// The brightness at a moment of the day, in per cent; `minute` may hold a
// fraction and is taken modulo a day. At a jump, the brightness after it.
double brightnessAt(const LightSchedule &schedule, double minute);

// "HH:MM P" per point, joined by ";"; parseSchedule reads exactly that back
// (spaces around the parts and a "%" after the brightness are allowed) and
// gives nothing for a text that is no valid schedule. An empty text is the
// schedule with no points.
QString formatSchedule(const LightSchedule &schedule);
std::optional<LightSchedule> parseSchedule(const QString &text);

// The same shape run `minutes` later (earlier when negative), over midnight.
LightSchedule shiftSchedule(const LightSchedule &schedule, int minutes);

// Each minute of the day from 00:00: the brightness at its middle over 100
// (the minute's full-light share: exact, as the lines run straight between
// whole minutes) and whether the lamps are on in it.
struct MinuteLight {
    std::array<double, MinutesPerDay> fullLight{};
    std::array<bool, MinutesPerDay> on{};
};
MinuteLight minuteLightOf(const LightSchedule &schedule);

// Where the day's light begins: the end of the longest stretch at the
// schedule's lowest brightness (0 when the brightness never changes).
int scheduleStart(const LightSchedule &schedule);

// What the controller gives over one day.
struct ScheduleIntegrals {
    double fullLightHours = 0; // ∫ brightness/100 dt: the hours at full light equivalent
    double onHours = 0;        // the hours with brightness above 0
    int peakPercent = 0;       // the highest brightness of the day
    double peakHours = 0;      // the hours at that brightness
};
ScheduleIntegrals scheduleIntegrals(const LightSchedule &schedule);

// The presets. Each fills a schedule from a start time and the hours from
// the first light to the last; `DayShape` holds what each one takes.
enum class SchedulePreset {
    Constant, // "stałe": full light from the start for the hours, jumps on and off
    DawnDusk, // "świt i zmierzch": ramps of rampMinutes inside the hours, up from 0 and down to 0
    Siesta,   // "sjesta": as DawnDusk, with siestaHours dark in the middle of the hours
    Moon,     // "księżyc": as DawnDusk, the dusk ramp ending at moonPercent, held for moonHours
};
inline constexpr int PresetCount = 4;

struct DayShape {
    int startMinute = 10 * 60;
    int hours = 12;         // 1 to 24, from the first light to the end of the dusk ramp
    int rampMinutes = 30;   // 0: jumps
    int siestaHours = 2;    // dark in the middle; with ramps on both sides of it
    int moonPercent = 5;    // 1 to 20
    int moonHours = 2;      // after the day; 0: the whole night until the next dawn
    bool operator==(const DayShape &) const = default;
};

QString presetName(SchedulePreset preset);
// Why the shape does not fit the preset (ramps longer than the light they
// bound, a siesta as long as the day, a moon with no night), or empty.
QString presetProblem(SchedulePreset preset, const DayShape &shape);
// The preset's points; the schedule with no points when presetProblem is not empty.
LightSchedule presetSchedule(SchedulePreset preset, const DayShape &shape);

// The daily light at the floor under a schedule. The LED lamps (the
// dimmable part) follow the brightness times the dimmer; the others are on
// at full light whenever the brightness is above 0.
struct ScheduleFloorLight {
    bool available = false; // a floor map to work on
    ScheduleIntegrals integrals;
    double dli = 0;   // mol/m²/day, the floor's mean
    // Of the floor whose own daily dose reaches need × the hours at the peak
    // (at full light equivalent for a day that never holds its peak), 0 to 1.
    double share = 0;
    // The day's dose as a steady PAR over the hours on: dose / (onHours · 0.0036).
    FloorLightMap steadyMap;
};
ScheduleFloorLight scheduleFloorLight(const FloorLightParts &parts, double dimmerPercent,
                                      const LightSchedule &schedule, double needPpfd);

// What the lamps draw from the socket at full light: all of them, and the
// part of it that the LED lamps draw (which follows the brightness).
struct LampLoad {
    double watts = 0;
    double ledWatts = 0;
};
// The keeper's usable lamps, their watts summed as "Twoje lampy" sums them,
// the LED lamps' at the dimmer.
LampLoad userLampsLoad(const LightingSettings &settings);
// What one lamp type of the chart needs: all of it LED, or none.
LampLoad lampTypeLoad(LampType lampType, double watts);
double dailyEnergyKwh(const LampLoad &load, const ScheduleIntegrals &integrals);
// The cost of `days` such days at one price: price × watts × hours × days / 1000,
// in the order the main window's monthly cost has always been computed, so
// that a constant schedule of its hours gives its figures to the last bit.
long double nominalCost(const LampLoad &load, const ScheduleIntegrals &integrals, long double pricePerKwh, int days);

// The line beside lamps that cannot be dimmed.
QString undimmableLampsNote();
