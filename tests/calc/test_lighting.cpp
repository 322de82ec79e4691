// LED lamps, the user's price and hours, lumens, lumens per litre, PAR, the
// user's own lamps and the comparison of the four lamp types. Expected values
// come from the formulas, worked out here from the factor tables, never from
// the functions under test.

#include "lighting.h"
#include "worked_case.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The formula of the light demand with its factors given.
double demandWatts(double lux, double areaM2, double clarity, double lampType, double glass, double lampHeight,
                   double tankHeight)
{
    // Case A: 1000 × 0.4 × 2 × 1 × 1 / (24 × 0.95 × 1 × 0.61) = 800 / 13.908 ≈ 57.52 W of tubes.
    return lux * areaM2 * 2 * clarity * lampType / (24 * glass * lampHeight * tankHeight);
}

bool near(long double actual, long double expected)
{
    // Relative tolerance of 1e-12, absolute when the expected value is below 1 in size.
    return std::fabs(actual - expected) <= 1e-12L * std::max(1.0L, std::fabs(expected));
}

// Case A calculated for plants of these lux values, by the lux option given.
TankCalculation calculatedForPlants(LampType lampType, int luxOption, const QList<int> &luxes)
{
    // Starts from case A and fills the plant selection with one generated name and lux value per
    // entry, in order; the count tells the calculation how many entries to read, and the comma is
    // the decimal separator of the texts.
    LightDemandInput input = caseA();
    input.lampType = lampType;
    input.luxOption = static_cast<LuxOption>(luxOption);
    PlantSelection selection;
    for (qsizetype i = 0; i < luxes.size(); ++i) {
        selection.selectedNames[static_cast<std::size_t>(i)] = u"Roślina %1"_s.arg(i + 1);
        selection.selectedLux[static_cast<std::size_t>(i)] = luxes.at(i);
    }
    selection.selectedCount = static_cast<std::int32_t>(luxes.size());
    return {input, calculateLightDemand(input, selection, u',')};
}

} // namespace

Q_DECLARE_METATYPE(LightDemandInput)
Q_DECLARE_METATYPE(LightLevel)
Q_DECLARE_METATYPE(UserLamp)
Q_DECLARE_METATYPE(CoverageVerdict)

class TestLighting : public QObject {
    Q_OBJECT

private slots:
    void ledWatts_data();
    void ledWatts();
    void ledEfficacyEntry_data();
    void ledEfficacyEntry();

    void priceAndHoursEntries_data();
    void priceAndHoursEntries();
    void defaultsGiveTheEarlierCostToTheBit_data();
    void defaultsGiveTheEarlierCostToTheBit();
    void otherPricesAndHours_data();
    void otherPricesAndHours();

    void lumensAndPar_data();
    void lumensAndPar();
    void levelBounds_data();
    void levelBounds();
    void levelsFollowTheShownFigures_data();
    void levelsFollowTheShownFigures();

    void lampEntriesAreRounded_data();
    void lampEntriesAreRounded();
    void coverage_data();
    void coverage();
    void verdicts_data();
    void verdicts();
    void userLampsCost_data();
    void userLampsCost();

    void comparisonComesFromTheCalculation_data();
    void comparisonComesFromTheCalculation();
    void nothingBeforeACalculation();

    void mainWindowLabels_data();
    void mainWindowLabels();
};

// ---------------------------------------------------------------- LED

void TestLighting::ledWatts_data()
{
    QTest::addColumn<double>("efficacy");
    QTest::addColumn<int>("lampHeight");
    QTest::addColumn<double>("heightFactor"); // from the HQI lamp height table
    QTest::addColumn<QString>("wattsText");

    // LED watts are case A's tube watts × 80 / efficacy over the height factor: 120 lm/W at 10 cm
    // gives 57.52 × 0.667 ≈ 38.35, shown as 38; 40 lm/W at 5 cm gives 800 × 2 / (24 × 0.95 × 1.05
    // × 0.61) ≈ 109.6, shown as 110.
    QTest::newRow("120 lm/W, 10 cm") << 120.0 << 10 << 1.0 << u"38"_s;
    QTest::newRow("40 lm/W, 5 cm") << 40.0 << 5 << 1.05 << u"110"_s;
    QTest::newRow("250 lm/W, 26 cm") << 250.0 << 26 << 0.95 << u"19"_s;
    QTest::newRow("132,5 lm/W, 45 cm") << 132.5 << 45 << 0.86 << u"40"_s;
    QTest::newRow("80 lm/W, 70 cm") << 80.0 << 70 << 0.65 << u"88"_s;
    QTest::newRow("150 lm/W, 101 cm") << 150.0 << 101 << 0.3 << u"102"_s;
    // Tubes would read 0.89 at 25 cm: LED lamps use the HQI table.
    QTest::newRow("100 lm/W, 25 cm") << 100.0 << 25 << 1.0 << u"46"_s;
}

