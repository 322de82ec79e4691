// The floor model turned round and read as a verdict: the lamps it asks for,
// fed back into the model; the advisor's ranking against maps computed here
// at other fluxes; the verdict by the share of the floor, the old rule's line,
// the dimmer aimed at the share; the height curve against the model built
// here; the plants' shares and outlines against the map's cells.

#include "floor_advice.h"
#include "floor_figures.h"

#include <QTest>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

struct Tank {
    int length = 100;
    int width = 40;
    int height = 50;
    int lampHeight = 15;
    bool glass = true;
    int clarityIndex = 0;
    int lux = 2500;
};

// A calculation of the main window for one plant, by its own path.
TankCalculation calculationOf(const Tank &tank, LampType lampType = LedLamps)
{
    LightDemandInput input;
    input.lengthCm = tank.length;
    input.widthCm = tank.width;
    input.tankHeightCm = tank.height;
    input.lampHeightCm = tank.lampHeight;
    input.lampType = lampType;
    input.coverGlass = tank.glass ? CoverGlass::GlassPresent : CoverGlass::NoGlass;
    input.clarityIndex = tank.clarityIndex;
    PlantSelection selection;
    selection.selectedNames[0] = u"Roślina"_s;
    selection.selectedLux[0] = tank.lux;
    selection.selectedCount = 1;
    return {input, calculateLightDemand(input, selection, u',')};
}

double ledNeed(const Tank &tank)
{
    return tank.lux * luxToPpfdFactor(LedLamps);
}

LightingSettings settingsWith(const QList<UserLamp> &lamps, int dimmer = 100)
{
    LightingSettings settings;
    settings.lamps = lamps;
    settings.dimmerPercent = dimmer;
    return settings;
}

// The value that `share` of the cells reach or pass.
double valueReachedBy(const FloorLightSummary &summary, double share)
{
    const std::size_t cells = summary.sortedValues.size();
    const auto first = static_cast<std::size_t>(std::floor((1 - share) * static_cast<double>(cells) + 1e-9));
    return summary.sortedValues[first];
}

double relative(double actual, double expected)
{
    return std::fabs(actual - expected) / std::fabs(expected);
}

// The keeper's tank as the model's own input, built here: one LED lamp of
// `flux` µmol/s, 90 cm long, over the middle of the width.
FloorLightInput keepersModel(double lampHeightM, double flux, double lengthM = 0.9, double beam = 120)
{
    FloorLightInput input;
    input.lengthM = 1.0;
    input.widthM = 0.4;
    input.depthM = 0.5;
    input.lampHeightM = lampHeightM;
    input.coverGlass = true;
    FloorLamp lamp;
    lamp.photonFlux = flux;
    lamp.lengthM = lengthM;
    lamp.beamAngleDeg = beam;
    lamp.yM = 0.2;
    lamp.dimmable = true;
    input.lamps = {lamp};
    return input;
}

// The model's floor for lamps of one type: the light followed in its colours,
// as the window's floor is.
FloorLightMap floorInColours(const FloorLightInput &input, LampType lampType)
{
    FloorBandsInput bands{input, {}, waterOfClarity(input.clarityFactor)};
    const BandValues shares = userLampPhotons(UserLamp{lampType, 10, 0}, LightingSettings{}.ledEfficacy).bandShares;
    bands.lampShares.assign(input.lamps.size(), shares);
    return combineFloorLight(computeFloorBands(bands).par, 100);
}

} // namespace

Q_DECLARE_METATYPE(Tank)
Q_DECLARE_METATYPE(FloorPart)

class TestFloorAdvice : public QObject {
    Q_OBJECT

private slots:
    void inverseAnswersFeedForward_data();
    void inverseAnswersFeedForward();
    void advisorRanksByTheModel();
    void addedSetupReadsAsTheTable();
    void nothingToSize();

    void keepersCaseReadsEnough();
    void brightSpotIsNotEnough();
    void dimmerAimsAtTheShare_data();
    void dimmerAimsAtTheShare();
    void dimmedLedLampsDrawLess();

