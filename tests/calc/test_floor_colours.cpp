// Lamps as photons and the floor in colours: the conversion table at its
// sources' own figures, fluxes given by the maker kept exactly, the bands
// adding up to the grey model when the water takes nothing, and pure water's
// loss over a depth worked out by hand from its table.

#include "floor_bands.h"
#include "lamp_photons.h"
#include "light_demand.h"
#include "lighting.h"

#include <QTest>

#include <cmath>

namespace {

double relative(double a, double b)
{
    return std::fabs(a - b) / std::max(std::fabs(b), 1e-300);
}

FloorLightInput keepersTank()
{
    FloorLightInput input;
    input.lengthM = 1.0;
    input.widthM = 0.4;
    input.depthM = 0.5;
    input.lampHeightM = 0.15;
    input.coverGlass = true;
    return input;
}

FloorLamp barAt(double flux, double length, double y, bool dimmable)
{
    FloorLamp lamp;
    lamp.photonFlux = flux;
    lamp.lengthM = length;
    lamp.yM = y;
    lamp.dimmable = dimmable;
    return lamp;
}

} // namespace

class TestFloorColours : public QObject {
    Q_OBJECT

private slots:
    void conversionAtItsSources_data();
    void conversionAtItsSources();
    void conversionBetweenAndBeyondTheTable();
    void makersFluxIsKeptExactly();
    void channelsAddUpByBand();
    void bandSharesAddUpToOne();
    void fittingsAndRangeVerdicts();
    void bandsWithoutWaterAddUpToTheGreyModel();
    void eachBandIsTheGreyModelOfItsOwnLight();
    void pureWaterOverAWorkedDepth();
    void clarityLevelsKeepTheOldLossForWhite_data();
    void clarityLevelsKeepTheOldLossForWhite();
    void sensorsAtPointsMatchTheMap();
};

void TestFloorColours::conversionAtItsSources_data()
{
    QTest::addColumn<double>("kelvin");
    QTest::addColumn<int>("rendering");
    QTest::addColumn<double>("perLumen");

    QTest::newRow("white LED 5000 K Ra 80, measured") << 5000.0 << int(ColourRendering::Ra80) << 0.0132;
    QTest::newRow("white LED 3000 K Ra 97, measured") << 3000.0 << int(ColourRendering::Ra95) << 0.0169;
    QTest::newRow("white LED without colour, the old factor") << 0.0 << int(ColourRendering::Unknown) << 0.015;
    QTest::newRow("temperature given, rendering not") << 4000.0 << int(ColourRendering::Unknown) << 0.015;
}

void TestFloorColours::conversionAtItsSources()
{
    QFETCH(double, kelvin);
    QFETCH(int, rendering);
    QFETCH(double, perLumen);

    QCOMPARE(micromolesPerLumen(kelvin, static_cast<ColourRendering>(rendering)), perLumen);
    const LampPhotons photons = photonsFromLumens(2000, kelvin, static_cast<ColourRendering>(rendering));
    QCOMPARE(photons.flux, 2000 * perLumen);
    // ±10 % without the colour, ±5 % with it.
    const double spread = rendering == int(ColourRendering::Unknown) || kelvin == 0 ? 0.10 : 0.05;
    QVERIFY(relative(photons.low, photons.flux * (1 - spread)) < 1e-12);
    QVERIFY(relative(photons.high, photons.flux * (1 + spread)) < 1e-12);
}

void TestFloorColours::conversionBetweenAndBeyondTheTable()
{
    // Halfway between 4000 and 5000 K, halfway between their figures.
    QVERIFY(relative(micromolesPerLumen(4500, ColourRendering::Ra80), (0.0136 + 0.0132) / 2) < 1e-12);
    // Outside 2700–6500 K the ends hold.
    QCOMPARE(micromolesPerLumen(2000, ColourRendering::Ra90), micromolesPerLumen(2700, ColourRendering::Ra90));
    QCOMPARE(micromolesPerLumen(10000, ColourRendering::Ra90), micromolesPerLumen(6500, ColourRendering::Ra90));
    // Better rendering gives more photons per lumen at every temperature.
    for (double k = 2700; k <= 6500; k += 100) {
        QVERIFY(micromolesPerLumen(k, ColourRendering::Ra90) > micromolesPerLumen(k, ColourRendering::Ra80));
        QVERIFY(micromolesPerLumen(k, ColourRendering::Ra95) > micromolesPerLumen(k, ColourRendering::Ra90));
    }
    // The old rule's factors for the other types are the published ones, and
    // its LED factor is a white LED without colour.
    QCOMPARE(luxToPpfdFactor(FluorescentTubes), 0.0135);
    QCOMPARE(luxToPpfdFactor(HqiLamps), 0.0141);
    QCOMPARE(luxToPpfdFactor(LedLamps), micromolesPerLumen(0, ColourRendering::Unknown));
}

