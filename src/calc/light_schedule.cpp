#include "light_schedule.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

int wrapMinute(long long minute)
{
    const long long wrapped = minute % MinutesPerDay;
    return static_cast<int>(wrapped < 0 ? wrapped + MinutesPerDay : wrapped);
}

// One stretch between two points, the last one running into the next day.
struct Segment {
    int from = 0; // minute of the day it starts
    int length = 0;
    int fromPercent = 0;
    int toPercent = 0;
};

// Every stretch of the day, from the first point on; none without points.
QList<Segment> segmentsOf(const LightSchedule &schedule)
{
    QList<Segment> segments;
    const QList<SchedulePoint> &points = schedule.points;
    const qsizetype count = points.size();
    if (count == 1) {
        segments.append({points.front().minute, MinutesPerDay, points.front().percent, points.front().percent});
        return segments;
    }
    for (qsizetype i = 0; i < count; ++i) {
        const SchedulePoint &from = points.at(i);
        const bool last = i + 1 == count;
        const SchedulePoint &to = last ? points.front() : points.at(i + 1);
        const int length = last ? to.minute + MinutesPerDay - from.minute : to.minute - from.minute;
        segments.append({from.minute, length, from.percent, to.percent});
    }
    return segments;
}

// The points of a preset in the order of the day from its start, their
// minutes not yet wrapped over midnight.
LightSchedule normalised(QList<SchedulePoint> unwrapped)
{
    // A last point a whole day after the first, at its brightness, is the first.
    if (unwrapped.size() > 1 && unwrapped.back().minute - unwrapped.front().minute >= MinutesPerDay
        && unwrapped.back().percent == unwrapped.front().percent)
        unwrapped.removeLast();
    for (SchedulePoint &point : unwrapped)
        point.minute = wrapMinute(point.minute);
    // Stable, so that the two points of a jump keep their order.
    std::stable_sort(unwrapped.begin(), unwrapped.end(),
                     [](const SchedulePoint &a, const SchedulePoint &b) { return a.minute < b.minute; });
    return {unwrapped};
}

} // namespace

QString clockText(int minute)
{
    const int wrapped = wrapMinute(minute);
    return u"%1:%2"_s.arg(wrapped / 60, 2, 10, QChar(u'0')).arg(wrapped % 60, 2, 10, QChar(u'0'));
}

QString scheduleProblem(const LightSchedule &schedule)
{
    const QList<SchedulePoint> &points = schedule.points;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const SchedulePoint &point = points.at(i);
        const qsizetype number = i + 1;
        if (point.minute < 0 || point.minute >= MinutesPerDay)
            return QCoreApplication::translate("Schedule", "Punkt %1: godzina poza zakresem 00:00–23:59.").arg(number);
        if (point.percent < 0 || point.percent > 100)
            return QCoreApplication::translate("Schedule", "Punkt %1: jasność poza zakresem 0–100%.").arg(number);
        if (i > 0 && point.minute < points.at(i - 1).minute)
            return QCoreApplication::translate("Schedule",
                    "Punkt %1 jest wcześniej niż poprzedni: punkty idą w kolejności dnia.").arg(number);
        if (i > 1 && point.minute == points.at(i - 2).minute)
            return QCoreApplication::translate("Schedule",
                    "Punkt %1: o jednej minucie mogą być najwyżej dwa punkty (skok jasności).").arg(number);
    }
    return {};
}

double brightnessAt(const LightSchedule &schedule, double minute)
{
    const QList<SchedulePoint> &points = schedule.points;
    if (points.isEmpty())
        return 0;
    if (points.size() == 1)
        return points.front().percent;
    double t = std::fmod(minute, MinutesPerDay);
    if (t < 0)
        t += MinutesPerDay;
    // The last point at or before t (after a jump), and the first after it.
    const auto after = std::upper_bound(points.begin(), points.end(), t,
                                        [](double value, const SchedulePoint &p) { return value < p.minute; });
    SchedulePoint from = after == points.begin() ? points.back() : *(after - 1);
    SchedulePoint to = after == points.end() ? points.front() : *after;
    double fromMinute = from.minute;
    double toMinute = to.minute;
    if (after == points.begin())
        fromMinute -= MinutesPerDay;
    if (after == points.end())
        toMinute += MinutesPerDay;
    if (toMinute <= fromMinute)
        return from.percent;
    return from.percent + (to.percent - from.percent) * (t - fromMinute) / (toMinute - fromMinute);
}