void TestLighting::ledWatts()
{
    QFETCH(double, efficacy);
    QFETCH(int, lampHeight);
    QFETCH(double, heightFactor);
    QFETCH(QString, wattsText);

    LightDemandInput input = caseA();
    input.lampType = LedLamps;
    input.ledEfficacy = efficacy;
    input.lampHeightCm = lampHeight;
    const TankCalculation calculation = calculated(input);

    // Case A's lux, area, clarity, glass and tank factors stay fixed; only the lamp factor 80 /
    // efficacy and the height factor change per row.
    const double expected = demandWatts(1000, 0.4, 1.0, 80 / efficacy, 0.95, heightFactor, 0.61);
    QCOMPARE(calculation.result.status, LightDemandStatus::Calculated);
    QVERIFY2(near(calculation.result.watts, expected), qPrintable(QString::number(calculation.result.watts)));
    // wattsText is rounded to whole watts.
    QCOMPARE(calculation.result.wattsText, wattsText);

    // The lamps window works from the same figures; its lumens are the
    // watts times the LED's own efficacy.
    LightingSettings settings;
    settings.ledEfficacy = efficacy;
    const LightingFigures figures = calculateLighting(calculation, settings);
    QCOMPARE(figures.watts, calculation.result.watts);
    // Lumens are watts × efficacy, so the efficacy cancels the 80 / efficacy factor and every row
    // at 10 cm needs about 4601.67 lm.
    QVERIFY(near(figures.lumensNeeded, expected * efficacy));
}

void TestLighting::ledEfficacyEntry_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("efficacy"); // 0: refused

    // Accepted range is 40 to 250 lm/W, checked after rounding to two decimals, so 39,995 becomes
    // 40.00 and passes while 250,01 fails. Comma or point and surrounding blanks are allowed;
    // exponents, a second separator, units and empty text are refused.
    QTest::newRow("default") << u"120"_s << 120.0;
    QTest::newRow("lowest") << u"40"_s << 40.0;
    QTest::newRow("highest") << u"250"_s << 250.0;
    QTest::newRow("decimal comma") << u"132,5"_s << 132.5;
    QTest::newRow("decimal point, blanks") << u" 132.5 "_s << 132.5;
    // Kept, shown and used with two decimals.
    QTest::newRow("third decimal rounds") << u"133,337"_s << 133.34;
    QTest::newRow("rounds to the lowest") << u"39,995"_s << 40.0;
    QTest::newRow("just below") << u"39,9"_s << 0.0;
    QTest::newRow("just above") << u"250,01"_s << 0.0;
    QTest::newRow("zero") << u"0"_s << 0.0;
    QTest::newRow("negative") << u"-120"_s << 0.0;
    QTest::newRow("exponent") << u"1e2"_s << 0.0;
    QTest::newRow("two separators") << u"1,2.0"_s << 0.0;
    QTest::newRow("unit typed") << u"120 lm/W"_s << 0.0;
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("separator only") << u","_s << 0.0;
}

void TestLighting::ledEfficacyEntry()
{
    QFETCH(QString, text);
    QFETCH(double, efficacy);

    const Entry<double> entry = parseLedEfficacy(text);
    if (efficacy == 0) {
        // Every refusal gives the same message.
        QVERIFY(!entry.value);
        QCOMPARE(entry.message, u"Skuteczność świetlna LED musi wynosić od 40 do 250 lm/W !!"_s);
        return;
    }
    QCOMPARE(entry.value, std::optional<double>(efficacy));
    QVERIFY(entry.message.isEmpty());
    // The rounded efficacy is the one the LED lamp factor uses.
    QCOMPARE(lampTypeFactor(LedLamps, efficacy), 80 / efficacy);
}

// ---------------------------------------------------------------- price and hours

void TestLighting::priceAndHoursEntries_data()
{
    QTest::addColumn<QString>("priceText");
    QTest::addColumn<QString>("hoursText");
    QTest::addColumn<long double>("price"); // -1: refused
    QTest::addColumn<int>("hours");         // 0: refused

    // "0,35" must give the very number the cost always used.
    QTest::newRow("defaults") << u"0,35"_s << u"12"_s << 0.35L << 12;
    // Trailing zeros must give the same bits as 0,35. Prices run 0 to 100 and keep four decimals,
    // the fifth rounding; hours are whole from 1 to 24, though 12,0 is accepted. Refused rows pair
    // a bad price with bad hours so one row checks both messages.
    QTest::newRow("trailing zeros") << u"0,3500"_s << u"12,0"_s << 0.35L << 12;
    QTest::newRow("point") << u"1.15"_s << u"8"_s << 1.15L << 8;
    QTest::newRow("four decimals") << u"0,6212"_s << u"1"_s << 0.6212L << 1;
    QTest::newRow("fifth decimal rounds") << u"1,23456"_s << u"24"_s << 1.2346L << 24;
    QTest::newRow("free light") << u"0"_s << u"10"_s << 0.0L << 10;
    QTest::newRow("highest price") << u"100"_s << u"12"_s << 100.0L << 12;
    QTest::newRow("above the range") << u"100,01"_s << u"25"_s << -1.0L << 0;
    QTest::newRow("negative") << u"-1"_s << u"-1"_s << -1.0L << 0;
    QTest::newRow("no hours") << u"zł"_s << u"0"_s << -1.0L << 0;
    QTest::newRow("half hours") << QString() << u"12,5"_s << -1.0L << 0;
}

void TestLighting::priceAndHoursEntries()
{
    QFETCH(QString, priceText);
    QFETCH(QString, hoursText);
    QFETCH(long double, price);
    QFETCH(int, hours);

    const Entry<long double> priceEntry = parsePricePerKwh(priceText);
    if (price < 0) {
        QVERIFY(!priceEntry.value);
        QCOMPARE(priceEntry.message, u"Podaj cenę energii od 0 do 100 zł za kWh !!"_s);
    } else {
        QVERIFY(priceEntry.value);
        QVERIFY(*priceEntry.value == price); // to the bit
    }

    const Entry<int> hoursEntry = parseHoursPerDay(hoursText);
    if (hours == 0) {
        QVERIFY(!hoursEntry.value);
        QCOMPARE(hoursEntry.message, u"Podaj liczbę godzin świecenia dziennie, od 1 do 24 !!"_s);
    } else {
        QCOMPARE(hoursEntry.value, std::optional<int>(hours));
    }
}