void TestFloorColours::makersFluxIsKeptExactly()
{
    const LampPhotons ppf = photonsFromPpf(123.4, LampLight::WhiteLed, 4000);
    QCOMPARE(ppf.flux, 123.4);
    QVERIFY(!ppf.isUncertain());
    const LampPhotons efficacy = photonsFromEfficacy(2.7, 45, LampLight::MetalHalide);
    QCOMPARE(efficacy.flux, 2.7 * 45);
    QCOMPARE(efficacy.low, efficacy.flux);
    QCOMPARE(efficacy.high, efficacy.flux);
    const BandValues perBand = efficacy.bandFlux();
    QVERIFY(relative(perBand[0] + perBand[1] + perBand[2], efficacy.flux) < 1e-12);
    // Nonsense gives nothing rather than a negative or endless flux.
    QCOMPARE(photonsFromPpf(-5, LampLight::WhiteLed).flux, 0.0);
    QCOMPARE(photonsFromEfficacy(qInf(), 10, LampLight::WhiteLed).flux, 0.0);
}

void TestFloorColours::channelsAddUpByBand()
{
    // A bar of red and blue given by PPF, and a white channel by its watts.
    const std::vector<LampChannel> exact = {{LampLight::RedLed, 0, 20, 0}, {LampLight::BlueLed, 0, 10, 0}};
    const LampPhotons byPpf = photonsOfChannels(exact);
    QCOMPARE(byPpf.flux, 30.0);
    QVERIFY(!byPpf.isUncertain());
    const BandValues red = bandSharesOf(LampLight::RedLed);
    const BandValues blue = bandSharesOf(LampLight::BlueLed);
    for (int b = 0; b < WaveBandCount; ++b)
        QVERIFY(std::fabs(byPpf.bandFlux()[b] - (20 * red[b] + 10 * blue[b])) < 1e-12);

    std::vector<LampChannel> withWhite = exact;
    withWhite.push_back({LampLight::WhiteLed, 10, 0, 6500});
    const LampPhotons mixed = photonsOfChannels(withWhite);
    const double white = 10 * typicalLedEfficacy(LampLight::WhiteLed);
    QVERIFY(relative(mixed.flux, 30 + white) < 1e-12);
    // Only the channel known by its watts is uncertain, by its own ±20 %.
    QVERIFY(relative(mixed.low, 30 + 0.8 * white) < 1e-12);
    QVERIFY(relative(mixed.high, 30 + 1.2 * white) < 1e-12);
}

void TestFloorColours::bandSharesAddUpToOne()
{
    for (LampLight light : {LampLight::WhiteLed, LampLight::Fluorescent, LampLight::MetalHalide, LampLight::BlueLed,
                            LampLight::GreenLed, LampLight::RedLed}) {
        for (double k : {0.0, 2000.0, 2700.0, 3500.0, 5000.0, 6500.0, 9000.0}) {
            const BandValues shares = bandSharesOf(light, k);
            QVERIFY(std::fabs(shares[0] + shares[1] + shares[2] - 1) < 1e-12);
            for (double share : shares)
                QVERIFY(share >= 0);
        }
    }
    // A colder white has more blue and less red.
    QVERIFY(bandSharesOf(LampLight::WhiteLed, 6500)[0] > bandSharesOf(LampLight::WhiteLed, 2700)[0]);
    QVERIFY(bandSharesOf(LampLight::WhiteLed, 6500)[2] < bandSharesOf(LampLight::WhiteLed, 2700)[2]);
}

void TestFloorColours::fittingsAndRangeVerdicts()
{
    QCOMPARE(shareSentDown(LampFitting::LedBar), 1.0);
    QCOMPARE(shareSentDown(LampFitting::Bare), 0.5);
    QVERIFY(shareSentDown(LampFitting::Reflector) > shareSentDown(LampFitting::PlainFixture));
    QVERIFY(shareSentDown(LampFitting::PlainFixture) > shareSentDown(LampFitting::Bare));

    // A white LED by lumens without colour (±10 %) beside one given by PPF:
    // only the first one's part of the floor's light is uncertain.
    const std::vector<LampPhotons> lamps = {photonsFromLumens(2000, 0, ColourRendering::Unknown),
                                            photonsFromPpf(30, LampLight::WhiteLed)};
    const FigureRange byFlux = rangeOfFigure(40, lamps);
    QVERIFY(relative(byFlux.low, 40 - 0.1 * 40 * 30 / 60) < 1e-12);
    QVERIFY(relative(byFlux.high, 40 + 0.1 * 40 * 30 / 60) < 1e-12);
    const FigureRange byParts = rangeOfFigure(40, lamps, {10, 30});
    QVERIFY(relative(byParts.low, 39) < 1e-12);
    QVERIFY(relative(byParts.high, 41) < 1e-12);
    QCOMPARE(verdictOfRange(byParts.low, byParts.high, 40), RangeVerdict::Straddles);

    QCOMPARE(verdictOfRange(40, 48, 37.5), RangeVerdict::Enough);
    QCOMPARE(verdictOfRange(37.5, 40, 37.5), RangeVerdict::Enough);
    QCOMPARE(verdictOfRange(30, 36, 37.5), RangeVerdict::Short);
    QCOMPARE(verdictOfRange(34, 41, 37.5), RangeVerdict::Straddles);
}