QString formatSchedule(const LightSchedule &schedule)
{
    QStringList parts;
    for (const SchedulePoint &point : schedule.points)
        parts.append(u"%1 %2"_s.arg(clockText(point.minute)).arg(point.percent));
    return parts.join(u';');
}

std::optional<LightSchedule> parseSchedule(const QString &text)
{
    LightSchedule schedule;
    if (text.trimmed().isEmpty())
        return schedule;
    static const QRegularExpression pointForm(u"^\\s*(\\d{2}):(\\d{2})\\s+(\\d{1,3})\\s*%?\\s*$"_s);
    for (const QString &part : text.split(u';')) {
        const QRegularExpressionMatch match = pointForm.match(part);
        if (!match.hasMatch())
            return std::nullopt;
        const int hour = match.captured(1).toInt();
        const int minute = match.captured(2).toInt();
        if (hour > 23 || minute > 59)
            return std::nullopt;
        schedule.points.append({hour * 60 + minute, match.captured(3).toInt()});
    }
    if (!isValidSchedule(schedule))
        return std::nullopt;
    return schedule;
}

LightSchedule shiftSchedule(const LightSchedule &schedule, int minutes)
{
    QList<SchedulePoint> points = schedule.points;
    for (SchedulePoint &point : points)
        point.minute = wrapMinute(static_cast<long long>(point.minute) + minutes);
    // The points were in the order of the day: the shifted ones are that
    // order turned round, with the two points of a jump still in theirs.
    std::stable_sort(points.begin(), points.end(),
                     [](const SchedulePoint &a, const SchedulePoint &b) { return a.minute < b.minute; });
    return {points};
}

MinuteLight minuteLightOf(const LightSchedule &schedule)
{
    MinuteLight light;
    for (int minute = 0; minute < MinutesPerDay; ++minute) {
        const double percent = brightnessAt(schedule, minute + 0.5);
        light.fullLight[static_cast<std::size_t>(minute)] = percent / 100;
        light.on[static_cast<std::size_t>(minute)] = percent > 0;
    }
    return light;
}

int scheduleStart(const LightSchedule &schedule)
{
    if (schedule.points.isEmpty())
        return 0;
    int lowest = 100;
    for (const SchedulePoint &point : schedule.points)
        lowest = std::min(lowest, point.percent);
    // A minute is at the lowest brightness only when both ends of its
    // stretch are, so the middle of each minute tells.
    std::array<bool, MinutesPerDay> low{};
    int lowCount = 0;
    for (int minute = 0; minute < MinutesPerDay; ++minute) {
        low[static_cast<std::size_t>(minute)] = brightnessAt(schedule, minute + 0.5) == lowest;
        lowCount += low[static_cast<std::size_t>(minute)] ? 1 : 0;
    }
    if (lowCount == MinutesPerDay)
        return 0;
    if (lowCount == 0) {
        for (const SchedulePoint &point : schedule.points) {
            if (point.percent == lowest)
                return point.minute;
        }
    }
    // The longest run of low minutes, over midnight too; the light begins
    // after it. Start the walk just after a minute that is not low.
    int first = 0;
    while (low[static_cast<std::size_t>(first)])
        ++first;
    int bestLength = -1;
    int bestEnd = 0;
    int run = 0;
    for (int step = 1; step <= MinutesPerDay; ++step) {
        const int minute = (first + step) % MinutesPerDay;
        if (low[static_cast<std::size_t>(minute)]) {
            ++run;
            continue;
        }
        if (run > bestLength) {
            bestLength = run;
            bestEnd = minute;
        }
        run = 0;
    }
    return bestEnd;
}