void TestLighting::defaultsGiveTheEarlierCostToTheBit_data()
{
    QTest::addColumn<double>("watts");
    // Case A's watts, a value that does not divide evenly, a very large one and a very small one.
    QTest::newRow("case A") << demandWatts(1000, 0.4, 1.0, 1.0, 0.95, 1.0, 0.61);
    QTest::newRow("one third") << 1.0 / 3;
    QTest::newRow("large") << 23008340.5;
    QTest::newRow("tiny") << 0.31056;
}

void TestLighting::defaultsGiveTheEarlierCostToTheBit()
{
    QFETCH(double, watts);
    // Built in long double in this order, price first; the checks use == so the default arguments,
    // the parsed 0,35 and the named defaults must each give the cost bit for bit.
    const long double earlier = 0.35L * watts * 12 * 30 / 1000;
    const Entry<long double> price = parsePricePerKwh(u"0,35"_s);
    QVERIFY(price.value);
    QVERIFY(computeMonthlyCost(watts) == earlier);
    QVERIFY(computeMonthlyCost(watts, *price.value, 12) == earlier);
    QVERIFY(computeMonthlyCost(watts, DefaultPricePerKwh, DefaultHoursPerDay) == earlier);
}

void TestLighting::otherPricesAndHours_data()
{
    QTest::addColumn<QString>("priceText");
    QTest::addColumn<int>("hours");
    QTest::addColumn<QString>("monthlyText");
    QTest::addColumn<QString>("yearlyText");

    // Case A needs 57.5208... W of tubes.
    QTest::newRow("1,15 zł, 12 h") << u"1,15"_s << 12 << u"23,81"_s << u"289,73"_s;
    // For example 1.15 × 57.5208 × 12 × 30 / 1000 ≈ 23.81, and with 365 days ≈ 289.73.
    QTest::newRow("1,15 zł, 8 h") << u"1,15"_s << 8 << u"15,88"_s << u"193,16"_s;
    QTest::newRow("0,35 zł, 24 h") << u"0,35"_s << 24 << u"14,50"_s << u"176,36"_s;
    // A free price gives zero for both.
    QTest::newRow("0 zł, 10 h") << u"0"_s << 10 << u"0,00"_s << u"0,00"_s;
    QTest::newRow("1,2345 zł, 1 h") << u"1,2345"_s << 1 << u"2,13"_s << u"25,92"_s;
    QTest::newRow("0,9 zł, 18 h") << u"0,9"_s << 18 << u"27,96"_s << u"340,12"_s;
    QTest::newRow("defaults") << u"0,35"_s << 12 << u"7,25"_s << u"88,18"_s;
}

void TestLighting::otherPricesAndHours()
{
    QFETCH(QString, priceText);
    QFETCH(int, hours);
    QFETCH(QString, monthlyText);
    QFETCH(QString, yearlyText);

    // Dereferenced without a check, so every row's price text must be accepted.
    const long double price = *parsePricePerKwh(priceText).value;
    const double watts = demandWatts(1000, 0.4, 1.0, 1.0, 0.95, 1.0, 0.61);

    LightDemandInput input = caseA();
    input.pricePerKwh = price;
    input.hoursPerDay = hours;
    const TankCalculation calculation = calculated(input);
    QVERIFY(near(calculation.result.monthlyCost, price * watts * hours * 30 / 1000));
    QVERIFY(near(calculation.result.yearlyCost, price * watts * hours * 365 / 1000));
    // costText is the monthly figure with two decimals and a comma.
    QCOMPARE(calculation.result.costText, monthlyText);

    // The lamps window, given the same price and hours after a calculation
    // made with the defaults, comes to the same.
    LightingSettings settings;
    settings.pricePerKwh = price;
    settings.hoursPerDay = hours;
    // The lamps window redoes the cost from the calculated watts with its own price and hours, so
    // case A calculated at the defaults plus these settings must match the calculation made with
    // them, compared with ==.
    const LightingFigures figures = calculateLighting(calculated(caseA()), settings);
    QVERIFY(figures.monthlyCost == calculation.result.monthlyCost);
    QVERIFY(figures.yearlyCost == calculation.result.yearlyCost);
    const LightingTexts texts = lightingTextsOf(figures, u',');
    QCOMPARE(texts.monthlyCost, monthlyText);
    QCOMPARE(texts.yearlyCost, yearlyText);
}

// ---------------------------------------------------------------- lumens and PAR

