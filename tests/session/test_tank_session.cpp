// The tank session: every figure worked out once per change, from the same
// pure functions the windows used to call each on its own, and priced again
// when the settings change; one changed() per change, none for no change.
#include "settings_store.h"
#include "tank_session.h"
#include "worked_case.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Builds settings with one LED lamp counted by its lumens, 2400, and every other field at its
// default. Each call yields an equal record, so tests can compare the session's stored lighting
// against a fresh call.
LightingSettings withLamp()
{
    LightingSettings settings;
    UserLamp lamp;
    lamp.lampType = LedLamps;
    lamp.lumens = 2400;
    settings.lamps.append(lamp);
    return settings;
}

// Builds an LED lamp of the given watts that is described by photons, with its lumens left at 0.
// The amount is stored as PPF or as efficacy according to given. The fitting defaults to LedBar,
// which the photon rows expect to pass the whole flux (share 1.0).
UserLamp describedLamp(LampGiven given, double watts, double amount, LampFitting fitting = LampFitting::LedBar)
{
    UserLamp lamp{LedLamps, watts, 0};
    lamp.photons.given = given;
    if (given == LampGiven::ByPpf)
        lamp.photons.ppf = amount;
    if (given == LampGiven::ByEfficacy)
        lamp.photons.efficacy = amount;
    lamp.photons.fitting = fitting;
    return lamp;
}

// Returns the largest |a−b|/|b| over paired cells. The divisor is floored at 1e-12, so a zero in b
// gives 0 when a matches instead of dividing by zero. For example, a={2,0} and b={1,0} gives
// max(1, 0) = 1.
double largestRelativeDifference(const std::vector<double> &a, const std::vector<double> &b)
{
    // Mismatched sizes or empty maps give infinity, so a check against a small bound fails instead
    // of passing on nothing.
    if (a.size() != b.size() || a.empty())
        return INFINITY;
    double largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        largest = std::max(largest, std::abs(a[i] - b[i]) / std::max(std::abs(b[i]), 1e-12));
    return largest;
}

} // namespace

// Lets these types travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(UserLamp)
Q_DECLARE_METATYPE(TankInputs)
Q_DECLARE_METATYPE(LightDemandStatus)

class TestTankSession : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_folder;

    // Each session stores its settings in a fresh temporary folder, so what one test writes is
    // never read by the next. The folder is held in the member so it outlives this call.
    std::unique_ptr<TankSession> newSession()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        return std::make_unique<TankSession>(
            std::make_unique<LightingSettingsStore>(m_folder->filePath(u"fitolum.ini"_s)));
    }