ScheduleIntegrals scheduleIntegrals(const LightSchedule &schedule)
{
    ScheduleIntegrals integrals;
    const QList<Segment> segments = segmentsOf(schedule);
    if (segments.isEmpty()) {
        integrals.peakHours = 24;
        return integrals;
    }
    for (const SchedulePoint &point : schedule.points)
        integrals.peakPercent = std::max(integrals.peakPercent, point.percent);
    // In whole units (twice the per cent, times minutes), so that whole hours
    // come out exact.
    long long doubledPercentMinutes = 0;
    long long onMinutes = 0;
    long long peakMinutes = 0;
    for (const Segment &segment : segments) {
        doubledPercentMinutes += static_cast<long long>(segment.fromPercent + segment.toPercent) * segment.length;
        if (segment.fromPercent > 0 || segment.toPercent > 0)
            onMinutes += segment.length;
        if (segment.fromPercent == integrals.peakPercent && segment.toPercent == integrals.peakPercent)
            peakMinutes += segment.length;
    }
    integrals.fullLightHours = static_cast<double>(doubledPercentMinutes) / 12000;
    integrals.onHours = static_cast<double>(onMinutes) / 60;
    integrals.peakHours = static_cast<double>(peakMinutes) / 60;
    return integrals;
}

QString presetName(SchedulePreset preset)
{
    switch (preset) {
    case SchedulePreset::Constant: return QCoreApplication::translate("Schedule", "stałe");
    case SchedulePreset::DawnDusk: return QCoreApplication::translate("Schedule", "świt i zmierzch");
    case SchedulePreset::Siesta: return QCoreApplication::translate("Schedule", "sjesta");
    case SchedulePreset::Moon: return QCoreApplication::translate("Schedule", "księżyc");
    }
    return {};
}

QString presetProblem(SchedulePreset preset, const DayShape &shape)
{
    if (shape.startMinute < 0 || shape.startMinute >= MinutesPerDay)
        return QCoreApplication::translate("Schedule", "Początek musi być między 00:00 a 23:59.");
    if (shape.hours < 1 || shape.hours > 24)
        return QCoreApplication::translate("Schedule", "Godzin świecenia musi być od 1 do 24.");
    if (preset == SchedulePreset::Constant)
        return {};
    // The light each pair of ramps bounds: the whole day, or a half beside a siesta.
    const int lit = preset == SchedulePreset::Siesta ? 30 * (shape.hours - shape.siestaHours) : 60 * shape.hours;
    if (preset == SchedulePreset::Siesta && (shape.siestaHours < 1 || shape.siestaHours >= shape.hours))
        return QCoreApplication::translate("Schedule",
                "Sjesta musi trwać co najmniej godzinę i krócej niż czas świecenia.");
    if (shape.rampMinutes < 0 || 2 * shape.rampMinutes > lit)
        return QCoreApplication::translate("Schedule",
                "Rampa świtu i zmierzchu nie może trwać dłużej niż połowa światła, które otacza.");
    if (preset == SchedulePreset::Moon) {
        if (shape.moonPercent < 1 || shape.moonPercent > 20)
            return QCoreApplication::translate("Schedule", "Jasność księżyca musi być od 1 do 20%.");
        if (shape.moonHours < 0 || shape.hours + shape.moonHours >= 24)
            return QCoreApplication::translate("Schedule",
                    "Księżyc potrzebuje nocy: godziny świecenia i księżyca razem muszą być krótsze niż doba.");
    }
    return {};
}

LightSchedule presetSchedule(SchedulePreset preset, const DayShape &shape)
{
    if (!presetProblem(preset, shape).isEmpty())
        return {};
    const int start = shape.startMinute;
    const int end = start + 60 * shape.hours;
    const int ramp = shape.rampMinutes;
    switch (preset) {
    case SchedulePreset::Constant:
        if (shape.hours == 24)
            return {{{start, 100}}};
        return normalised({{start, 0}, {start, 100}, {end, 100}, {end, 0}});
    case SchedulePreset::DawnDusk:
        return normalised({{start, 0}, {start + ramp, 100}, {end - ramp, 100}, {end, 0}});
    case SchedulePreset::Siesta: {
        const int dusk = start + 30 * (shape.hours - shape.siestaHours);
        const int dawn = dusk + 60 * shape.siestaHours;
        return normalised({{start, 0}, {start + ramp, 100}, {dusk - ramp, 100}, {dusk, 0},
                           {dawn, 0}, {dawn + ramp, 100}, {end - ramp, 100}, {end, 0}});
    }
    case SchedulePreset::Moon: {
        const int moon = shape.moonPercent;
        if (shape.moonHours == 0)
            return normalised({{start, moon}, {start + ramp, 100}, {end - ramp, 100}, {end, moon}});
        const int moonSet = end + 60 * shape.moonHours;
        return normalised({{start, 0}, {start + ramp, 100}, {end - ramp, 100}, {end, moon},
                           {moonSet, moon}, {moonSet, 0}});
    }
    }
    return {};
}

