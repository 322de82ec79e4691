// Fitting the floor model to a meter's readings: readings made by the model
// itself, with 5 % noise, give back the walls and water they were made with;
// readings that cannot carry a fit are refused with a reason.

#include "floor_calibration.h"

#include <QTest>

#include <cmath>
#include <cstdint>
#include <random>

namespace {

// The keeper's tank: 100 × 40 × 50 cm, two LED bars 15 cm above the water.
CalibrationInput keepersTank(double wallFactor, double clarity)
{
    CalibrationInput input;
    FloorLightInput &floor = input.model.floor;
    floor.lengthM = 1.0;
    floor.widthM = 0.4;
    floor.depthM = 0.5;
    floor.lampHeightM = 0.15;
    floor.coverGlass = true;
    floor.wallFactor = wallFactor;
    for (int i = 0; i < 2; ++i) {
        FloorLamp lamp;
        lamp.photonFlux = 36;
        lamp.lengthM = 0.9;
        lamp.yM = lampPositionAcross(i, 2, floor.widthM);
        floor.lamps.push_back(lamp);
        input.model.lampShares.push_back(bandSharesOf(LampLight::WhiteLed, 6500));
    }
    input.clarityFactor = clarity;
    return input;
}

// Ten places a keeper would measure: across the floor from the middle to the
// corners, and two under the middle at depths.
std::vector<MeterReading> places()
{
    std::vector<MeterReading> readings;
    for (double x : {0.5, 0.25, 0.05})
        for (double y : {0.2, 0.05})
            readings.push_back({x, y, -1, 0, true, false});
    readings.push_back({0.95, 0.35, -1, 0, true, true});
    readings.push_back({0.75, 0.37, -1, 0, true, false});
    readings.push_back({0.5, 0.2, 0.1, 0, true, false});
    readings.push_back({0.5, 0.2, 0.25, 0, true, true});
    return readings;
}

// A normal deviate from two uniform ones (Box–Muller), the same on every
// standard library, unlike std::normal_distribution.
double normal(std::mt19937 &random)
{
    const double u1 = (static_cast<double>(random()) + 1) / 4294967297.0;
    const double u2 = static_cast<double>(random()) / 4294967296.0;
    return std::sqrt(-2 * std::log(u1)) * std::cos(2 * 3.14159265358979323846 * u2);
}

// Readings as the model gives them with these values, then as a meter would
// show them: 5 % noise, and low by the immersion factor where it does not
// correct for water.
std::vector<MeterReading> measured(const CalibrationInput &truth, double wallFactor, double clarity, double scale,
                                   std::uint32_t seed)
{
    CalibrationInput input = truth;
    input.readings = places();
    const std::vector<double> exact = modelledReadings(input, wallFactor, clarity, scale);
    std::mt19937 random(seed);
    for (std::size_t i = 0; i < input.readings.size(); ++i) {
        MeterReading &reading = input.readings[i];
        reading.value = exact[i] * (1 + 0.05 * normal(random));
        if (reading.inWater && !reading.corrected)
            reading.value /= truth.immersionFactor;
    }
    return input.readings;
}

} // namespace

class TestFloorCalibration : public QObject {
    Q_OBJECT

private slots:
    void immersionFactor();
    void recoversWallsAndWater_data();
    void recoversWallsAndWater();
    void refusesReadingsThatCannotCarryAFit_data();
    void refusesReadingsThatCannotCarryAFit();
};

void TestFloorCalibration::immersionFactor()
{
    const MeterReading inWater{0.5, 0.2, -1, 40, true, false};
    QCOMPARE(trueReading(inWater, DefaultImmersionFactor), 50.0);
    QCOMPARE(trueReading(inWater, 1.1), 44.0);
    MeterReading corrected = inWater;
    corrected.corrected = true;
    QCOMPARE(trueReading(corrected, DefaultImmersionFactor), 40.0);
    MeterReading inAir = inWater;
    inAir.inWater = false;
    QCOMPARE(trueReading(inAir, DefaultImmersionFactor), 40.0);
}

void TestFloorCalibration::recoversWallsAndWater_data()
{
    QTest::addColumn<double>("wallFactor");
    QTest::addColumn<double>("clarity");
    QTest::addColumn<double>("scale"); // 0: the scale is not fitted
    QTest::addColumn<int>("seed");

    QTest::newRow("dark walls, clear water") << 0.4 << 0.98 << 0.0 << 1;
    QTest::newRow("default walls, stained water") << 0.8 << 0.6 << 0.0 << 2;
    QTest::newRow("clean walls, slightly cloudy") << 0.9 << 0.85 << 0.0 << 3;
    QTest::newRow("lamps 15 % weaker than stated") << 0.7 << 0.8 << 0.85 << 4;
}