    void heightCurveIsTheModel();
    void heightAdviceWhenItMatters();

    void plantsAgainstTheCells();
    void lackingPart_data();
    void lackingPart();
    void plantTexts();
};

// ---- the inverse answers -------------------------------------------------------

void TestFloorAdvice::inverseAnswersFeedForward_data()
{
    QTest::addColumn<Tank>("tank");
    QTest::newRow("keeper's 100x40x50 under glass") << Tank{};
    QTest::newRow("nano 30x30x30, lamp 5 cm up") << Tank{30, 30, 30, 5, true, 0, 1500};
    QTest::newRow("200x60x60 bare, cloudy water") << Tank{200, 60, 60, 25, false, 3, 4000};
    QTest::newRow("tall 60x30x80, lamp on the water") << Tank{60, 30, 80, 0, true, 1, 3000};
    QTest::newRow("shallow 120x60x30, lamp 40 cm up") << Tank{120, 60, 30, 40, false, 0, 6000};
}

// For each lamp type, the lamp found for the mean gives the need as the
// floor's mean, and the lamp found for 90 % puts the cell that completes 90 %
// of the floor at the need; both within 1 %, the rounding up to what
// "Twoje lampy" keeps.
void TestFloorAdvice::inverseAnswersFeedForward()
{
    QFETCH(Tank, tank);
    const TankCalculation calculation = calculationOf(tank);
    QCOMPARE(calculation.result.status, LightDemandStatus::Calculated);
    const double need = ledNeed(tank);
    const QList<LampTypeNeed> needs = lampTypeNeeds(calculation, LightingSettings{}, need);
    QCOMPARE(needs.size(), qsizetype(LampTypesInOrder.size()));
    for (const LampTypeNeed &typeNeed : needs) {
        const SetupFigures &physics = typeNeed.physics;
        const QByteArray type = lampTypeName(physics.setup.lampType).toUtf8();
        QVERIFY2(physics.available && physics.fitsForMean && physics.fitsForFloor, type);
        QVERIFY2(typeNeed.oldRuleWatts > 0, type);

        const FloorFigures forMean = calculateFloorFigures(
            calculation, settingsWith(setupLamps(physics, SetupTarget::Mean)), need);
        QVERIFY2(forMean.summary.mean >= need * (1 - 1e-12) && forMean.summary.mean <= 1.01 * need,
                 type + ' ' + QByteArray::number(forMean.summary.mean));

        const FloorFigures forFloor = calculateFloorFigures(
            calculation, settingsWith(setupLamps(physics, SetupTarget::Floor)), need);
        const double reached = valueReachedBy(forFloor.summary, FloorShareTarget);
        QVERIFY2(reached >= need * (1 - 1e-12) && reached <= 1.01 * need,
                 type + ' ' + QByteArray::number(reached));
        // Within one cell of 90 %: the share that reaches the need.
        const double cell = 1.0 / static_cast<double>(forFloor.summary.sortedValues.size());
        QVERIFY2(forFloor.share >= FloorShareTarget - cell, type + ' ' + QByteArray::number(forFloor.share));
        QVERIFY(physics.lumensForFloor >= physics.lumensForMean);
        QVERIFY(physics.yearlyCostForFloor > physics.monthlyCostForFloor);
    }
}