void TestLighting::lumensAndPar_data()
{
    QTest::addColumn<LampType>("lampType");
    QTest::addColumn<QStringList>("sizes"); // length, width, tank height, lamp height
    QTest::addColumn<int>("lux");
    // wattsFactors is the lamp type factor over the lamp height and tank height factors. Efficacy
    // times the type factor is 80 for every type: 1 × 80, 1.25 × 64, 0.75 × 80 / 0.75, 80 / 120 ×
    // 120.
    QTest::addColumn<double>("wattsFactors"); // lamp type factor / (lamp height x tank height factors)
    QTest::addColumn<double>("efficacy");
    QTest::addColumn<double>("ppfdPerLux");
    QTest::addColumn<LightLevel>("lumensLevel");
    QTest::addColumn<LightLevel>("parLevel");

    // Case A is 100 × 40 cm, 50 cm high with the lamp 10 cm up: 200 l and about 4601.67 lm; PAR
    // for tubes is 1000 × 0.0135 = 13.5, low.
    const QStringList a{u"100"_s, u"40"_s, u"50"_s, u"10"_s};
    // Lumens per litre come to 23.0 for case A whatever the lamp, apart from
    // the lamp height table.
    QTest::newRow("tubes, case A") << FluorescentTubes << a << 1000 << 1.0 / (1.0 * 0.61) << 80.0
                                   << 0.0135 << LightLevel::Medium << LightLevel::Low;
    QTest::newRow("compact, case A") << CompactLamps << a << 1000 << 1.25 / (1.0 * 0.61) << 64.0
                                     << 0.0135 << LightLevel::Medium << LightLevel::Low;
    QTest::newRow("hqi, case A") << HqiLamps << a << 1000 << 0.75 / (1.0 * 0.61) << 80 / 0.75 << 0.0141
                                 << LightLevel::Medium << LightLevel::Low;
    QTest::newRow("led, case A") << LedLamps << a << 1000 << (80 / 120.0) / (1.0 * 0.61) << 120.0
                                 << 0.015 << LightLevel::Medium << LightLevel::Low;
    // 60 x 30 x 36 cm, lamp 30 cm up (tubes 0.84, HQI 0.95), tank 0.67, 400 lux.
    const QStringList small{u"60"_s, u"30"_s, u"36"_s, u"30"_s};
    // Tubes: 400 × 0.18 × 2 / 22.8 / (0.84 × 0.67) ≈ 11.22 W, 898 lm over 64.8 l ≈ 13.9 lm/l, low;
    // PAR 5.4, very low.
    QTest::newRow("tubes, 400 lux") << FluorescentTubes << small << 400 << 1.0 / (0.84 * 0.67) << 80.0
                                    << 0.0135 << LightLevel::Low << LightLevel::VeryLow;
    QTest::newRow("led, 400 lux") << LedLamps << small << 400 << (80 / 120.0) / (0.95 * 0.67) << 120.0
                                  << 0.015 << LightLevel::Low << LightLevel::VeryLow;
    // 200 lux in a deep tank: below the lowest band.
    const QStringList deep{u"120"_s, u"50"_s, u"70"_s, u"10"_s};
    // 200 × 0.6 × 2 / 22.8 / 0.45 ≈ 23.4 W, about 1871 lm over 420 l ≈ 4.5 lm/l; PAR 2.7.
    QTest::newRow("tubes, 200 lux, deep") << FluorescentTubes << deep << 200 << 1.0 / (1.0 * 0.45) << 80.0
                                          << 0.0135 << LightLevel::VeryLow << LightLevel::VeryLow;
    // 3000 lux of HQI light over a shallow tank.
    const QStringList shallow{u"80"_s, u"35"_s, u"40"_s, u"20"_s};
    // About 82.5 W, 8798 lm over 112 l ≈ 78.6 lm/l, high; PAR 3000 × 0.0141 = 42.3, medium.
    QTest::newRow("hqi, 3000 lux") << HqiLamps << shallow << 3000 << 0.75 / (1.0 * 0.67) << 80 / 0.75
                                   << 0.0141 << LightLevel::High << LightLevel::Medium;
    // PAR 4000 × 0.015 = 60, high.
    QTest::newRow("led, 4000 lux") << LedLamps << shallow << 4000 << (80 / 120.0) / (1.0 * 0.67) << 120.0
                                   << 0.015 << LightLevel::High << LightLevel::High;
}

void TestLighting::lumensAndPar()
{
    QFETCH(LampType, lampType);
    QFETCH(QStringList, sizes);
    QFETCH(int, lux);
    QFETCH(double, wattsFactors);
    QFETCH(double, efficacy);
    QFETCH(double, ppfdPerLux);
    QFETCH(LightLevel, lumensLevel);
    QFETCH(LightLevel, parLevel);

    LightDemandInput input = caseA();
    input.lengthCm = sizes.at(0).toInt();
    input.widthCm = sizes.at(1).toInt();
    input.tankHeightCm = sizes.at(2).toInt();
    input.lampHeightCm = sizes.at(3).toInt();
    input.lampType = lampType;
    const LightingFigures figures = calculateLighting(calculated(input, lux), LightingSettings{});

    const double length = sizes.at(0).toDouble();
    const double width = sizes.at(1).toDouble();
    const double height = sizes.at(2).toDouble();
    // Watts rebuilt from the sizes: area in m², case A's glass factor 0.95 and a clarity factor of
    // 1.
    const double watts = lux * (length * width / 10000) * 2 / (24 * 0.95) * wattsFactors;
    // cm³ / 1000 gives litres.
    const double litres = length * width * height / 1000;
    QVERIFY(figures.available);
    QVERIFY2(near(figures.lumensNeeded, watts * efficacy), qPrintable(QString::number(figures.lumensNeeded)));
    // Litres and lumens per litre are optional and must be present once the figures are available.
    QVERIFY(figures.litres && near(*figures.litres, litres));
    QVERIFY(figures.lumensPerLitre && near(*figures.lumensPerLitre, watts * efficacy / litres));
    QVERIFY(near(figures.par, lux * ppfdPerLux));
    QCOMPARE(figures.lumensLevel, lumensLevel);
    QCOMPARE(figures.parLevel, parLevel);
}

