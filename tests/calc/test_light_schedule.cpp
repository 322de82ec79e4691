// A day of light: the schedule's integrals against their exact values and
// against a sum over the day taken here minute by minute, the daily light at
// the floor and the share of the floor that meets the need, the presets'
// points, the text kept in files, and the figures the program has always
// shown for a plain number of hours.

#include "light_demand.h"
#include "light_schedule.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Parses the row's text or ends the whole test run through qFatal, so every text handed to it must
// be one parseSchedule accepts; refused texts are checked on their own in textRefused.
LightSchedule scheduleOf(const QString &text)
{
    const std::optional<LightSchedule> schedule = parseSchedule(text);
    if (!schedule)
        qFatal("not a schedule: %s", qPrintable(text));
    return *schedule;
}

// A floor of four cells with the values given for the lamps that cannot be
// dimmed and for the LED lamps.
FloorLightParts floorOf(const std::vector<double> &fixed, const std::vector<double> &dimmable)
{
    FloorLightParts parts;
    // Both maps get the same grid of two by two cells of 0.1 m, so cell i of the fixed lamps and
    // cell i of the LED lamps cover the same spot, and each value list must hold exactly four
    // numbers.
    for (FloorLightMap *map : {&parts.fixed, &parts.dimmable}) {
        map->columns = 2;
        map->rows = 2;
        map->cellLengthM = 0.1;
        map->cellWidthM = 0.1;
    }
    parts.fixed.ppfd = fixed;
    parts.dimmable.ppfd = dimmable;
    return parts;
}

// The brightness at moment t (minutes) read from the points by hand: the
// line through the neighbours, found by walking the day as two days.
double brightnessByHand(const LightSchedule &schedule, double t)
{
    const QList<SchedulePoint> &points = schedule.points;
    // No points reads as darkness all day; one point holds its brightness all day, with nothing to
    // draw a line to.
    if (points.isEmpty())
        return 0;
    if (points.size() == 1)
        return points.front().percent;
    // Copies the points onto the day before, the day itself and the day after, shifting minutes by
    // 1440, so a moment early in the day finds its left neighbour among the previous day's last
    // points. For 07:00 0;19:00 100 and t = 3 the pair is (-300, 100) and (420, 0): 100 - 100 ×
    // 303 / 720 ≈ 57.92.
    QList<std::pair<double, double>> twoDays;
    for (int day = -1; day <= 1; ++day) {
        for (const SchedulePoint &point : points)
            twoDays.append({point.minute + 1440.0 * day, double(point.percent)});
    }
    // The half-open test m0 <= t < m1 never picks a pair at one minute, so a jump never divides by
    // zero, and a moment exactly at the jump reads the value after it from the next pair.
    for (qsizetype i = 0; i + 1 < twoDays.size(); ++i) {
        const auto [m0, b0] = twoDays.at(i);
        const auto [m1, b1] = twoDays.at(i + 1);
        if (t >= m0 && t < m1)
            return b0 + (b1 - b0) * (t - m0) / (m1 - m0);
    }
    // Reached only when t lies outside the span the three copied days cover.
    return 0;
}

} // namespace

// Registers the two types so data rows can carry them through addColumn and QFETCH.
Q_DECLARE_METATYPE(SchedulePreset)
Q_DECLARE_METATYPE(DayShape)

class TestLightSchedule : public QObject {
    Q_OBJECT

private slots:
    void integrals_data();
    void integrals();
    void floorLight_data();
    void floorLight();
    void constantScheduleGivesTodaysFigures_data();
    void constantScheduleGivesTodaysFigures();
    void presets_data();
    void presets();
    void presetsRefuseShapesThatDoNotFit();
    void textRoundTrip_data();
    void textRoundTrip();
    void textRefused_data();
    void textRefused();
    void shiftKeepsTheShape();
    void energy();
};