// The advisor's figures against maps computed here with every lamp at
// 10 µmol/s, and its three orders against those figures.
void TestFloorAdvice::advisorRanksByTheModel()
{
    const Tank tank{60, 30, 35, 10, true, 0, 3000};
    const TankCalculation calculation = calculationOf(tank);
    const double need = ledNeed(tank);
    LightingSettings settings;
    settings.pricePerKwh = 1.2L;
    settings.hoursPerDay = 9;
    std::vector<SetupFigures> table = adviseLamps(calculation, settings, need);
    QCOMPARE(table.size(), advisorSetups(60).size());
    QCOMPARE(table.size(), std::size_t{27 + 9});

    struct Worked {
        double uniformity;
        double lumensForFloor;
        long double yearlyCost;
    };
    std::vector<std::pair<LampSetup, Worked>> worked;
    for (const SetupFigures &row : table) {
        const LampSetup &setup = row.setup;
        QVERIFY(row.available);
        FloorLightInput input;
        input.lengthM = 0.6;
        input.widthM = 0.3;
        input.depthM = 0.35;
        input.lampHeightM = 0.1;
        input.coverGlass = true;
        const double lengthM = setup.lengthCm >= 0 ? setup.lengthCm / 100
                               : setup.lampType == FluorescentTubes ? 0.5 : 0;
        for (int i = 0; i < setup.count; ++i)
            input.lamps.push_back({10, lengthM, setup.beamAngleDeg, lampPositionAcross(i, setup.count, 0.3), false});
        const FloorLightSummary summary = summariseFloorLight(floorInColours(input, setup.lampType));
        const double lampFlux = 10 * need / valueReachedBy(summary, FloorShareTarget);
        const double lampLumens = lampFlux / luxToPpfdFactor(setup.lampType);
        const double efficacy = lampEfficacy(setup.lampType, settings.ledEfficacy);
        const double lampWatts = setup.lampType == LedLamps ? std::ceil(lampLumens) / efficacy
                                                            : std::ceil(100 * lampLumens / efficacy) / 100;
        const double watts = setup.count * lampWatts;
        const Worked expected{summary.minimum / summary.mean, watts * efficacy,
                              computeYearlyCost(watts, settings.pricePerKwh, settings.hoursPerDay)};
        const QByteArray name = setupText(setup, u',').toUtf8();
        // The table adds lamps passed one by one, a back lamp as a front one
        // mirrored; here they pass together. They agree to the model's own
        // symmetry, some 1e-8.
        QVERIFY2(relative(row.uniformity, expected.uniformity) < 1e-6, name);
        QVERIFY2(relative(row.lumensForFloor, expected.lumensForFloor) < 1e-6, name);
        QVERIFY2(std::fabs(row.yearlyCostForFloor - expected.yearlyCost) < 1e-6L * expected.yearlyCost, name);
        worked.push_back({setup, expected});
    }
    const auto workedOf = [&worked](const LampSetup &setup) {
        return std::find_if(worked.begin(), worked.end(), [&](const auto &w) { return w.first == setup; })->second;
    };
    // Each order holds on the figures worked here (the rows differ by far
    // more than the rounding of one lamp's lumens).
    sortSetups(table, SetupOrder::Cost);
    for (std::size_t i = 1; i < table.size(); ++i)
        QVERIFY(workedOf(table[i - 1].setup).yearlyCost <= workedOf(table[i].setup).yearlyCost * (1 + 1e-9L));
    // At 120 lm/W against 80, the LED bar beats the tube of its length.
    const auto placeOf = [&table](const LampSetup &setup) {
        return std::find_if(table.begin(), table.end(), [&](const SetupFigures &row) { return row.setup == setup; })
               - table.begin();
    };
    QVERIFY(placeOf({LedLamps, 1, 50, 120}) < placeOf({FluorescentTubes, 1, -1, 120}));
    sortSetups(table, SetupOrder::Uniformity);
    for (std::size_t i = 1; i < table.size(); ++i)
        QVERIFY(workedOf(table[i - 1].setup).uniformity >= workedOf(table[i].setup).uniformity * (1 - 1e-9));
    // Lamps hung alike spread their light nearly alike, whatever their type:
    // a tube and an LED bar of its length, a compact lamp and an HQI. Only
    // their colours, which the water takes unequally, set them apart.
    const auto rowOf = [&table](const LampSetup &setup) {
        return *std::find_if(table.begin(), table.end(), [&](const SetupFigures &row) { return row.setup == setup; });
    };
    for (int count = 1; count <= 3; ++count) {
        QVERIFY(relative(rowOf({FluorescentTubes, count, -1, 120}).uniformity,
                         rowOf({LedLamps, count, 50, 120}).uniformity) < 1e-3);
        QVERIFY(relative(rowOf({CompactLamps, count, -1, 120}).uniformity,
                         rowOf({HqiLamps, count, -1, 120}).uniformity) < 1e-3);
    }
    sortSetups(table, SetupOrder::Lumens);
    for (std::size_t i = 1; i < table.size(); ++i)
        QVERIFY(workedOf(table[i - 1].setup).lumensForFloor <= workedOf(table[i].setup).lumensForFloor * (1 + 1e-9));
}