void TestLighting::levelBounds_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<LightLevel>("lumensLevel");
    QTest::addColumn<LightLevel>("parLevel");

    // Lumens per litre: below 10 very low, from 10 low, from 20 medium, above 40 high. PAR: below
    // 10 very low, from 10 low, from 30 medium, above 50 high. So 40 and 50 still count as medium;
    // negative values and NaN fall to the lowest band.
    QTest::newRow("0") << 0.0 << LightLevel::VeryLow << LightLevel::VeryLow;
    QTest::newRow("9.99") << 9.99 << LightLevel::VeryLow << LightLevel::VeryLow;
    QTest::newRow("10") << 10.0 << LightLevel::Low << LightLevel::Low;
    QTest::newRow("19.99") << 19.99 << LightLevel::Low << LightLevel::Low;
    QTest::newRow("20") << 20.0 << LightLevel::Medium << LightLevel::Low;
    QTest::newRow("29.99") << 29.99 << LightLevel::Medium << LightLevel::Low;
    QTest::newRow("30") << 30.0 << LightLevel::Medium << LightLevel::Medium;
    QTest::newRow("40") << 40.0 << LightLevel::Medium << LightLevel::Medium;
    QTest::newRow("40.01") << 40.01 << LightLevel::High << LightLevel::Medium;
    QTest::newRow("50") << 50.0 << LightLevel::High << LightLevel::Medium;
    QTest::newRow("50.01") << 50.01 << LightLevel::High << LightLevel::High;
    QTest::newRow("negative") << -5.0 << LightLevel::VeryLow << LightLevel::VeryLow;
    QTest::newRow("nan") << std::nan("") << LightLevel::VeryLow << LightLevel::VeryLow;
}

void TestLighting::levelBounds()
{
    QFETCH(double, value);
    QFETCH(LightLevel, lumensLevel);
    QFETCH(LightLevel, parLevel);
    QCOMPARE(lumensPerLitreLevel(value), lumensLevel);
    // The global scope is named because the QFETCH variable parLevel hides the function of that
    // name.
    QCOMPARE(::parLevel(value), parLevel);
}

// The band beside a figure is that of the figure as shown, to its one
// decimal: a value a hair below an edge that reads as the edge counts in the
// band above it, as the README says an edge does.
void TestLighting::levelsFollowTheShownFigures_data()
{
    QTest::addColumn<LampType>("lampType");
    QTest::addColumn<int>("luxOption");
    QTest::addColumn<QList<int>>("luxes");
    QTest::addColumn<QString>("lumensPerLitre");
    QTest::addColumn<QString>("par");

    // 666.67 lx on average: PAR 9.999999999999998.
    QTest::newRow("PAR 10,0") << LedLamps << static_cast<int>(LuxOption::Averaged) << QList<int>{665, 667, 668}
                              << u"15,3 – niskie"_s << u"10,0 – niskie"_s;
    // 1997.5 lx on average: PAR 29.9625.
    QTest::newRow("PAR 30,0") << LedLamps << static_cast<int>(LuxOption::Averaged) << QList<int>{1997, 1998}
                              << u"46,0 – wysokie"_s << u"30,0 – średnie"_s;
    // 869 lx: 19.994 lm/l.
    QTest::newRow("lumens per litre 20,0") << FluorescentTubes << static_cast<int>(LuxOption::MostDemanding)
                                           << QList<int>{869}
                                           << u"20,0 – średnie"_s << u"11,7 – niskie"_s;
    // 1740 lx: 40.03 lm/l, which reads 40,0 and so is not above 40.
    QTest::newRow("lumens per litre 40,0") << FluorescentTubes << static_cast<int>(LuxOption::MostDemanding)
                                           << QList<int>{1740}
                                           << u"40,0 – średnie"_s << u"23,5 – niskie"_s;
}

void TestLighting::levelsFollowTheShownFigures()
{
    QFETCH(LampType, lampType);
    QFETCH(int, luxOption);
    QFETCH(QList<int>, luxes);
    QFETCH(QString, lumensPerLitre);
    QFETCH(QString, par);

    // The plants' lux values reach case A through the averaged or the most demanding lux option.
    const TankCalculation calculation = calculatedForPlants(lampType, luxOption, luxes);
    QCOMPARE(calculation.result.status, LightDemandStatus::Calculated);
    const LightingTexts texts = lightingTextsOf(calculateLighting(calculation, LightingSettings{}), u',');
    // Figure and band come from the one LightingTexts, joined with the dash the expected strings
    // use, so a band that disagreed with its shown figure would fail here.
    QCOMPARE(texts.lumensPerLitre + u" – "_s + texts.lumensLevel, lumensPerLitre);
    QCOMPARE(texts.par + u" – "_s + texts.parLevel, par);
}

// ---------------------------------------------------------------- the user's lamps

// A lamp's watts keep two decimals and its lumens none, rounded half up as
// they are entered, and the range is that of the value kept.
void TestLighting::lampEntriesAreRounded_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("watts");  // 0: refused
    QTest::addColumn<double>("lumens"); // 0: refused

    // Each text is parsed both as watts and as lumens: watts keep two decimals within 0.1 to 2000,
    // lumens are whole within 1 to 500000. 0,095 becomes 0.10 W and passes but 0 lm and fails;
    // 2000,005 becomes 2000.01 W and fails but 2000 lm and passes.
    QTest::newRow("whole") << u"24"_s << 24.0 << 24.0;
    QTest::newRow("two decimals") << u"24,13"_s << 24.13 << 24.0;
    QTest::newRow("third decimal rounds up") << u"24,125"_s << 24.13 << 24.0;
    QTest::newRow("third decimal rounds down") << u"24,124"_s << 24.12 << 24.0;
    QTest::newRow("lumens round up") << u"1234,5"_s << 1234.5 << 1235.0;
    QTest::newRow("rounds into the range") << u"0,095"_s << 0.1 << 0.0;
    QTest::newRow("rounds out of the range") << u"2000,005"_s << 0.0 << 2000.0;
    QTest::newRow("half a lumen") << u"0,5"_s << 0.5 << 1.0;
    QTest::newRow("under half a lumen") << u"0,49"_s << 0.49 << 0.0;
}