void TestLightSchedule::integrals_data()
{
    QTest::addColumn<QString>("text");
    // fullLightHours is the day's brightness summed as hours at 100 %, onHours the time above 0
    // and peakHours the time held at the highest brightness, as the rows below bear out.
    QTest::addColumn<double>("fullLightHours");
    QTest::addColumn<double>("onHours");
    QTest::addColumn<double>("peakHours");

    // A jump is two points at one minute: 0 then 100 at 07:00 and back at 19:00, so all three
    // figures are 12.
    QTest::newRow("constant 12 h") << u"07:00 0;07:00 100;19:00 100;19:00 0"_s << 12.0 << 12.0 << 12.0;
    // Each ramp of 30 minutes gives its trapezoid, a quarter of an hour.
    QTest::newRow("ramps are trapezoids") << u"07:00 0;07:30 100;19:30 100;20:00 0"_s << 12.5 << 13.0 << 12.0;
    // Lit from 22:00 through midnight to 06:00, eight hours, though the points are written in
    // order of minute.
    QTest::newRow("over midnight") << u"06:00 100;06:00 0;22:00 0;22:00 100"_s << 8.0 << 8.0 << 8.0;
    // Two blocks of five hours around a two-hour break give ten hours for each figure.
    QTest::newRow("a siesta takes its share") << u"08:00 0;08:00 100;13:00 100;13:00 0;15:00 0;15:00 100;20:00 100;20:00 0"_s
                                             << 10.0 << 10.0 << 10.0;
    // One point holds 50 % the whole day: 24 × 0.5 = 12 full-light hours, on for 24, and 24 at the
    // peak because 50 is the top.
    QTest::newRow("half all day") << u"12:00 50"_s << 12.0 << 24.0 << 24.0;
    // Empty text parses to no points; with one level everywhere the expected peak time is the
    // whole day while nothing counts as on.
    QTest::newRow("dark: no points") << QString() << 0.0 << 0.0 << 24.0;
    QTest::newRow("dark: points at 0") << u"07:00 0;19:00 0"_s << 0.0 << 0.0 << 24.0;
    // Up for 12 hours, then down again over the next 12: on all day but
    // at 0 for an instant, never held at its peak.
    QTest::newRow("triangle") << u"00:00 0;12:00 100"_s << 12.0 << 24.0 << 0.0;
    // Ramp up 0.25 h, plateau 9 h, ramp down from 100 to 5 over half an hour 0.5 × 1.05 / 2, and
    // two hours of moon at 5 % add 0.1: about 9.8 full-light hours over 12 hours on.
    QTest::newRow("moon after the day") << u"10:00 0;10:30 100;19:30 100;20:00 5;22:00 5;22:00 0"_s
                                        << (0.25 + 9 + 0.5 * 1.05 / 2 + 0.1) << 12.0 << 9.0;
}

void TestLightSchedule::integrals()
{
    QFETCH(QString, text);
    QFETCH(double, fullLightHours);
    QFETCH(double, onHours);
    QFETCH(double, peakHours);
    const LightSchedule schedule = scheduleOf(text);
    const ScheduleIntegrals integrals = scheduleIntegrals(schedule);
    QCOMPARE(integrals.fullLightHours, fullLightHours);
    QCOMPARE(integrals.onHours, onHours);
    QCOMPARE(integrals.peakHours, peakHours);

    // The same by a fine sum over the day, with the brightness read by hand.
    double sum = 0;
    double on = 0;
    constexpr int Steps = 20;
    for (int minute = 0; minute < MinutesPerDay; ++minute) {
        for (int step = 0; step < Steps; ++step) {
            const double b = brightnessByHand(schedule, minute + (step + 0.5) / Steps);
            sum += b / 100 / Steps / 60;
            // A level that touches 0 only at an instant never falls on a sample midpoint, which is
            // why the triangle counts as on for all 24 hours.
            on += b > 0 ? 1.0 / Steps / 60 : 0;
            // Each of the 28 800 samples also checks brightnessAt against the hand reading.
            QCOMPARE_LE(std::fabs(brightnessAt(schedule, minute + (step + 0.5) / Steps) - b), 1e-9);
        }
    }
    QCOMPARE_LE(std::fabs(sum - fullLightHours), 1e-9);
    QCOMPARE_LE(std::fabs(on - onHours), 1e-9);
}