// A set-up once added to "Twoje lampy" reads as the table showed it: the
// same lumens, watts and costs to the last digit, the same evenness, and 90 %
// of the floor at the need.
void TestFloorAdvice::addedSetupReadsAsTheTable()
{
    const Tank tank;
    const TankCalculation calculation = calculationOf(tank);
    const double need = ledNeed(tank);
    LightingSettings settings;
    settings.pricePerKwh = 0.87L;
    settings.ledEfficacy = 150;
    std::vector<SetupFigures> table = adviseLamps(calculation, settings, need);
    sortSetups(table, SetupOrder::Cost);
    std::vector<SetupFigures> chosen = {table.front(), table.back()};
    for (const SetupFigures &row : table) {
        if (row.setup.lampType == HqiLamps || (row.setup.lampType == LedLamps && row.setup.beamAngleDeg == 60)) {
            chosen.push_back(row);
            break;
        }
    }
    for (const SetupFigures &row : chosen) {
        const QByteArray name = setupText(row.setup, u',').toUtf8();
        LightingSettings added = settings;
        added.lamps = setupLamps(row, SetupTarget::Floor);
        QCOMPARE(added.lamps.size(), qsizetype(row.setup.count));
        const UserLampsCost cost = userLampsCostOf(added);
        QCOMPARE(cost.watts, row.wattsForFloor);
        QCOMPARE(cost.yearlyCost, row.yearlyCostForFloor);
        QCOMPARE(cost.monthlyCost, row.monthlyCostForFloor);
        QCOMPARE(coverageOf(added.lamps, 1, settings.ledEfficacy).lampLumens, row.lumensForFloor);
        const FloorFigures floor = calculateFloorFigures(calculation, added, need);
        QVERIFY2(relative(floor.summary.minimum / floor.summary.mean, row.uniformity) < 1e-6, name);
        QVERIFY2(floor.share >= FloorShareTarget - 1.0 / static_cast<double>(floor.summary.sortedValues.size()),
                 name);
        QCOMPARE(floor.verdict, FloorVerdict::Enough);
    }
}

// Without a calculation, without a need or without a map there is nothing to
// size or show; set-ups that could not be sized sort last whatever the order.
void TestFloorAdvice::nothingToSize()
{
    TankCalculation none = calculationOf(Tank{});
    none.result.status = LightDemandStatus::InputMissing;
    QVERIFY(lampTypeNeeds(none, LightingSettings{}, 37.5).isEmpty());
    QVERIFY(adviseLamps(none, LightingSettings{}, 37.5).empty());

    const TankCalculation calculation = calculationOf(Tank{});
    for (const double need : {0.0, -1.0, qQNaN()}) {
        const QList<LampTypeNeed> needs = lampTypeNeeds(calculation, LightingSettings{}, need);
        QCOMPARE(needs.size(), qsizetype(4));
        QVERIFY(!needs.first().physics.available);
        QVERIFY(setupLamps(needs.first().physics, SetupTarget::Floor).isEmpty());
        QCOMPARE(lampTypeNeedText(needs.first(), u','),
                 u"kompakty: model tego akwarium nie policzy; dawna reguła: %1 W"_s.arg(
                     wattsTextOf(needs.first().oldRuleWatts, u',')));
    }

    std::vector<SetupFigures> table = adviseLamps(calculation, LightingSettings{}, 37.5);
    table[0].available = false;
    table[5].available = false;
    for (const SetupOrder order : {SetupOrder::Cost, SetupOrder::Uniformity, SetupOrder::Lumens}) {
        sortSetups(table, order);
        QVERIFY(!table[table.size() - 1].available && !table[table.size() - 2].available);
        QVERIFY(std::all_of(table.begin(), table.end() - 2, [](const SetupFigures &row) { return row.available; }));
    }
    QVERIFY(plantsOnFloor(PlantSelection{}, LedLamps, FloorLightMap{}).empty());
}