// Started from the tank's defaults, the fit comes back to the values the
// readings were made with: the walls within 0.15 and the clarity within
// 0.1 (with 5 % noise on ten readings the fit's own uncertainty is about
// half of that), each within three of its stated uncertainties, and the
// readings within their noise.
void TestFloorCalibration::recoversWallsAndWater()
{
    QFETCH(double, wallFactor);
    QFETCH(double, clarity);
    QFETCH(double, scale);
    QFETCH(int, seed);

    CalibrationInput input = keepersTank(DefaultWallFactor, 1.0);
    input.fitFluxScale = scale > 0;
    input.readings = measured(input, wallFactor, clarity, scale > 0 ? scale : 1.0, static_cast<std::uint32_t>(seed));

    const CalibrationResult result = calibrateFloorModel(input);
    QVERIFY2(result.fitted(), qPrintable(result.message));
    QVERIFY(result.message.isEmpty());
    const auto report = [&] {
        return qPrintable(QStringLiteral("walls %1 ± %2, clarity %3 ± %4, scale %5 ± %6")
                              .arg(result.wallFactor.value)
                              .arg(result.wallFactor.uncertainty)
                              .arg(result.clarityFactor.value)
                              .arg(result.clarityFactor.uncertainty)
                              .arg(result.fluxScale.value)
                              .arg(result.fluxScale.uncertainty));
    };
    QVERIFY2(std::fabs(result.wallFactor.value - wallFactor) < 0.15, report());
    QVERIFY2(std::fabs(result.clarityFactor.value - clarity) < 0.1, report());
    QVERIFY2(std::fabs(result.wallFactor.value - wallFactor) < 3 * result.wallFactor.uncertainty + 1e-3, report());
    QVERIFY2(std::fabs(result.clarityFactor.value - clarity) < 3 * result.clarityFactor.uncertainty + 1e-3,
             report());
    if (scale > 0) {
        QVERIFY2(std::fabs(result.fluxScale.value - scale) < 0.1, report());
        QVERIFY2(std::fabs(result.fluxScale.value - scale) < 3 * result.fluxScale.uncertainty + 1e-3, report());
    } else {
        QCOMPARE(result.fluxScale.value, 1.0);
    }
    QVERIFY(result.relativeRms < 0.1);
    QCOMPARE(result.measured.size(), input.readings.size());
    for (std::size_t i = 0; i < input.readings.size(); ++i) {
        QCOMPARE(result.residuals[i], result.measured[i] - result.modelled[i]);
        QVERIFY(std::fabs(result.residuals[i]) < 0.2 * result.measured[i]);
    }
}

void TestFloorCalibration::refusesReadingsThatCannotCarryAFit_data()
{
    QTest::addColumn<std::vector<MeterReading>>("readings");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    const CalibrationInput tank = keepersTank(0.8, 1.0);
    const std::vector<MeterReading> good = measured(tank, 0.8, 1.0, 1.0, 7);
    const QString tooFew = QStringLiteral("Za mało pomiarów: potrzeba co najmniej 3 pomiarów w 2 różnych miejscach.");

    std::vector<MeterReading> onePlace;
    for (int i = 0; i < 6; ++i)
        onePlace.push_back({0.5 + 0.002 * i, 0.2, -1, 40.0 + i, true, true});
    QTest::newRow("readings at one place only") << onePlace << int(CalibrationStatus::TooFew) << tooFew;
    QTest::newRow("two readings") << std::vector<MeterReading>(good.begin(), good.begin() + 2)
                                  << int(CalibrationStatus::TooFew) << tooFew;
    std::vector<MeterReading> unusable = good;
    for (std::size_t i = 1; i < unusable.size(); ++i)
        unusable[i].value = i % 2 ? 0.0 : qQNaN();
    QTest::newRow("all but one empty or not a number") << unusable << int(CalibrationStatus::TooFew) << tooFew;

    std::vector<MeterReading> disagree = good;
    disagree.push_back(good.front());
    disagree.back().value *= 1.6;
    QTest::newRow("one place read twice, 60 % apart")
        << disagree << int(CalibrationStatus::Contradictory)
        << QStringLiteral("Pomiary w tym samym miejscu różnią się o 60%: sprawdź je, zanim model zostanie "
                          "dopasowany.");

    // Brighter at the corners than in the middle, and brighter deep down than
    // near the surface: no walls and water make that.
    std::vector<MeterReading> upsideDown = good;
    for (MeterReading &reading : upsideDown)
        reading.value = 1000 / reading.value;
    QTest::newRow("light growing away from the lamps")
        << upsideDown << int(CalibrationStatus::Contradictory) << QString();
}

void TestFloorCalibration::refusesReadingsThatCannotCarryAFit()
{
    QFETCH(std::vector<MeterReading>, readings);
    QFETCH(int, status);
    QFETCH(QString, message);

    CalibrationInput input = keepersTank(0.8, 1.0);
    input.readings = readings;
    const CalibrationResult result = calibrateFloorModel(input);
    QCOMPARE(int(result.status), status);
    QVERIFY(!result.fitted());
    if (message.isEmpty())
        QVERIFY(result.message.startsWith(QStringLiteral("Pomiary przeczą sobie")));
    else
        QCOMPARE(result.message, message);
}

QTEST_GUILESS_MAIN(TestFloorCalibration)
#include "test_floor_calibration.moc"