void TestLightSchedule::floorLight_data()
{
    QTest::addColumn<QString>("text");
    // dimmer, in per cent, scales only the LED lamps; need is a level in the cells' own units,
    // turned into a daily amount below.
    QTest::addColumn<double>("dimmer");
    QTest::addColumn<double>("need");

    QTest::newRow("constant") << u"07:00 0;07:00 100;19:00 100;19:00 0"_s << 100.0 << 25.0;
    QTest::newRow("ramps, dimmed") << u"07:00 0;08:00 100;18:00 100;19:00 0"_s << 60.0 << 18.0;
    QTest::newRow("siesta") << u"08:00 0;08:30 100;12:30 100;13:00 0;15:00 0;15:30 100;19:30 100;20:00 0"_s << 100.0
                            << 30.0;
    QTest::newRow("moon") << u"10:00 0;10:30 100;19:30 100;20:00 5;22:00 5;22:00 0"_s << 80.0 << 22.0;
    // One point at 0: dark all day.
    QTest::newRow("dark") << u"07:00 0"_s << 100.0 << 10.0;
    // Up to 100 at noon and down again, touching the peak only at an instant.
    QTest::newRow("no plateau") << u"06:00 0;12:00 100;18:00 0"_s << 100.0 << 20.0;
}

void TestLightSchedule::floorLight()
{
    QFETCH(QString, text);
    QFETCH(double, dimmer);
    QFETCH(double, need);
    const std::vector<double> fixed{4, 6, 8, 10};
    const std::vector<double> dimmable{10, 20, 30, 45};
    const FloorLightParts parts = floorOf(fixed, dimmable);
    const LightSchedule schedule = scheduleOf(text);
    const ScheduleFloorLight light = scheduleFloorLight(parts, dimmer, schedule, need);
    QVERIFY(light.available);

    // Each cell's dose summed minute by minute: the fixed lamps whenever the
    // brightness is above 0, the LED lamps at the brightness times the dimmer.
    std::vector<double> dose(4, 0.0);
    // peakMinutes counts the minutes the schedule stays at its highest point; it turns the need, a
    // level, into a daily amount.
    double peakMinutes = 0;
    int peak = 0;
    for (const SchedulePoint &point : schedule.points)
        peak = std::max(peak, point.percent);
    for (int minute = 0; minute < MinutesPerDay; ++minute) {
        const double b = brightnessByHand(schedule, minute + 0.5);
        // A minute counts only when both its midpoint and a moment just after its start read the
        // peak.
        if (b == peak && brightnessByHand(schedule, minute + 0.01) == peak)
            peakMinutes += 1;
        for (std::size_t cell = 0; cell < 4; ++cell)
            dose[cell] += (b > 0 ? fixed[cell] : 0) * 60 + dimmable[cell] * b / 100 * dimmer / 100 * 60;
    }
    if (peakMinutes == 0) {
        // With no plateau the full-light time stands in for the peak time: for 06:00 0;12:00
        // 100;18:00 0 the brightness sums to 360 minutes at 100 %.
        for (int minute = 0; minute < MinutesPerDay; ++minute)
            peakMinutes += brightnessByHand(schedule, minute + 0.5) / 100;
    }
    double meanDose = 0;
    int enough = 0;
    for (const double cellDose : dose) {
        // Mean of the four doses scaled by 1e-6: in the constant row (14 + 26 + 38 + 55) / 4 × 60
        // × 720 × 1e-6 = 1.4364.
        meanDose += cellDose / 4 * 1e-6;
        // A cell meets the need when its dose reaches the need held over the whole peak time, with
        // 1e-6 slack. Constant row: 25 × 720 × 60 = 1 080 000, reached by the cells at 26, 38 and
        // 55 a second but not at 14, so share 0.75.
        enough += cellDose >= need * peakMinutes * 60 - 1e-6 ? 1 : 0;
    }
    QCOMPARE_LE(std::fabs(light.dli - meanDose), 1e-9);
    QCOMPARE(light.share, enough / 4.0);
    // The only one-point row is dark, whose daily light must be exactly 0.
    if (schedule.points.size() == 1)
        QCOMPARE(light.dli, 0.0);
}