// ---- the verdict ------------------------------------------------------------------

// The keeper's case: the first verdict says enough with its share, and the
// old rule's line gives both shares, the model's from the map itself.
void TestFloorAdvice::keepersCaseReadsEnough()
{
    const Tank tank;
    const TankCalculation calculation = calculationOf(tank);
    const LightingSettings settings = settingsWith({UserLamp{LedLamps, 20, 0}});
    const LightingFigures lighting = calculateLighting(calculation, settings);
    QCOMPARE(lighting.par, 37.5);
    const FloorFigures figures = calculateFloorFigures(calculation, settings, lighting.par);
    const FloorTexts texts = floorTextsOf(figures, settings, true, u',');

    QCOMPARE(figures.verdict, FloorVerdict::Enough);
    QCOMPARE(texts.verdict, u"Twoje lampy wystarczą: 100% dna ma dość światła (potrzeba roślin 37,5 µmol/m²/s)."_s);

    // 2400 lm of LED light is 36 µmol/s; the floor is 0.4 m².
    const double modelShare = figures.summary.mean * 0.4 / 36;
    QVERIFY(relative(figures.modelFloorFraction, modelShare) < 1e-9);
    QVERIFY(modelShare > 0.5 && modelShare < 0.7);
    // The old rule: 2500 lx over 0.4 m² from the lumens it asks for, which
    // come to (95 % glass, HQI-LED height 1.0 at 15 cm, 0.61 for 50 cm of tank)
    // 24 · 0.95 · 1.0 · 0.61 / (2 · 80) of the lamps' light.
    QVERIFY(relative(figures.oldRuleFloorFraction, 24 * 0.95 * 0.61 / 160) < 1e-12);
    const QString lightingCoverage = lightingTextsOf(lighting, u',').coveragePercent;
    QCOMPARE(lightingCoverage, u"21%"_s);
    QCOMPARE(texts.oldRule, u"Dawna reguła lumenów: 21 % – zakłada, że do dna dochodzi około 9 % światła lamp; "
                            "model tego akwarium: %1 %"_s.arg(std::lround(100 * modelShare)));
    // What the tank needs from physics agrees with what the keeper's lamp
    // gives: a 20 W lamp of the same length and beam covering the mean
    // `coverage` times over needs 20 W / coverage; the old rule's 96 W beside.
    const QList<LampTypeNeed> needs = lampTypeNeeds(calculation, settings, lighting.par);
    const LampTypeNeed &led = needs.last();
    QCOMPARE(led.physics.setup.lampType, LedLamps);
    QVERIFY(relative(led.physics.wattsForMean, 20 / figures.coverage) < 1e-3);
    const QString ledText = lampTypeNeedText(led, u',');
    QVERIFY2(ledText.startsWith(u"LED: %1 W ("_s.arg(std::lround(20 / figures.coverage)))
                 && ledText.endsWith(u"; dawna reguła: 96 W"_s), qPrintable(ledText));
    qDebug("%s\n%s; dimmer %s\n%s", qPrintable(texts.verdict), qPrintable(texts.oldRule), qPrintable(texts.dimmer),
           qPrintable(ledText));
    // The middle figure is a cell's mean like the others: never above the largest.
    QVERIFY(figures.centreCell <= figures.summary.maximum);
    QVERIFY(texts.ppfd.contains(u"środek "_s + formatFixed(figures.centreCell, 1, u',')));
}