// With water that takes nothing, following the light band by band and
// adding up gives the grey model's floor, the dimmable and fixed lamps alike.
void TestFloorColours::bandsWithoutWaterAddUpToTheGreyModel()
{
    FloorBandsInput input;
    input.floor = keepersTank();
    input.floor.lamps = {barAt(36, 0.9, 0.1, true), barAt(20, 0, 0.3, false)};
    input.floor.lamps[1].beamAngleDeg = 60;
    input.lampShares = {bandSharesOf(LampLight::WhiteLed, 3000), bandSharesOf(LampLight::RedLed)};
    input.water = WaterColour{};

    const FloorBands bands = computeFloorBands(input);
    const FloorLightParts grey = computeFloorLightParts(input.floor);
    QVERIFY(!bands.isEmpty());
    for (const auto &[colour, plain] : {std::pair{&bands.par.dimmable, &grey.dimmable},
                                       std::pair{&bands.par.fixed, &grey.fixed}}) {
        QCOMPARE(colour->ppfd.size(), plain->ppfd.size());
        for (std::size_t i = 0; i < plain->ppfd.size(); ++i)
            QVERIFY2(relative(colour->ppfd[i], plain->ppfd[i]) < 1e-3, qPrintable(QString::number(i)));
        QVERIFY(relative(colour->centrePpfd, plain->centrePpfd) < 1e-3);
    }
    QVERIFY(relative(summariseFloorLight(combineFloorLight(bands.par, 60)).mean,
                     summariseFloorLight(combineFloorLight(grey, 60)).mean)
            < 1e-3);
}

// Followed together, each band is exactly what the grey model gives for the
// band's own light and water alone: the bands share the rays, never the sums.
void TestFloorColours::eachBandIsTheGreyModelOfItsOwnLight()
{
    FloorBandsInput input;
    input.floor = keepersTank();
    input.floor.lamps = {barAt(36, 0.9, 0.1, true), barAt(20, 0, 0.3, false), barAt(10, 1.4, 0.25, true)};
    input.floor.lamps[1].beamAngleDeg = 60;
    input.lampShares = {bandSharesOf(LampLight::WhiteLed, 3000), bandSharesOf(LampLight::BlueLed),
                        bandSharesOf(LampLight::MetalHalide)};
    input.water = waterOfClarity(0.6);

    const FloorBands together = computeFloorBands(input);
    const std::vector<FloorPoint> points = {{0.5, 0.2}, {0.03, 0.37}, {0.8, 0.1}};
    std::vector<double> atPoints(points.size(), 0.0);
    for (int b = 0; b < WaveBandCount; ++b) {
        FloorLightInput alone = input.floor;
        alone.clarityFactor = input.water.clarityFactors()[b];
        for (std::size_t i = 0; i < alone.lamps.size(); ++i)
            alone.lamps[i].photonFlux *= input.lampShares[i][b];
        const FloorLightParts grey = computeFloorLightParts(alone);
        const FloorLightParts &band = together.bands[b];
        QCOMPARE(band.fixed.ppfd.size(), grey.fixed.ppfd.size());
        for (std::size_t i = 0; i < grey.fixed.ppfd.size(); ++i) {
            QVERIFY(relative(band.fixed.ppfd[i], grey.fixed.ppfd[i]) < 1e-12);
            QVERIFY(relative(band.dimmable.ppfd[i], grey.dimmable.ppfd[i]) < 1e-12);
        }
        QVERIFY(relative(band.dimmable.centrePpfd, grey.dimmable.centrePpfd) < 1e-12);
        const std::vector<double> greyPoints = computeFloorLightAt(alone, points);
        for (std::size_t i = 0; i < points.size(); ++i)
            atPoints[i] += greyPoints[i];
    }
    const std::vector<double> bandPoints = computeFloorBandsAt(input, points);
    for (std::size_t i = 0; i < points.size(); ++i)
        QVERIFY(relative(bandPoints[i], atPoints[i]) < 1e-12);
}