void TestLightSchedule::constantScheduleGivesTodaysFigures_data()
{
    // start is in minutes from midnight; 1380 is 23:00, so nine hours run past midnight.
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("hours");
    QTest::newRow("12 h from 10:00") << 600 << 12;
    QTest::newRow("12 h from 07:00") << 420 << 12;
    QTest::newRow("1 h at midnight") << 0 << 1;
    QTest::newRow("9 h over midnight") << 1380 << 9;
    QTest::newRow("24 h") << 300 << 24;
}

void TestLightSchedule::constantScheduleGivesTodaysFigures()
{
    QFETCH(int, start);
    QFETCH(int, hours);
    DayShape shape;
    shape.startMinute = start;
    shape.hours = hours;
    const LightSchedule schedule = presetSchedule(SchedulePreset::Constant, shape);
    const ScheduleIntegrals integrals = scheduleIntegrals(schedule);
    QCOMPARE(integrals.fullLightHours, double(hours));
    QCOMPARE(integrals.onHours, double(hours));
    // An all-day schedule reports start 0 whatever start the shape had.
    QCOMPARE(scheduleStart(schedule), hours == 24 ? 0 : start);

    // The month and the year as the main window and "Lampy i koszty" count
    // them, to the last bit, for lamps of one kind and of both.
    for (const LampLoad load : {LampLoad{47.3, 0}, LampLoad{47.3, 47.3}, LampLoad{61.7, 20.1}}) {
        for (const long double price : {0.35L, 1.1234L}) {
            QCOMPARE(nominalCost(load, integrals, price, 30), computeMonthlyCost(load.watts, price, hours));
            QCOMPARE(nominalCost(load, integrals, price, 365), computeYearlyCost(load.watts, price, hours));
        }
        // With a constant schedule the full-light and on hours both equal the hours, so the split
        // of watts between LED and other lamps cannot change the energy: 47.3 W × 12 h / 1000 =
        // 0.5676 kWh.
        QCOMPARE(dailyEnergyKwh(load, integrals), load.watts * hours / 1000);
    }

    LightingSettings settings;
    // Each lamp is type, watts, lumens: an LED and a tube given by watts, an LED given only by
    // lumens at 0 W, and a 5000 W HQI.
    settings.lamps = {{LedLamps, 20, 0}, {FluorescentTubes, 24.5, 0}, {LedLamps, 0, 1500}, {HqiLamps, 5000, 0}};
    settings.pricePerKwh = 0.4321L;
    settings.hoursPerDay = hours;
    const LampLoad lamps = userLampsLoad(settings);
    // Only LED lamps count in ledWatts: the 20 W given plus the lumens-only lamp turned into watts
    // at DefaultLedEfficacy.
    QCOMPARE(lamps.ledWatts, 20 + 1500 / DefaultLedEfficacy);
    // The user's lamps cost as much per month and per year as the nominal cost of their load over
    // 30 and 365 days of this schedule.
    QCOMPARE(nominalCost(lamps, integrals, settings.pricePerKwh, 30), userLampsCostOf(settings).monthlyCost);
    QCOMPARE(nominalCost(lamps, integrals, settings.pricePerKwh, 365), userLampsCostOf(settings).yearlyCost);
    // Each lamp type at 73.9 W costs the same as the flat monthly figure.
    for (const LampType lampType : LampTypesInOrder) {
        QCOMPARE(nominalCost(lampTypeLoad(lampType, 73.9), integrals, 0.35L, 30),
                 computeMonthlyCost(73.9, 0.35L, hours));
    }

    // The daily light and the share are the floor figures' own.
    FloorLightInput input;
    input.lengthM = 0.6;
    input.widthM = 0.3;
    input.depthM = 0.35;
    input.lampHeightM = 0.1;
    input.lamps = {{600, 0.5, 120, 0.1, true}, {300, 0, 90, 0.2, false}};
    const FloorLightParts parts = computeFloorLightParts(input);
    // Non-empty floor parts, so the comparisons below are made over real cells.
    QVERIFY(!parts.fixed.isEmpty());
    for (const double dimmer : {100.0, 63.0}) {
        const FloorLightSummary today = summariseFloorLight(combineFloorLight(parts, dimmer));
        // Need set at 90 % of the floor's mean.
        const double need = today.mean * 0.9;
        const ScheduleFloorLight light = scheduleFloorLight(parts, dimmer, schedule, need);
        // The schedule's daily light equals dailyLightIntegral of the mean over the hours, and its
        // share equals the summary's share at or above the need.
        QCOMPARE(light.dli, dailyLightIntegral(today.mean, hours));
        QCOMPARE(light.share, today.shareAtOrAbove(need));
    }
}