// One 20 W LED of no length and a 10° beam: a bright spot lifts the mean past
// the need while most of the floor stays dark; the verdict says so, the
// dimmer cannot help, and the middle figure stays below the largest cell.
void TestFloorAdvice::brightSpotIsNotEnough()
{
    const Tank tank;
    const TankCalculation calculation = calculationOf(tank);
    UserLamp spot{LedLamps, 20, 0, 0, 10};
    const LightingSettings settings = settingsWith({spot});
    const FloorFigures figures = calculateFloorFigures(calculation, settings, ledNeed(tank));
    QVERIFY2(figures.coverage > 1 && figures.share < FloorShareForMost, qPrintable(QString::number(figures.share)));
    QCOMPARE(figures.verdict, FloorVerdict::BrightSpot);
    const FloorTexts texts = floorTextsOf(figures, settings, true, u',');
    QVERIFY2(texts.verdict.startsWith(u"Za mało dla większości dna, jasna plama pod lampą: "_s), qPrintable(texts.verdict));
    QVERIFY(!figures.dimmer.reachable);
    QCOMPARE(texts.dimmer, u"nawet przy 100% za słabo"_s);
    QVERIFY(figures.centreCell <= figures.summary.maximum);

    // The line sits at 80 %, and a mean far above the need does not move it.
    QCOMPARE(floorVerdictOf(37.5, 3, FloorShareForEnough), FloorVerdict::Plenty);
    QCOMPARE(floorVerdictOf(37.5, 3, std::nextafter(FloorShareForEnough, 0)), FloorVerdict::NearlyEnough);
    QCOMPARE(floorVerdictOf(37.5, 0.9, 0.3), FloorVerdict::TooLittle);
    QCOMPARE(floorVerdictOf(0, 0, 1), FloorVerdict::NothingNeeded);
}

void TestFloorAdvice::dimmerAimsAtTheShare_data()
{
    QTest::addColumn<QList<UserLamp>>("lamps");
    QTest::addColumn<double>("need");
    QTest::newRow("keeper's LED") << QList<UserLamp>{{LedLamps, 20, 0}} << 37.5;
    QTest::newRow("LED beside a tube") << QList<UserLamp>{{LedLamps, 0, 3000, 60, 60}, {FluorescentTubes, 15, 0}}
                                       << 45.0;
    QTest::newRow("the tube alone is enough") << QList<UserLamp>{{FluorescentTubes, 40, 0}, {LedLamps, 10, 0}}
                                              << 20.0;
}

// The setting found is the lowest whole per cent at which 80 % of the
// floor reaches the need, on the maps the window shows.
void TestFloorAdvice::dimmerAimsAtTheShare()
{
    QFETCH(QList<UserLamp>, lamps);
    QFETCH(double, need);
    const FloorFigures figures = calculateFloorFigures(calculationOf(Tank{}), settingsWith(lamps), need);
    const DimmerAdvice &advice = figures.dimmer;
    QVERIFY(advice.reachable);
    const auto shareAt = [&](int percent) {
        return summariseFloorLight(combineFloorLight(figures.parts, percent)).shareAtOrAbove(need);
    };
    QVERIFY(shareAt(advice.percent) >= FloorShareForEnough);
    if (advice.percent > 1)
        QVERIFY(shareAt(advice.percent - 1) < FloorShareForEnough);
    QCOMPARE(advice.share, shareAt(advice.percent));
}

// LED drivers draw about in proportion to the dimmer; other lamps do not dim.
void TestFloorAdvice::dimmedLedLampsDrawLess()
{
    LightingSettings settings = settingsWith({{LedLamps, 20, 0}, {FluorescentTubes, 30, 0}, {LedLamps, 0, 1200}}, 50);
    const UserLampsCost half = userLampsCostOf(settings);
    QCOMPARE(half.watts, 30 + (20 + 10) * 0.5);
    QCOMPARE(half.yearlyCost, computeYearlyCost(45, settings.pricePerKwh, settings.hoursPerDay));
    settings.dimmerPercent = 100;
    QCOMPARE(userLampsCostOf(settings).watts, 60.0);
}