private slots:
    void figuresAreThoseOfThePureFunctions()
    {
        const auto session = newSession();
        QSignalSpy changed(session.get(), &TankSession::changed);
        session->setLighting(withLamp());
        const TankCalculation calculation = calculated(caseA());
        session->setCalculation(calculation, onePlant(1000), {});
        // Two emissions, one for the new lighting and one for the new calculation, each a real
        // change.
        QCOMPARE(changed.count(), 2);

        const LightingFigures lighting = calculateLighting(calculation, withLamp());
        // The floor figures take the lighting's PAR, so the lighting must be worked out first, as
        // the session is expected to do.
        const FloorFigures floor = calculateFloorFigures(calculation, withLamp(), lighting.par);
        const TankFigures &figures = session->figures();
        QVERIFY(figures.lighting.available);
        QCOMPARE(figures.lighting.watts, lighting.watts);
        QCOMPARE(figures.lighting.monthlyCost, lighting.monthlyCost);
        QCOMPARE(figures.lighting.par, lighting.par);
        QCOMPARE(figures.lighting.comparison, lighting.comparison);
        QVERIFY(figures.floor.available);
        QCOMPARE(figures.floor.summary.mean, floor.summary.mean);
        QCOMPARE(figures.floor.map.ppfd, floor.map.ppfd);
        QCOMPARE(figures.floor.dimmer.percent, floor.dimmer.percent);
        QCOMPARE(figures.floor.dli, floor.dli);

        // The report says what the session holds.
        TankReportInput input;
        // A report built by hand from the same pieces. Comparing the whole texts means any figure
        // the session held differently would show up.
        input.calculation = calculation;
        input.figures = tankFiguresOf(calculation, withLamp());
        input.plants = onePlant(1000);
        input.lighting = withLamp();
        input.date = QDate(2026, 1, 2);
        // Same date as the hand-built input, so the dated header line matches.
        const std::optional<TankReport> report = session->report({}, QDate(2026, 1, 2), u',');
        QVERIFY(report);
        QCOMPARE(tankReportText(*report), tankReportText(*makeTankReport(input)));
    }

    // The lamp types' needs are kept while only the keeper's lamps change,
    // and worked out again for anything that moves them: each step must
    // give what working them out afresh gives.
    void lampTypeNeedsFollowEveryChangeThatMovesThem()
    {
        const auto session = newSession();
        // Works the type needs out afresh from the session's current calculation, lighting and
        // day. Three numbers per lamp type, in order, so list equality checks every figure of
        // every need.
        const auto freshWatts = [&session] {
            QList<double> watts;
            const TankFigures fresh = tankFiguresOf(session->calculation(), session->lighting(), session->today());
            for (const LampTypeNeed &need : fresh.typeNeeds)
                watts << need.physics.wattsForFloor << need.physics.wattsForMean << need.oldRuleWatts;
            return watts;
        };
        // The same three numbers per lamp type, taken from what the session keeps.
        const auto sessionWatts = [&session] {
            QList<double> watts;
            for (const LampTypeNeed &need : session->figures().typeNeeds)
                watts << need.physics.wattsForFloor << need.physics.wattsForMean << need.oldRuleWatts;
            return watts;
        };
        QVERIFY(session->figures().typeNeeds.isEmpty());
        session->setCalculation(calculated(caseA()), onePlant(1000), {});
        // One need per lamp type, four in all, once a calculation exists.
        QCOMPARE(session->figures().typeNeeds.size(), 4);
        const QList<double> first = sessionWatts();
        QCOMPARE(first, freshWatts());

        // A lamp of the keeper's moves nothing of them.
        session->setLighting(withLamp());
        // Adding a lamp must leave the needs identical, not merely close.
        QCOMPARE(sessionWatts(), first);

        LightingSettings settings = withLamp();
        // The wall percentage feeds the floor model, so the needs must move and still equal a
        // fresh working.
        settings.wallPercent = 40;
        session->setLighting(settings);
        QVERIFY(sessionWatts() != first);
        QCOMPARE(sessionWatts(), freshWatts());

        settings.ledEfficacy = 60;
        // A new LED efficacy must also be followed by the kept needs.
        session->setLighting(settings);
        QCOMPARE(sessionWatts(), freshWatts());

        // Another calculation of the same settings: the lamp higher up.
        LightDemandInput higher = caseA();
        higher.lampHeightCm = 30;
        const QList<double> before = sessionWatts();
        // A new calculation under unchanged settings must recompute the needs, not keep those of
        // the old lamp height.
        session->setCalculation(calculated(higher), onePlant(1000), {});
        QVERIFY(sessionWatts() != before);
        QCOMPARE(sessionWatts(), freshWatts());

        session->clearCalculation();
        QVERIFY(session->figures().typeNeeds.isEmpty());
        // After a clear, a calculation at 2000 lx must be worked out, not matched against anything
        // left from before.
        session->setCalculation(calculated(caseA(), 2000), onePlant(2000), {});
        QCOMPARE(sessionWatts(), freshWatts());
    }

    void newSettingsPriceTheCalculationAgain()
    {
        const auto session = newSession();
        session->setCalculation(calculated(caseA()), onePlant(1000), {});
        // Priced with the default 0,35 zł/kWh and 12 h a day that the report test shows for case
        // A.
        const long double before = session->figures().lighting.monthlyCost;
        LightingSettings settings;
        settings.pricePerKwh = 0.70L;
        settings.hoursPerDay = 6;
        session->setLighting(settings);
        // The new settings are written into the calculation's own input, not only applied to the
        // figures.
        QCOMPARE(session->calculation()->input.pricePerKwh, 0.70L);
        QCOMPARE(session->calculation()->input.hoursPerDay, 6);
        // Twice the price for half the hours: the same cost a month.
        QCOMPARE(double(session->figures().lighting.monthlyCost), double(before));
        // 0,70 × 12 h is double 0,35 × 12 h, while 0,70 × 6 h equalled it, so the month's cost now
        // doubles.
        settings.hoursPerDay = 12;
        session->setLighting(settings);
        QCOMPARE(double(session->figures().lighting.monthlyCost), double(2 * before));
    }

    void aCalculationWithoutResultClearsTheFigures()
    {
        const auto session = newSession();
        session->setLighting(withLamp());
        session->setCalculation(calculated(caseA()), onePlant(1000), {});
        QVERIFY(session->figures().floor.available);

        LightDemandInput averaged = caseA();
        averaged.luxOption = LuxOption::Averaged;
        // An average over plants with 0 lx is a result the calculation stops on, so the session
        // must hold no calculation and no figures.
        session->setCalculation(calculated(averaged, 0), onePlant(0), {});
        QVERIFY(!session->calculation());
        QVERIFY(!session->figures().lighting.available);
        QVERIFY(!session->figures().floor.available);
        QVERIFY(!session->report({}, QDate(2026, 1, 2), u','));

        session->setCalculation(calculated(caseA()), onePlant(1000), {});
        // The spy starts after the recalculation, so only the clear is counted.
        QSignalSpy changed(session.get(), &TankSession::changed);
        session->clearCalculation();
        QCOMPARE(changed.count(), 1);
        QVERIFY(!session->figures().lighting.available);
    }

    // A lamp given by its maker's photons lights the floor with exactly
    // that flux: 36 µmol/s is what a 2400 lm white LED counts by the old
    // factor, so the floor is that lamp's, cell by cell; its fitting takes
    // its share.
    void lampInPhotonsGivesThatFlux_data()
    {
        QTest::addColumn<UserLamp>("lamp");
        QTest::addColumn<double>("flux");
        QTest::addColumn<double>("share");
        // The maker's PPF of 36 with a full share gives 36 µmol/s.
        QTest::newRow("PPF") << describedLamp(LampGiven::ByPpf, 30, 36) << 36.0 << 1.0;
        // 2 µmol/J × 18 W = 36.
        QTest::newRow("µmol/J × W") << describedLamp(LampGiven::ByEfficacy, 18, 2) << 36.0 << 1.0;
        // 45 × 0.8 for the reflector = 36.
        QTest::newRow("PPF under a reflector")
            << describedLamp(LampGiven::ByPpf, 30, 45, LampFitting::Reflector) << 36.0 << 0.8;
        // 3 µmol/J × 24 W = 72, and half of that for a bare lamp is 36.
        QTest::newRow("µmol/J × W, bare") << describedLamp(LampGiven::ByEfficacy, 24, 3, LampFitting::Bare) << 36.0
                                          << 0.5;
    }
    void lampInPhotonsGivesThatFlux()
    {
        QFETCH(UserLamp, lamp);
        QFETCH(double, flux);
        QFETCH(double, share);
        const auto session = newSession();
        LightingSettings settings;
        settings.lamps = {lamp};
        session->setLighting(settings);
        session->setCalculation(calculated(caseA()), onePlant(1000), {});
        // Reads the flux straight from what the floor model receives, not from the figures.
        const FloorBandsInput input = floorBandsInputOf(*session->calculation(), session->lighting());
        QCOMPARE(input.floor.lamps.size(), 1u);
        QCOMPARE(input.floor.lamps.front().photonFlux, flux);
        // Dividing the flux back by the fitting's share must give the maker's figure: the PPF, or
        // efficacy times watts.
        QCOMPARE(input.floor.lamps.front().photonFlux / share,
                 lamp.photons.given == LampGiven::ByPpf ? lamp.photons.ppf : lamp.photons.efficacy * lamp.watts);

        // A second session with the 2400 lm lamp. Its floor must match the photon lamp's cell by
        // cell, to 1e-12 relative.
        const auto byLumens = newSession();
        byLumens->setLighting(withLamp());
        byLumens->setCalculation(calculated(caseA()), onePlant(1000), {});
        const TankFigures &given = session->figures();
        const TankFigures &old = byLumens->figures();
        QVERIFY(given.floor.available);
        QVERIFY(largestRelativeDifference(given.floor.map.ppfd, old.floor.map.ppfd) < 1e-12);
        // The maker's figure is exact; the lumens are not.
        QVERIFY(!given.photons.uncertain);
        QVERIFY(old.photons.uncertain);
        QCOMPARE(old.photons.mean.value, old.floor.summary.mean);
        // The lumens lamp gets a band of ±10 % around its mean floor light. The photon lamp gets
        // none, so its range text is empty.
        QVERIFY(qAbs(old.photons.mean.low - 0.9 * old.floor.summary.mean) < 1e-9);
        QVERIFY(qAbs(old.photons.mean.high - 1.1 * old.floor.summary.mean) < 1e-9);
        QVERIFY(floorRangeTextsOf(given, u',').range.isEmpty());
        QVERIFY(!floorRangeTextsOf(old, u',').range.isEmpty());
    }

    // The floor is the sum of its bands; the range says when it may or may
    // not reach the need.
    void bandsAddUpAndTheRangeMayStraddleTheNeed()
    {
        const auto session = newSession();
        session->setLighting(withLamp());
        session->setCalculation(calculated(caseA()), onePlant(1000), {});
        const TankFigures first = session->figures();
        const std::vector<double> &par = first.floor.map.ppfd;
        for (std::size_t i = 0; i < par.size(); ++i) {
            double sum = 0;
            for (const FloorLightMap &band : first.photons.bandMaps)
                sum += band.ppfd[i];
            // Each cell's light must equal the sum of the bands to 1e-9 relative; the band maps
            // share the floor map's cell order.
            QVERIFY(qAbs(sum - par[i]) <= 1e-9 * par[i]);
        }
        // Red goes first in water: less of it reaches the floor than the
        // lamp sends in it.
        const double blue = summariseFloorLight(first.photons.bandMaps[0]).mean;
        // bandMaps[0] and [2] are read as blue and red, the same indices as the lamp's band shares
        // below.
        const double red = summariseFloorLight(first.photons.bandMaps[2]).mean;
        const BandValues shares = bandSharesOf(LampLight::WhiteLed);
        QVERIFY(red / blue < shares[2] / shares[0]);

        // The lamp scaled so that the floor's mean is the need itself.
        LightingSettings settings = withLamp();
        // Scaling lumens by need/mean puts the floor mean on the need; for example, need 13,5 and
        // mean 9 scale by 1,5. The ±10 % range then lies around the need and straddles it.
        settings.lamps.front().lumens *= first.floor.need / first.floor.summary.mean;
        session->setLighting(settings);
        QCOMPARE(session->figures().photons.verdict, RangeVerdict::Straddles);
        QVERIFY(!floorRangeTextsOf(session->figures(), u',').straddle.isEmpty());
        // With 20 % more, the low end is 0.9 × 1.2 = 1.08 times the need, provided the floor
        // follows the lumens. The verdict becomes Enough, and the straddle text is gone.
        settings.lamps.front().lumens *= 1.2;
        session->setLighting(settings);
        QCOMPARE(session->figures().photons.verdict, RangeVerdict::Enough);
        QVERIFY(floorRangeTextsOf(session->figures(), u',').straddle.isEmpty());
    }

    // A kept tank opened: its texts read as "Wylicz" reads the fields, and
    // the session calculates without any window. A tank that cannot be
    // calculated leaves none on show, whatever was on show before, and says
    // why, in the words and the order "Wylicz" uses.
    void openingAKeptTank_data()
    {
        QTest::addColumn<TankInputs>("inputs");
        QTest::addColumn<int>("lux");
        QTest::addColumn<LightDemandStatus>("status");
        QTest::addColumn<QStringList>("says");

        TankInputs whole;
        whole.lengthText = u"100"_s;
        whole.widthText = u"40"_s;
        whole.heightText = u"50"_s;
        whole.lampHeightText = u"10"_s;
        whole.clarityText = u"Krystalicznie czysta"_s;
        whole.plantLines = {u"Anubias"_s};
        QTest::newRow("case A") << whole << 1000 << LightDemandStatus::Calculated << QStringList{};

        TankInputs sizesMissing = whole;
        sizesMissing.widthText.clear();
        sizesMissing.lampHeightText.clear();
        sizesMissing.plantLines.clear();
        // Only the width and the lamp height are reported. The missing plants go unsaid, because
        // the problems stop at the sizes.
        QTest::newRow("sizes missing, then nothing else")
            << sizesMissing << 1000 << LightDemandStatus::InputMissing
            << QStringList{u"Należy podać szerokość akwarium !??"_s,
                           u"Należy podać odległość oświetlenia od akwarium !??"_s};
        TankInputs noPlant = whole;
        noPlant.plantLines.clear();
        QTest::newRow("no plant") << noPlant << 1000 << LightDemandStatus::InputMissing
                                  << QStringList{u"Nie wybrano żadnej rośliny. Należy je wprowadzić !??"_s};
        TankInputs tooLong = whole;
        // One past the largest 32-bit int, so the length text is not a whole number the fields
        // accept.
        tooLong.lengthText = u"2147483648"_s;
        QTest::newRow("size past 32 bits") << tooLong << 1000 << LightDemandStatus::NotAWholeNumber
                                           << QStringList{u"'2147483648' is not a valid integer value"_s};
        // The average of nothing comes before the size, as it always did.
        TankInputs averagedTooLong = tooLong;
        // Averaged over a plant of 0 lx: the undefined average is reported instead of the length
        // problem.
        averagedTooLong.luxOption = LuxOption::Averaged;
        QTest::newRow("average of nothing before the size")
            << averagedTooLong << 0 << LightDemandStatus::AverageUndefined
            << QStringList{u"Invalid floating point operation"_s};
    }
    void openingAKeptTank()
    {
        QFETCH(TankInputs, inputs);
        QFETCH(int, lux);
        QFETCH(LightDemandStatus, status);
        QFETCH(QStringList, says);

        const auto session = newSession();
        session->setLighting(withLamp());
        session->setCalculation(calculated(caseA()), onePlant(1000), {});
        // Opened over a session already showing case A, so a failed opening must take that
        // calculation off show.
        const LightDemandResult result = session->openInputs(inputs, onePlant(lux), 0, u',');
        QCOMPARE(result.status, status);
        QStringList said;
        // Field problems first, then the error text, so the order compared is the order "Wylicz"
        // gives.
        for (const InputProblem &problem : result.problems)
            said.append(problem.message);
        if (!result.errorText.isEmpty())
            said.append(result.errorText);
        QCOMPARE(said, says);
        // The opened texts are kept even when they cannot be calculated.
        QCOMPARE(session->inputs(), inputs);
        QCOMPARE(session->calculation().has_value(), status == LightDemandStatus::Calculated);
        QCOMPARE(session->figures().lighting.available, status == LightDemandStatus::Calculated);
        if (status == LightDemandStatus::Calculated) {
            // What "Wylicz" makes of case A, priced with the session's settings.
            const TankCalculation expected = calculated(withSettings(caseA(), withLamp()));
            QCOMPARE(session->calculation()->result.watts, expected.result.watts);
            QCOMPARE(session->calculation()->input.lengthCm, 100);
            QVERIFY(session->report({}, QDate(2026, 1, 2), u',')->sections.first().rows.contains(
                ReportRow{u"Przejrzystość wody"_s, u"Krystalicznie czysta"_s, {}}));
        }
    }

    void inputsAreKeptWithTheSettings()
    {
        const auto session = newSession();
        QSignalSpy changed(session.get(), &TankSession::changed);
        TankInputs inputs;
        inputs.lengthText = u"100"_s;
        inputs.lampType = LedLamps;
        inputs.plantLines = {u"Anubias nana  500"_s};
        session->setInputs(inputs);
        // Setting equal inputs again is no change and must emit nothing.
        session->setInputs(inputs);
        QCOMPARE(changed.count(), 1);
        session->setLighting(withLamp());
        // The kept tank pairs the inputs with the lighting, each as last set.
        const KeeperTank tank = session->tank();
        QCOMPARE(tank.inputs, inputs);
        QCOMPARE(tank.lighting, withLamp());
    }
};

// QTEST_MAIN, not the GUI-less main, builds a full application object for these tests.
QTEST_MAIN(TestTankSession)
#include "test_tank_session.moc"