void TestLighting::lampEntriesAreRounded()
{
    QFETCH(QString, text);
    QFETCH(double, watts);
    QFETCH(double, lumens);
    const Entry<double> wattsEntry = parseLampWatts(text);
    const Entry<double> lumensEntry = parseLampLumens(text);
    QCOMPARE(wattsEntry.value, watts == 0 ? std::nullopt : std::optional<double>(watts));
    QCOMPARE(lumensEntry.value, lumens == 0 ? std::nullopt : std::optional<double>(lumens));
    if (!wattsEntry.value)
        QCOMPARE(wattsEntry.message, u"Podaj moc lampy od 0,1 do 2000 W !!"_s);
    if (!lumensEntry.value)
        QCOMPARE(lumensEntry.message, u"Podaj strumień świetlny lampy od 1 do 500000 lm !!"_s);
}

void TestLighting::coverage_data()
{
    QTest::addColumn<QList<UserLamp>>("lamps");
    QTest::addColumn<double>("lumensNeeded");
    QTest::addColumn<double>("lampLumens"); // worked out by hand from the efficacies
    QTest::addColumn<CoverageVerdict>("verdict");

    // Lamps given by watts turn into lumens at their type's efficacy: tubes 80 lm/W (12 W gives
    // 960), compact 64 (11 W gives 704), HQI 150 W gives 16000; LED lamps by watts use the 120
    // lm/W passed below.
    const auto led = [](double watts, double lumens = 0) { return UserLamp{LedLamps, watts, lumens}; };
    const auto tube = [](double watts) { return UserLamp{FluorescentTubes, watts, 0}; };
    const auto compact = [](double watts) { return UserLamp{CompactLamps, watts, 0}; };
    const auto hqi = [](double watts) { return UserLamp{HqiLamps, watts, 0}; };

    // Against the need: below 80 % too little, from 80 % nearly enough, from 100 % enough, above
    // 150 % plenty.
    QTest::newRow("none") << QList<UserLamp>{} << 4000.0 << 0.0 << CoverageVerdict::NoLamps;
    QTest::newRow("led by lumens, half") << QList<UserLamp>{led(0, 2000)} << 4000.0 << 2000.0
                                         << CoverageVerdict::TooLittle;
    // 2 x 12 W tubes (1920 lm) + a 10 W LED at 120 lm/W (1200 lm).
    QTest::newRow("tubes and led watts") << QList<UserLamp>{tube(12), tube(12), led(10)} << 3600.0 << 3120.0
                                         << CoverageVerdict::NearlyEnough;
    // Lumens win over watts for an LED lamp; 11 W compact = 704 lm.
    QTest::newRow("led lumens and compact") << QList<UserLamp>{led(30, 3296), compact(11)} << 4000.0 << 4000.0
                                            << CoverageVerdict::Enough;
    // Exactly 150 % is still enough.
    QTest::newRow("150 %") << QList<UserLamp>{led(0, 900), led(0, 600)} << 1000.0 << 1500.0
                           << CoverageVerdict::Enough;
    // 150 W HQI = 16000 lm.
    QTest::newRow("hqi, above 150 %") << QList<UserLamp>{hqi(150)} << 10600.0 << 16000.0
                                      << CoverageVerdict::Plenty;
    QTest::newRow("79 %") << QList<UserLamp>{led(0, 790)} << 1000.0 << 790.0 << CoverageVerdict::TooLittle;
    // 79 % and 80 % sit on either side of the lowest edge.
    QTest::newRow("80 %") << QList<UserLamp>{led(0, 800)} << 1000.0 << 800.0 << CoverageVerdict::NearlyEnough;
    // Lamps no one could have are left out, the rest still counts.
    QTest::newRow("unusable left out")
        << QList<UserLamp>{UserLamp{static_cast<LampType>(7), 20, 0}, tube(0), tube(-5), led(0, 600000), tube(2001), tube(50)}
        << 4000.0 << 4000.0 << CoverageVerdict::Enough;
    // The row above drops type 7, 0 W, -5 W, 2001 W and a 600000 lm LED, keeping only the 50 W
    // tube at 4000 lm; here nothing remains, so there are no lamps and 0 lm.
    QTest::newRow("only unusable") << QList<UserLamp>{tube(0), UserLamp{static_cast<LampType>(-1), 10, 0}} << 4000.0 << 0.0
                                   << CoverageVerdict::NoLamps;
    // A need of 0 gives its own verdict even with lamps.
    QTest::newRow("nothing needed") << QList<UserLamp>{tube(24)} << 0.0 << 1920.0
                                    << CoverageVerdict::NothingNeeded;
}

void TestLighting::coverage()
{
    QFETCH(QList<UserLamp>, lamps);
    QFETCH(double, lumensNeeded);
    QFETCH(double, lampLumens);
    QFETCH(CoverageVerdict, verdict);

    // 120 lm/W for LED lamps given only by watts.
    const Coverage coverage = coverageOf(lamps, lumensNeeded, 120);
    QVERIFY2(near(coverage.lampLumens, lampLumens), qPrintable(QString::number(coverage.lampLumens)));
    QCOMPARE(coverage.verdict, verdict);
    // A percent exists only when the lamps give light and something is needed.
    const bool hasPercent = lampLumens > 0 && lumensNeeded > 0;
    QCOMPARE(coverage.percent.has_value(), hasPercent);
    if (hasPercent)
        QVERIFY(near(*coverage.percent, lampLumens / lumensNeeded * 100));
}