// Straight below a point lamp only the vertical ray reaches the floor, so
// over 40 cm of pure water each band keeps e^(−a·0.4) of what it had, a the
// band's mean of the table: (0.00663/2 + 0.00473 + … + 0.01500 + 0.02040/2)/10
// = 0.0091395 per metre in the blue, 0.06982 in the green, 0.37355 in the red.
void TestFloorColours::pureWaterOverAWorkedDepth()
{
    const BandValues a = pureWaterAbsorption();
    QVERIFY(relative(a[0], 0.0091395) < 1e-12);
    QVERIFY(relative(a[1], 0.06982) < 1e-12);
    QVERIFY(relative(a[2], 0.37355) < 1e-12);
    const BandValues kept = {0.9963508743010395, 0.9724583812841477, 0.8612073318504592};

    FloorBandsInput input;
    input.floor = keepersTank();
    input.floor.depthM = 0.4;
    input.floor.wallFactor = 0;
    input.floor.lamps = {barAt(30, 0, 0.2, false)};
    input.lampShares = {BandValues{0.2, 0.5, 0.3}};
    FloorBandsInput dry = input;
    dry.water = WaterColour{};
    input.water = pureWater();

    const FloorBands wet = computeFloorBands(input);
    const FloorBands none = computeFloorBands(dry);
    for (int b = 0; b < WaveBandCount; ++b) {
        const double ratio = wet.bands[b].fixed.centrePpfd / none.bands[b].fixed.centrePpfd;
        QVERIFY2(relative(ratio, kept[b]) < 1e-9, qPrintable(QString::number(ratio, 'g', 12)));
    }
    // The sensor at that point reads the same as the map's own centre.
    const std::vector<double> atCentre = computeFloorBandsAt(input, {{0.5, 0.2}});
    QCOMPARE(atCentre.size(), std::size_t(1));
    QVERIFY(relative(atCentre[0], wet.par.fixed.centrePpfd) < 1e-12);
}

void TestFloorColours::clarityLevelsKeepTheOldLossForWhite_data()
{
    QTest::addColumn<int>("level");
    for (int level = 0; level <= 6; ++level)
        QTest::newRow(qPrintable(QStringLiteral("clarity level %1").arg(level))) << level;
}

// Each level of the old rule takes, from a white lamp's light over 0.5 m,
// what it always took, beyond what pure water takes; and the matter that
// stains the water takes more blue than green, more green than red.
void TestFloorColours::clarityLevelsKeepTheOldLossForWhite()
{
    QFETCH(int, level);
    const double f = 1 / clarityFactor(level);
    const WaterColour water = waterOfClarity(f);
    const BandValues white = referenceWhiteShares();
    const BandValues pure = pureWaterAbsorption();
    double keptPure = 0;
    double keptHere = 0;
    for (int b = 0; b < WaveBandCount; ++b) {
        keptPure += white[b] * std::exp(-pure[b] * 0.5);
        keptHere += white[b] * water.clarityFactors()[b];
    }
    QVERIFY2(relative(keptHere, f * keptPure) < 1e-9, qPrintable(QString::number(keptHere / keptPure)));
    if (level == 0) {
        QCOMPARE(water.absorption, pure);
        return;
    }
    const double blue = water.absorption[0] - pure[0];
    const double green = water.absorption[1] - pure[1];
    const double red = water.absorption[2] - pure[2];
    QVERIFY(blue > green && green > red && red > 0);
}

// A sensor lying at a point reads what the map's cells around it average to,
// for a floor whose light changes slowly, and the sensors see the walls.
void TestFloorColours::sensorsAtPointsMatchTheMap()
{
    FloorLightInput input = keepersTank();
    input.lamps = {barAt(36, 0.9, 0.2, true)};
    input.cellM = 0.005;
    const FloorLightMap map = computeFloorLight(input);
    const std::vector<FloorPoint> points = {{0.5, 0.2}, {0.2125, 0.1125}, {0.0525, 0.3525}, {0.9, 0.05}};
    const std::vector<double> values = computeFloorLightAt(input, points);
    QCOMPARE(values.size(), points.size());
    QVERIFY(relative(values[0], map.centrePpfd) < 1e-12);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const int column = static_cast<int>(points[i].xM / map.cellLengthM);
        const int row = static_cast<int>(points[i].yM / map.cellWidthM);
        QVERIFY2(relative(values[i], map.at(column, row)) < 0.01,
                 qPrintable(QStringLiteral("%1 against %2").arg(values[i]).arg(map.at(column, row))));
    }
    input.wallFactor = 0;
    QVERIFY(computeFloorLightAt(input, points)[2] < values[2]);
}

QTEST_GUILESS_MAIN(TestFloorColours)
#include "test_floor_colours.moc"