// ---- height ---------------------------------------------------------------------

// At three heights the curve is the model's own map of the keeper's lamp at
// the dimmer set; the main window's own height is on the curve.
void TestFloorAdvice::heightCurveIsTheModel()
{
    Tank tank;
    tank.lampHeight = 17;
    const TankCalculation calculation = calculationOf(tank);
    const LightingSettings settings = settingsWith({UserLamp{LedLamps, 20, 0}}, 70);
    const std::vector<HeightPoint> curve = heightCurve(calculation, settings, ledNeed(tank));
    QCOMPARE(curve.size(), std::size_t{12});
    QVERIFY(std::is_sorted(curve.begin(), curve.end(),
                           [](const HeightPoint &a, const HeightPoint &b) { return a.heightCm < b.heightCm; }));
    for (const int height : {0, 17, 40}) {
        const auto point = std::find_if(curve.begin(), curve.end(),
                                        [height](const HeightPoint &p) { return p.heightCm == height; });
        QVERIFY(point != curve.end());
        const FloorLightSummary model = summariseFloorLight(
            floorInColours(keepersModel(height / 100.0, 36 * 0.7), LedLamps));
        QVERIFY2(relative(point->mean, model.mean) < 1e-9, qPrintable(QString::number(height)));
        QVERIFY(relative(point->uniformity, model.minimum / model.mean) < 1e-9);
        QCOMPARE(point->share, model.shareAtOrAbove(ledNeed(tank)));
    }
}

// A narrow lamp hung higher spreads its spot: the advice names the height;
// the keeper's lamp already lights the whole floor, so nothing is advised.
void TestFloorAdvice::heightAdviceWhenItMatters()
{
    Tank tank;
    tank.lampHeight = 5;
    const TankCalculation calculation = calculationOf(tank);
    const double need = 20;
    const LightingSettings narrow = settingsWith({UserLamp{LedLamps, 0, 4000, 20, 30}});
    const std::vector<HeightPoint> curve = heightCurve(calculation, narrow, need);
    const auto current = std::find_if(curve.begin(), curve.end(), [](const HeightPoint &p) { return p.heightCm == 5; });
    QVERIFY(current != curve.end());
    const auto best = std::max_element(curve.begin(), curve.end(),
                                       [](const HeightPoint &a, const HeightPoint &b) { return a.share < b.share; });
    QVERIFY2(best->share - current->share > HeightAdviceMargin, qPrintable(QString::number(best->share)));
    QCOMPARE(heightAdviceText(curve, 5, current->share, u','),
             u"Na wysokości %1 cm nad wodą dość światła miałoby %2 % dna (teraz %3 %)."_s.arg(best->heightCm)
                 .arg(std::lround(100 * best->share))
                 .arg(std::lround(100 * current->share)));

    tank.lampHeight = 15;
    const std::vector<HeightPoint> keepers = heightCurve(calculationOf(tank),
                                                         settingsWith({UserLamp{LedLamps, 20, 0}}), 37.5);
    QCOMPARE(heightAdviceText(keepers, 15, 1.0, u','), QString());
    QVERIFY(heightCurve(calculationOf(tank), LightingSettings{}, 37.5).empty());
}

// ---- plants on the floor ---------------------------------------------------------