void TestLightSchedule::presets_data()
{
    QTest::addColumn<SchedulePreset>("preset");
    QTest::addColumn<DayShape>("shape");
    QTest::addColumn<QString>("points");

    // Builds a DayShape in field order start, hours, ramp, siesta, moon, moonHours, the last three
    // defaulting to 2, 5 and 2.
    const auto shape = [](int start, int hours, int ramp, int siesta = 2, int moon = 5, int moonHours = 2) {
        return DayShape{start, hours, ramp, siesta, moon, moonHours};
    };
    // Constant ignores the 30-minute ramp and jumps at 07:00 and 19:00.
    QTest::newRow("stałe") << SchedulePreset::Constant << shape(420, 12, 30)
                           << u"07:00 0;07:00 100;19:00 100;19:00 0"_s;
    // Starts at 22:00 for 8 hours; the text is written from the 06:00 fall onward.
    QTest::newRow("stałe over midnight") << SchedulePreset::Constant << shape(1320, 8, 0)
                                         << u"06:00 100;06:00 0;22:00 0;22:00 100"_s;
    // All day is a single point.
    QTest::newRow("stałe all day") << SchedulePreset::Constant << shape(420, 24, 0) << u"07:00 100"_s;
    // Both ramps lie inside the 8 hours: up from 10:00 to 10:30, down from 17:30 to 18:00.
    QTest::newRow("świt i zmierzch") << SchedulePreset::DawnDusk << shape(600, 8, 30)
                                     << u"10:00 0;10:30 100;17:30 100;18:00 0"_s;
    // All day with ramps: the down ramp from 23:00 ends at the 00:00 point of the next day, so
    // only three points are written.
    QTest::newRow("świt i zmierzch all day") << SchedulePreset::DawnDusk << shape(0, 24, 60)
                                             << u"00:00 0;01:00 100;23:00 100"_s;
    // Two hours of 60-minute ramps leave no plateau: two points at 11:00.
    QTest::newRow("świt i zmierzch without plateau") << SchedulePreset::DawnDusk << shape(600, 2, 60)
                                                     << u"10:00 0;11:00 100;11:00 100;12:00 0"_s;
    // The siesta splits the hours: 3 h of light, 2 h off, 3 h of light, 8 h in all, with the ramps
    // inside each block.
    QTest::newRow("sjesta") << SchedulePreset::Siesta << shape(600, 8, 30, 2)
                            << u"10:00 0;10:30 100;12:30 100;13:00 0;15:00 0;15:30 100;17:30 100;18:00 0"_s;
    // Nine hours, a three-hour siesta and no ramps: three blocks of three hours joined by jumps.
    QTest::newRow("sjesta with jumps") << SchedulePreset::Siesta << shape(600, 9, 0, 3)
                                       << u"10:00 0;10:00 100;13:00 100;13:00 0;16:00 0;16:00 100;19:00 100;19:00 0"_s;
    // The down ramp lands on the 5 % moon level at 20:00, held two hours, then a jump to 0.
    QTest::newRow("księżyc") << SchedulePreset::Moon << shape(600, 10, 30, 2, 5, 2)
                             << u"10:00 0;10:30 100;19:30 100;20:00 5;22:00 5;22:00 0"_s;
    // moonHours 0 is moon all night: the day's ramps start and end at 3 % and no point drops to 0.
    QTest::newRow("księżyc all night") << SchedulePreset::Moon << shape(600, 10, 30, 2, 3, 0)
                                       << u"10:00 3;10:30 100;19:30 100;20:00 3"_s;
    // Day from 15:00 to 23:00, then 10 % for three hours past midnight until 02:00.
    QTest::newRow("księżyc over midnight") << SchedulePreset::Moon << shape(900, 8, 0, 2, 10, 3)
                                           << u"02:00 10;02:00 0;15:00 0;15:00 100;23:00 100;23:00 10"_s;
}