void TestLighting::verdicts_data()
{
    QTest::addColumn<QList<UserLamp>>("lamps");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QString>("verdict");

    // Case A with tubes needs 4601.67 lm.
    QTest::newRow("none") << QList<UserLamp>{} << QString()
                          << u"Dodaj swoje lampy, aby sprawdzić, czy wystarczą."_s;
    // Percent rounds to whole numbers and the shortfall to whole lumens: 1600 / 4601.67 ≈ 34.8 %
    // and 3001.67 lm missing; 4000 lm is 86.9 % with 601.67 missing; 58 W of tubes give 4640 lm,
    // 100.8 %; the HQI's 16000 lm are 347.7 %.
    QTest::newRow("too little") << QList<UserLamp>{{LedLamps, 0, 1600}} << u"35%"_s
                                << u"Za mało światła: brakuje około 3002 lm."_s;
    QTest::newRow("nearly") << QList<UserLamp>{{LedLamps, 0, 4000}} << u"87%"_s
                            << u"Prawie wystarczy: brakuje około 602 lm."_s;
    QTest::newRow("enough") << QList<UserLamp>{{FluorescentTubes, 58, 0}} << u"101%"_s
                            << u"Twoje lampy wystarczą."_s;
    QTest::newRow("plenty") << QList<UserLamp>{{HqiLamps, 150, 0}} << u"348%"_s
                            << u"Twoje lampy dają dużo więcej światła, niż potrzeba."_s;
}

void TestLighting::verdicts()
{
    QFETCH(QList<UserLamp>, lamps);
    QFETCH(QString, percent);
    QFETCH(QString, verdict);

    LightingSettings settings;
    settings.lamps = lamps;
    const LightingTexts texts = lightingTextsOf(calculateLighting(calculated(caseA()), settings), u',');
    QCOMPARE(texts.coveragePercent, percent);
    QCOMPARE(texts.verdict, verdict);
}

void TestLighting::userLampsCost_data()
{
    QTest::addColumn<QList<UserLamp>>("lamps");
    QTest::addColumn<double>("price");
    QTest::addColumn<int>("hours");
    QTest::addColumn<double>("efficacy");
    QTest::addColumn<double>("watts"); // worked out by hand

    const auto led = [](double watts, double lumens = 0) { return UserLamp{LedLamps, watts, lumens}; };
    const auto tube = [](double watts) { return UserLamp{FluorescentTubes, watts, 0}; };

    // Costs sum the lamps' watts, and LED lamps given only by lumens turn into watts at the row's
    // efficacy.
    QTest::newRow("none") << QList<UserLamp>{} << 0.35 << 12 << 120.0 << 0.0;
    // 2400 lm of LED at 120 lm/W draw 20 W.
    QTest::newRow("tubes and led lumens") << QList<UserLamp>{tube(24), tube(24), led(0, 2400)} << 1.10 << 10 << 120.0
                                          << 68.0;
    // 150 W of HQI plus 20 W of LED make 170 W.
    QTest::newRow("hqi and led watts") << QList<UserLamp>{{HqiLamps, 150, 0}, led(20)} << 0.90 << 8 << 120.0 << 170.0;
    QTest::newRow("led lumens at 250 lm/W and compact")
        << QList<UserLamp>{led(0, 1000), {CompactLamps, 11, 0}} << 1.2345 << 24 << 250.0 << 15.0;
    // Watts given are what the lamp draws, whatever its lumens.
    QTest::newRow("led with watts and lumens") << QList<UserLamp>{led(30, 3296)} << 0.35 << 1 << 120.0 << 30.0;
    // Only the 50 W tube counts.
    QTest::newRow("unusable left out") << QList<UserLamp>{tube(0), UserLamp{static_cast<LampType>(7), 20, 0}, tube(50)} << 0.35 << 12
                                       << 120.0 << 50.0;
}

void TestLighting::userLampsCost()
{
    QFETCH(QList<UserLamp>, lamps);
    QFETCH(double, price);
    QFETCH(int, hours);
    QFETCH(double, efficacy);
    QFETCH(double, watts);

    LightingSettings settings;
    settings.lamps = lamps;
    settings.pricePerKwh = price;
    settings.hoursPerDay = hours;
    settings.ledEfficacy = efficacy;
    const UserLampsCost cost = userLampsCostOf(settings);
    QVERIFY2(near(cost.watts, watts), qPrintable(QString::number(cost.watts)));
    // Price × watts × hours × days / 1000: 1.10 × 68 × 10 × 30 / 1000 = 22.44 a month.
    QVERIFY(near(double(cost.monthlyCost), price * watts * hours * 30 / 1000));
    QVERIFY(near(double(cost.yearlyCost), price * watts * hours * 365 / 1000));
    // The cost text is empty exactly when no watts count.
    QCOMPARE(userLampsCostText(cost, u',').isEmpty(), watts == 0);
}

// ---------------------------------------------------------------- comparison

void TestLighting::comparisonComesFromTheCalculation_data()
{
    QTest::addColumn<LightDemandInput>("input");

    QTest::newRow("case A, tubes chosen") << caseA();
    LightDemandInput led = caseA();
    led.lampType = LedLamps;
    led.ledEfficacy = 150;
    led.pricePerKwh = 1.15L;
    led.hoursPerDay = 10;
    led.lampHeightCm = 30;
    QTest::newRow("led chosen, other price") << led;
    LightDemandInput murky = caseA();
    murky.lampType = HqiLamps;
    // A clarity index of 5, no cover glass, a 110 cm tank and a lamp 95 cm up move every factor
    // away from case A's.
    murky.clarityIndex = 5;
    murky.coverGlass = CoverGlass::NoGlass;
    murky.tankHeightCm = 110;
    murky.lampHeightCm = 95;
    QTest::newRow("hqi chosen, murky, deep, high lamp") << murky;
}