// Each plant's share is that of the map's cells at or above its need, and its
// outline is exactly those cells. The lamp hangs near the back glass, so the
// front lacks.
void TestFloorAdvice::plantsAgainstTheCells()
{
    FloorLightInput input = keepersModel(0.1, 30);
    input.lamps[0].yM = 0.36;
    const FloorLightMap map = computeFloorLight(input);
    const FloorLightSummary summary = summariseFloorLight(map);
    PlantSelection selection;
    selection.selectedNames[0] = u"  Glossostigma "_s;
    selection.selectedLux[0] = 2500;
    selection.selectedNames[4] = u"Anubias"_s;
    selection.selectedLux[4] = 300;
    selection.selectedNames[7] = u"Rotala"_s;
    selection.selectedLux[7] = 50000;

    const std::vector<PlantOnFloor> plants = plantsOnFloor(selection, FluorescentTubes, map);
    QCOMPARE(plants.size(), std::size_t{3});
    QCOMPARE(plants[0].name, u"Glossostigma"_s);
    for (const PlantOnFloor &plant : plants) {
        QCOMPARE(plant.need, plant.lux * 0.0135);
        QCOMPARE(plant.share, summary.shareAtOrAbove(plant.need));
        QCOMPARE(plant.meets.size(), map.ppfd.size());
        for (std::size_t i = 0; i < map.ppfd.size(); ++i)
            QCOMPARE(bool(plant.meets[i]), map.ppfd[i] >= plant.need);
    }
    QVERIFY(plants[0].share > 0.1 && plants[0].share < 0.9);
    QCOMPARE(plants[0].lacking, FloorPart::Front);
    QVERIFY2(plantFloorText(plants[0], u',').endsWith(u" % dna – z przodu za mało"_s),
             qPrintable(plantFloorText(plants[0], u',')));
    QCOMPARE(plants[1].lacking, FloorPart::Nowhere);
    QCOMPARE(plants[2].lacking, FloorPart::Everywhere);
}

void TestFloorAdvice::lackingPart_data()
{
    QTest::addColumn<QStringList>("floor"); // row 0, the front, first; '.' where light is lacking
    QTest::addColumn<FloorPart>("part");
    QTest::newRow("all lit") << QStringList{u"######"_s, u"######"_s} << FloorPart::Nowhere;
    QTest::newRow("all dark") << QStringList{u"......"_s, u"......"_s} << FloorPart::Everywhere;
    QTest::newRow("front strip") << QStringList{u"......"_s, u"##.###"_s, u"######"_s, u"######"_s}
                                 << FloorPart::Front;
    QTest::newRow("back, odd rows") << QStringList{u"######"_s, u"#.####"_s, u"......"_s} << FloorPart::Back;
    QTest::newRow("right end") << QStringList{u"####.."_s, u"#####."_s, u"####.."_s} << FloorPart::Right;
    QTest::newRow("left end") << QStringList{u".#####"_s, u"..####"_s, u".#####"_s} << FloorPart::Left;
    QTest::newRow("both ends") << QStringList{u".####."_s, u".####."_s, u".####."_s} << FloorPart::Ends;
    QTest::newRow("along the glass") << QStringList{u"......"_s, u".####."_s, u".####."_s, u"......"_s}
                                     << FloorPart::AlongTheGlass;
    QTest::newRow("middle") << QStringList{u"######"_s, u"##..##"_s, u"##..##"_s, u"######"_s}
                            << FloorPart::Middle;
    QTest::newRow("scattered") << QStringList{u"#.####"_s, u"####.#"_s, u"##.###"_s, u"#####."_s, u".#####"_s,
                                              u"###.##"_s}
                               << FloorPart::Scattered;
}

void TestFloorAdvice::lackingPart()
{
    QFETCH(QStringList, floor);
    QFETCH(FloorPart, part);
    std::vector<bool> meets;
    for (const QString &row : floor) {
        for (const QChar cell : row)
            meets.push_back(cell == u'#');
    }
    QCOMPARE(::lackingPart(meets, static_cast<int>(floor.first().size()), static_cast<int>(floor.size())), part);
}

void TestFloorAdvice::plantTexts()
{
    PlantOnFloor plant;
    plant.name = u"Glossostigma"_s;
    plant.share = 0.404;
    plant.lacking = FloorPart::Front;
    QCOMPARE(plantFloorText(plant, u','), u"Glossostigma: 40 % dna – z przodu za mało"_s);
    plant.share = 1;
    plant.lacking = FloorPart::Nowhere;
    QCOMPARE(plantFloorText(plant, u','), u"Glossostigma: 100 % dna"_s);
}

QTEST_GUILESS_MAIN(TestFloorAdvice)
#include "test_floor_advice.moc"