void TestLightSchedule::presets()
{
    QFETCH(SchedulePreset, preset);
    QFETCH(DayShape, shape);
    QFETCH(QString, points);
    // The shape is accepted, its points format as expected and the schedule raises no problem of
    // its own.
    QVERIFY(presetProblem(preset, shape).isEmpty());
    const LightSchedule schedule = presetSchedule(preset, shape);
    QCOMPARE(formatSchedule(schedule), points);
    QCOMPARE(scheduleProblem(schedule), QString());
    // Below 24 hours the start read back from the points is the shape's start.
    if (shape.hours < 24)
        QCOMPARE(scheduleStart(schedule), shape.startMinute);
}

void TestLightSchedule::presetsRefuseShapesThatDoNotFit()
{
    // One shape every preset accepts.
    const DayShape fine{600, 8, 30, 2, 5, 2};
    for (const SchedulePreset preset :
         {SchedulePreset::Constant, SchedulePreset::DawnDusk, SchedulePreset::Siesta, SchedulePreset::Moon})
        QCOMPARE(presetProblem(preset, fine), QString());

    // Each row breaks one bound: hours 0 or 25, start 1440, 61-minute ramps in two hours or a
    // negative ramp, a siesta as long as the day or none, 20 hours plus 4 of moon, moon on a
    // 24-hour day, moon levels 21 and 0.
    const struct {
        SchedulePreset preset;
        DayShape shape;
    } refused[] = {
        {SchedulePreset::Constant, {600, 0, 0, 0, 0, 0}},
        {SchedulePreset::Constant, {600, 25, 0, 0, 0, 0}},
        {SchedulePreset::Constant, {1440, 8, 0, 0, 0, 0}},
        {SchedulePreset::DawnDusk, {600, 2, 61, 0, 0, 0}},
        {SchedulePreset::DawnDusk, {600, 2, -1, 0, 0, 0}},
        // Three hours of light each side of the siesta hold ramps of 90 minutes at most.
        {SchedulePreset::Siesta, {600, 8, 91, 2, 0, 0}},
        {SchedulePreset::Siesta, {600, 8, 30, 8, 0, 0}},
        {SchedulePreset::Siesta, {600, 8, 30, 0, 0, 0}},
        {SchedulePreset::Moon, {600, 20, 30, 0, 5, 4}},
        {SchedulePreset::Moon, {600, 24, 30, 0, 5, 0}},
        {SchedulePreset::Moon, {600, 10, 30, 0, 21, 2}},
        {SchedulePreset::Moon, {600, 10, 30, 0, 0, 2}},
    };
    for (const auto &[preset, shape] : refused) {
        QVERIFY2(!presetProblem(preset, shape).isEmpty(), qPrintable(presetName(preset)));
        // A refused shape gives an empty schedule.
        QCOMPARE(presetSchedule(preset, shape), LightSchedule{});
    }
    // Ramps of exactly 90 minutes still pass.
    QVERIFY(presetProblem(SchedulePreset::Siesta, {600, 8, 90, 2, 0, 0}).isEmpty());
}

void TestLightSchedule::textRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("formatted");
    // Empty text is a valid schedule with no points.
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("one point") << u"00:00 0"_s << u"00:00 0"_s;
    QTest::newRow("jumps and last minute") << u"07:00 0;07:00 100;23:59 37"_s << u"07:00 0;07:00 100;23:59 37"_s;
    // Blanks and per cent signs are accepted and dropped when formatted.
    QTest::newRow("spaces and per cent signs") << u" 07:00  0 % ; 07:30 100%"_s << u"07:00 0;07:30 100"_s;
}