void TestLighting::comparisonComesFromTheCalculation()
{
    QFETCH(LightDemandInput, input);

    const TankCalculation calculation = calculated(input);
    // One bar per lamp type, in the fixed order compact, tubes, HQI, LED, whatever type the input
    // chose.
    const QList<LampTypeFigures> bars = compareLampTypes(input, calculation.result);
    QCOMPARE(bars.size(), 4);
    const LampType order[] = {CompactLamps, FluorescentTubes, HqiLamps, LedLamps};
    for (qsizetype i = 0; i < bars.size(); ++i) {
        QCOMPARE(bars.at(i).lampType, order[i]);
        // Each bar is exactly what the calculation gives with that lamp type.
        LightDemandInput asType = input;
        asType.lampType = order[i];
        const TankCalculation own = calculated(asType);
        QCOMPARE(bars.at(i).watts, own.result.watts);
        // Costs compared with ==.
        QVERIFY(bars.at(i).monthlyCost == own.result.monthlyCost);
    }
    // lampTypeIndex gives the chosen type's place among the bars, and that bar must be the main
    // result.
    QCOMPARE(bars.at(lampTypeIndex(input.lampType)).watts, calculation.result.watts);

    LightingSettings settings;
    settings.pricePerKwh = input.pricePerKwh;
    settings.hoursPerDay = input.hoursPerDay;
    settings.ledEfficacy = input.ledEfficacy;
    // With settings matching the input's price, hours and efficacy, the lamps window carries the
    // same bars.
    QCOMPARE(calculateLighting(calculation, settings).comparison, bars);
}

void TestLighting::nothingBeforeACalculation()
{
    for (const LightDemandStatus status : {LightDemandStatus::InputMissing, LightDemandStatus::NotAWholeNumber,
                                           LightDemandStatus::AverageUndefined}) {
        TankCalculation calculation = calculated(caseA());
        // Only the status changes on a real case A result, so the status alone must hide the
        // figures.
        calculation.result.status = status;
        const LightingFigures figures = calculateLighting(calculation, LightingSettings{});
        QVERIFY(!figures.available);
        QVERIFY(figures.comparison.isEmpty());
        const LightingTexts texts = lightingTextsOf(figures, u',');
        // Watts, cost and coverage texts are all empty, and a fixed message takes the verdict's
        // place.
        QVERIFY(texts.watts.isEmpty() && texts.monthlyCost.isEmpty() && texts.coveragePercent.isEmpty());
        QCOMPARE(texts.verdict, u"Brak wyniku obliczeń: naciśnij „Wylicz” w oknie głównym."_s);
    }
}

// ---------------------------------------------------------------- main window labels

void TestLighting::mainWindowLabels_data()
{
    QTest::addColumn<long double>("price");
    QTest::addColumn<int>("hours");
    QTest::addColumn<QString>("priceLabel");
    QTest::addColumn<QString>("hoursLabel");

    // Start of every hours label below.
    const QString cost = u"Przybliżony koszt miesięczny oświetlania przez "_s;
    // The defaults give the texts the window always showed.
    QTest::newRow("defaults") << DefaultPricePerKwh << DefaultHoursPerDay << u"( 0,35 zł/KWh)"_s
                              << u"Przybliżony koszt miesięczny oświetlania przez 12 godzin"_s;
    // Prices show at least two decimals and up to the four a price may keep: 1.2 shows 1,20 while
    // 0.6212 stays whole. The word after the hours takes one of three forms in these rows: one for
    // 1, one for 2, 4, 22 and 24, one for 5, 14 and 21.
    QTest::newRow("1 h") << 1.2L << 1 << u"( 1,20 zł/KWh)"_s << cost + u"1 godzinę"_s;
    QTest::newRow("2 h") << 0.6212L << 2 << u"( 0,6212 zł/KWh)"_s << cost + u"2 godziny"_s;
    QTest::newRow("4 h") << 0.0L << 4 << u"( 0,00 zł/KWh)"_s << cost + u"4 godziny"_s;
    QTest::newRow("5 h") << 10.05L << 5 << u"( 10,05 zł/KWh)"_s << cost + u"5 godzin"_s;
    QTest::newRow("14 h") << 1.123L << 14 << u"( 1,123 zł/KWh)"_s << cost + u"14 godzin"_s;
    QTest::newRow("21 h") << 1.0L << 21 << u"( 1,00 zł/KWh)"_s << cost + u"21 godzin"_s;
    QTest::newRow("22 h") << 100.0L << 22 << u"( 100,00 zł/KWh)"_s << cost + u"22 godziny"_s;
    QTest::newRow("24 h") << 0.35L << 24 << u"( 0,35 zł/KWh)"_s << cost + u"24 godziny"_s;
}

void TestLighting::mainWindowLabels()
{
    QFETCH(long double, price);
    QFETCH(int, hours);
    QFETCH(QString, priceLabel);
    QFETCH(QString, hoursLabel);
    // Comma as the decimal separator.
    QCOMPARE(priceLabelText(price, u','), priceLabel);
    // Written as every other figure is where the region has a decimal point.
    QCOMPARE(priceLabelText(price, u'.'), QString(priceLabel).replace(u',', u'.'));
    QCOMPARE(costHoursLabelText(hours), hoursLabel);
}

QTEST_GUILESS_MAIN(TestLighting)
#include "test_lighting.moc"