ScheduleFloorLight scheduleFloorLight(const FloorLightParts &parts, double dimmerPercent,
                                      const LightSchedule &schedule, double needPpfd)
{
    ScheduleFloorLight light;
    if (parts.fixed.isEmpty())
        return light;
    light.available = true;
    light.integrals = scheduleIntegrals(schedule);
    const ScheduleIntegrals &day = light.integrals;
    if (!(day.onHours > 0)) {
        light.steadyMap = combineFloorLight(parts, 0);
        std::fill(light.steadyMap.ppfd.begin(), light.steadyMap.ppfd.end(), 0.0);
        light.steadyMap.centrePpfd = 0;
        light.share = needPpfd > 0 ? 0 : 1;
        return light;
    }
    // The light adds up: over the hours on, the lamps that cannot be dimmed
    // give their full light and the LED lamps the mean brightness of those
    // hours, times the dimmer. A ratio of exactly 1 (lamps at full light
    // whenever on) leaves the dimmer's own map as it is.
    const double meanBrightness = day.fullLightHours / day.onHours;
    light.steadyMap = combineFloorLight(parts, dimmerPercent * meanBrightness);
    const FloorLightSummary summary = summariseFloorLight(light.steadyMap);
    light.dli = dailyLightIntegral(summary.mean, day.onHours);
    // A cell has enough when its dose over the day reaches the need over the
    // hours at the schedule's peak: the hours of light the plants' need was
    // written for. A day that never holds its peak counts its hours at full
    // light equivalent instead.
    const double needHours = day.peakHours > 0 ? day.peakHours : day.fullLightHours;
    light.share = summary.shareAtOrAbove(needPpfd * (needHours / day.onHours));
    return light;
}

LampLoad userLampsLoad(const LightingSettings &settings)
{
    LampLoad load;
    // The LED lamps at the dimmer, as userLampsCostOf takes them: the
    // schedule's brightness multiplies it, and "Moc i koszt Twoich lamp"
    // stays one figure whichever of the two prices it.
    const double dimmed = std::clamp(settings.dimmerPercent, 1, 100) / 100.0;
    for (const UserLamp &lamp : settings.lamps) {
        if (!isUsableLamp(lamp))
            continue;
        const double watts = lamp.lampType == LedLamps ? userLampWatts(lamp, settings.ledEfficacy) * dimmed
                                                       : userLampWatts(lamp, settings.ledEfficacy);
        load.watts += watts;
        if (lamp.lampType == LedLamps)
            load.ledWatts += watts;
    }
    return load;
}

LampLoad lampTypeLoad(LampType lampType, double watts)
{
    return {watts, lampType == LedLamps ? watts : 0};
}

double dailyEnergyKwh(const LampLoad &load, const ScheduleIntegrals &integrals)
{
    const double otherWatts = load.watts - load.ledWatts;
    if (integrals.fullLightHours == integrals.onHours || load.ledWatts <= 0)
        return load.watts * integrals.onHours / 1000;
    if (otherWatts <= 0)
        return load.watts * integrals.fullLightHours / 1000;
    return (load.ledWatts * integrals.fullLightHours + otherWatts * integrals.onHours) / 1000;
}

long double nominalCost(const LampLoad &load, const ScheduleIntegrals &integrals, long double pricePerKwh, int days)
{
    const double otherWatts = load.watts - load.ledWatts;
    // One kind of lamp, or all lamps at full light whenever on: the old
    // formula with these hours, factor by factor.
    if (integrals.fullLightHours == integrals.onHours || load.ledWatts <= 0)
        return pricePerKwh * load.watts * integrals.onHours * days / 1000;
    if (otherWatts <= 0)
        return pricePerKwh * load.watts * integrals.fullLightHours * days / 1000;
    return pricePerKwh * (load.ledWatts * integrals.fullLightHours + otherWatts * integrals.onHours) * days / 1000;
}

QString undimmableLampsNote()
{
    return QCoreApplication::translate("Schedule",
            "Lampy inne niż LED świecą pełną mocą przy każdej jasności powyżej 0% i gasną przy 0%.");
}