void TestLightSchedule::textRoundTrip()
{
    QFETCH(QString, text);
    QFETCH(QString, formatted);
    const std::optional<LightSchedule> schedule = parseSchedule(text);
    QVERIFY(schedule);
    QCOMPARE(formatSchedule(*schedule), formatted);
    // Parsing the formatted text gives back the same schedule.
    QCOMPARE(parseSchedule(formatted), schedule);
}

void TestLightSchedule::textRefused_data()
{
    QTest::addColumn<QString>("text");
    // Each text breaks one rule of the format: two-digit hours 00 to 23, minutes 00 to 59, whole
    // brightness 0 to 100, no empty part after a ';', minutes never going back, at most two points
    // at one minute.
    QTest::newRow("hour 24") << u"24:00 10"_s;
    QTest::newRow("minute 60") << u"07:60 10"_s;
    QTest::newRow("over 100 %") << u"07:00 101"_s;
    QTest::newRow("negative") << u"07:00 -1"_s;
    QTest::newRow("no brightness") << u"07:00"_s;
    QTest::newRow("one digit hour") << u"7:00 10"_s;
    QTest::newRow("fraction") << u"07:00 10,5"_s;
    QTest::newRow("empty part") << u"07:00 10;"_s;
    QTest::newRow("out of order") << u"08:00 10;07:00 20"_s;
    QTest::newRow("three at one minute") << u"07:00 0;07:00 50;07:00 100"_s;
}

void TestLightSchedule::textRefused()
{
    QFETCH(QString, text);
    QCOMPARE(parseSchedule(text), std::nullopt);
}

void TestLightSchedule::shiftKeepsTheShape()
{
    // A jump at 06:00, a ramp from 22:00 and a point at 23:59, so shifts carry points across
    // midnight.
    const LightSchedule schedule = scheduleOf(u"00:00 20;06:00 100;06:00 0;22:00 0;22:30 100;23:59 40"_s);
    // Shifts include negative ones and 2881, two days and a minute.
    for (const int shift : {1, 90, 719, 1439, -61, 2881}) {
        const LightSchedule shifted = shiftSchedule(schedule, shift);
        QCOMPARE(scheduleProblem(shifted), QString());
        const ScheduleIntegrals before = scheduleIntegrals(schedule);
        const ScheduleIntegrals after = scheduleIntegrals(shifted);
        QCOMPARE(after.fullLightHours, before.fullLightHours);
        QCOMPARE(after.onHours, before.onHours);
        // brightnessAt is read at t + shift, beyond a day for the large shifts, and must match the
        // unshifted schedule at t.
        for (double t = 0.25; t < MinutesPerDay; t += 7.5)
            QCOMPARE(brightnessAt(shifted, t + shift), brightnessAt(schedule, t));
        // Shifting back gives the very same points.
        QCOMPARE(shiftSchedule(shifted, -shift), schedule);
    }
}

void TestLightSchedule::energy()
{
    // 60 W of LED over ramps giving 7.5 hours at full light, 20 W of tubes on
    // for the 8 hours: 450 + 160 Wh.
    const ScheduleIntegrals integrals = scheduleIntegrals(scheduleOf(u"10:00 0;10:30 100;17:30 100;18:00 0"_s));
    // The first figure is the whole load and the second its LED part: (60 × 7.5 + 20 × 8) / 1000 =
    // 0.61.
    QCOMPARE(dailyEnergyKwh({80, 60}, integrals), 0.61);
    // Ten days at 1 per kWh come to 6.1.
    QVERIFY(std::fabs(nominalCost({80, 60}, integrals, 1.0L, 10) - 6.1L) < 1e-12L);
    // An all-LED load counts only full-light hours, a load with no LED only on hours.
    QCOMPARE(dailyEnergyKwh({60, 60}, integrals), 0.45);
    QCOMPARE(dailyEnergyKwh({20, 0}, integrals), 0.16);
}

QTEST_GUILESS_MAIN(TestLightSchedule)
#include "test_light_schedule.moc"
