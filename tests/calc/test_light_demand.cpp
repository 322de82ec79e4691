// The light demand calculation: correction factors, input checks, the choice
// of the lux figure, worked results to the character, and formatFixed against
// an exact decimal model.

#include "failure.h"
#include "format_reference.h"
#include "light_demand.h"

#include <QLocale>
#include <QTest>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

using namespace Qt::StringLiterals;

namespace {

// Picks which of the five factor functions factors() calls; each row of factors_data carries it as
// its first column, so one test body covers all five tables.
enum class Factor { LampType, Clarity, CoverGlass, LampHeight, TankHeight };

// PreviousName and PreviousMaxLux are seeded into every selection by selectionOf, so a test can
// tell whether storeFindings overwrote resultPlantName and maxLux or left them alone.
const QString PreviousName = u"poprzednia roślina"_s;
// The value only has to differ from every lux figure and maxLux the rows expect, so that an
// untouched maxLux is recognisable.
constexpr std::int32_t PreviousMaxLux = 77;

// Slots filled from the first on, named "Roślina 1", "Roślina 2", ... by slot
// number; a lux of 0 leaves the slot free.
PlantSelection selectionOf(const QList<int> &lux)
{
    // Slots past the end of the list keep their default-constructed lux, name and count.
    PlantSelection selection;
    for (qsizetype i = 0; i < lux.size(); ++i) {
        // The list index becomes the slot index, so {0, 800} leaves slot 0 free with lux 0 and no
        // name, and names slot 1 "Roślina 2".
        const auto slot = static_cast<std::size_t>(i);
        // Lux is written even when 0, so a free slot holds an explicit 0.
        selection.selectedLux[slot] = lux[i];
        if (lux[i] != 0) {
            selection.selectedNames[slot] = u"Roślina %1"_s.arg(i + 1);
            // Only nonzero entries count, so a negative lux counts as a filled slot; the averaged
            // rows with negatives rely on this.
            ++selection.selectedCount;
        }
    }
    // Every selection starts with the marker name and max lux that the tests later check for
    // change.
    selection.resultPlantName = PreviousName;
    selection.maxLux = PreviousMaxLux;
    return selection;
}

// Case A of the worked results: 100 x 40 x 50 cm, lamp 10 cm above the water,
// crystal-clear water, tubes, cover glass.
LightDemandFields caseA()
{
    LightDemandFields input;
    input.lengthText = u"100"_s;
    input.widthText = u"40"_s;
    input.tankHeightText = u"50"_s;
    input.lampHeightText = u"10"_s;
    input.clarityText = u"Krystalicznie czysta"_s;
    input.plantText = u"Anubias"_s;
    input.lampType = FluorescentTubes;
    input.coverGlass = CoverGlass::GlassPresent;
    input.luxOption = LuxOption::MostDemanding;
    // Index 0 of the clarity table gives 1.0, the neutral factor; clarityText only has to be
    // non-empty for the input check.
    input.clarityIndex = 0;
    return input;
}

// True when `shown` is value rounded or cut at its last digit ("57.5208"
// means 57.52075 <= value < 57.5209).
bool agreesWith(long double value, const QString &shown)
{
    // Splits off an exponent suffix: "6.6317026e16" gives mantissa "6.6317026" and power 16;
    // without 'e' the power is 0.
    const qsizetype e = shown.indexOf(u'e');
    const QString mantissa = e < 0 ? shown : shown.left(e);
    const int power = e < 0 ? 0 : shown.mid(e + 1).toInt();
    const qsizetype point = mantissa.indexOf(u'.');
    // Counts the digits after the point in the mantissa: 7 for "6.6317026", 4 for "57.5208", 0
    // when there is no point.
    const int places = point < 0 ? 0 : static_cast<int>(mantissa.size() - point - 1);
    // Parsed in the C locale so the dot is read as the decimal point whatever the process locale
    // is.
    const long double middle = QLocale::c().toDouble(shown);
    // One unit of the last shown digit: 10^(16-7) = 1e9 for "6.6317026e16", 10^(0-4) = 1e-4 for
    // "57.5208".
    const long double step = std::pow(10.0L, power - places);
    // The range runs from half a step below to a full step above, so both a rounded and a
    // truncated last digit pass: "57.5208" accepts 57.52075 up to but not including 57.5209.
    return value >= middle - step / 2 && value < middle + step;
}

QString reference(long double value, int decimals, QChar separator)
{
    // The separator goes through std::string to the model and the result comes back as a QString,
    // so it compares directly with formatFixed's output.
    return QString::fromStdString(
        format_reference::formatFixed(value, decimals, QString(separator).toStdString()));
}

} // namespace

// Lets these types travel in QTest data rows and through QFETCH; Factor, LightDemandFields,
// InputProblem lists and long double are used as columns below.
Q_DECLARE_METATYPE(Factor)
Q_DECLARE_METATYPE(InputField)
Q_DECLARE_METATYPE(LightDemandStatus)
Q_DECLARE_METATYPE(LightDemandFields)
Q_DECLARE_METATYPE(InputProblem)
Q_DECLARE_METATYPE(long double)

class TestLightDemand : public QObject {
    Q_OBJECT

private slots:
    // Each *_data slot fills a table and QTest runs the slot of the same name once per row of it.
    void factors_data();
    void factors();

    void inputChecks_data();
    void inputChecks();

    void luxFigure_data();
    void luxFigure();
    void luxFigureTakesTrimmedCutName_data();
    void luxFigureTakesTrimmedCutName();
    // A plain test with no data table: it checks the failure raised when averaging over no plants.
    void averageOfNothingFails();

    void workedResults_data();
    void workedResults();
    void conversionFailureOrder_data();
    void conversionFailureOrder();
    // Calls the calculation twice on one selection to check the order of failures and what reaches
    // the selection.
    void failuresLeaveSelectionAsDescribed();
    void fieldsReadOnceToNumbers();
    void calculationOnlyReportsFindings_data();
    void calculationOnlyReportsFindings();

    void formatFixedTable_data();
    void formatFixedTable();
    void referenceExpandsExactly();
    void formatFixedMatchesReference_data();
    void formatFixedMatchesReference();
};

// ---------------------------------------------------------------- factors

void TestLightDemand::factors_data()
{
    QTest::addColumn<Factor>("factor");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<double>("expected");

    // Rows with fixed tags go through this lambda; the loops below use addRow with printf-style
    // tags built from the index or height.
    const auto row = [](const char *tag, Factor factor, int first, int second, double expected) {
        QTest::newRow(tag) << factor << first << second << expected;
    };
    // The int extremes check that an index or height far outside a table is clamped to a value,
    // not read past the table or wrapped.
    constexpr int intMin = std::numeric_limits<int>::min();
    constexpr int intMax = std::numeric_limits<int>::max();

    // The enum goes into the int column through lampTypeIndex and factors() casts it back, so
    // out-of-range ints can be fed in as well.
    row("lamp type compact", Factor::LampType, lampTypeIndex(CompactLamps), 0, 1.25);
    row("lamp type tubes", Factor::LampType, lampTypeIndex(FluorescentTubes), 0, 1.0);
    row("lamp type hqi", Factor::LampType, lampTypeIndex(HqiLamps), 0, 0.75);
    // Indexes outside a table give the neutral 1.0 and read nothing past it.
    row("lamp type -1", Factor::LampType, -1, 0, 1.0);
    row("lamp type 3", Factor::LampType, 3, 0, 1.0);
    row("lamp type int min", Factor::LampType, intMin, 0, 1.0);

    // Seven clarity factors for indexes 0 to 6, growing with the index; the loop checks each
    // against the same position.
    const double clarity[] = {1.0, 1.02, 1.15, 1.4, 1.6, 2.0, 2.5};
    for (int i = 0; i < 7; ++i)
        QTest::addRow("clarity %d", i) << Factor::Clarity << i << 0 << clarity[i];
    // -1 and 7 are the first indexes outside the seven entries on each side.
    row("clarity -1", Factor::Clarity, -1, 0, 1.0);
    row("clarity 7", Factor::Clarity, 7, 0, 1.0);
    row("clarity int max", Factor::Clarity, intMax, 0, 1.0);

    // The cover glass enum is stored as its int value; 2 below is the first value past the two
    // named ones.
    row("glass present", Factor::CoverGlass, static_cast<int>(CoverGlass::GlassPresent), 0, 0.95);
    row("no glass", Factor::CoverGlass, static_cast<int>(CoverGlass::NoGlass), 0, 1.0);
    row("glass -1", Factor::CoverGlass, -1, 0, 1.0);
    row("glass 2", Factor::CoverGlass, 2, 0, 1.0);

    // Every row's upper bound and the first height above it.
    struct Bound { int height; double compactAndTubes; double hqi; };
    // Each pair of heights is the lower and upper edge of one band: for tubes 10 cm gives 1.0 and
    // 11 cm gives 0.96, while HQI stays at 1.0 up to 25 cm. Heights at or below 5, negatives and
    // intMin included, all take the first band.
    const Bound lampBounds[] = {
        {intMin, 1.02, 1.05}, {-5, 1.02, 1.05}, {0, 1.02, 1.05}, {5, 1.02, 1.05},
        {6, 1.0, 1.0}, {10, 1.0, 1.0}, {11, 0.96, 1.0}, {15, 0.96, 1.0}, {16, 0.92, 1.0},
        {20, 0.92, 1.0}, {21, 0.89, 1.0}, {25, 0.89, 1.0}, {26, 0.84, 0.95}, {30, 0.84, 0.95},
        {31, 0.81, 0.92}, {35, 0.81, 0.92}, {36, 0.78, 0.89}, {40, 0.78, 0.89},
        {41, 0.78, 0.86}, {45, 0.78, 0.86}, {46, 0.74, 0.82}, {50, 0.74, 0.82},
        {51, 0.6, 0.77}, {60, 0.6, 0.77}, {61, 0.5, 0.74}, {65, 0.5, 0.74}, {66, 0.5, 0.65},
        {70, 0.5, 0.65}, {71, 0.38, 0.55}, {80, 0.38, 0.55}, {81, 0.2, 0.4}, {90, 0.2, 0.4},
        {91, 0.1, 0.38}, {100, 0.1, 0.38}, {101, 0.1, 0.3}, {intMax, 0.1, 0.3},
    };
    // Each bound yields three rows, one per lamp type, with compact lamps and tubes expecting the
    // same value.
    for (const Bound &bound : lampBounds) {
        QTest::addRow("lamp height %d compact", bound.height)
            << Factor::LampHeight << lampTypeIndex(CompactLamps) << bound.height << bound.compactAndTubes;
        QTest::addRow("lamp height %d tubes", bound.height)
            << Factor::LampHeight << lampTypeIndex(FluorescentTubes) << bound.height << bound.compactAndTubes;
        QTest::addRow("lamp height %d hqi", bound.height)
            << Factor::LampHeight << lampTypeIndex(HqiLamps) << bound.height << bound.hqi;
    }
    // An unknown lamp type reads the table of compact lamps and tubes.
    row("lamp height 11 type 7", Factor::LampHeight, 7, 11, 0.96);
    // Type -1 at 101 cm gives 0.1, the compact and tubes value, not HQI's 0.3.
    row("lamp height 101 type -1", Factor::LampHeight, -1, 101, 0.1);

    // Bands are 5 cm wide up to 80 and 10 cm wide from 81 to 100; heights at or below 5 give 1.15,
    // the only factor here above 1.
    const std::pair<int, double> tankBounds[] = {
        {intMin, 1.15}, {0, 1.15}, {5, 1.15}, {6, 0.91}, {10, 0.91}, {11, 0.86}, {15, 0.86},
        {16, 0.82}, {20, 0.82}, {21, 0.78}, {25, 0.78}, {26, 0.74}, {30, 0.74}, {31, 0.71},
        {35, 0.71}, {36, 0.67}, {40, 0.67}, {41, 0.64}, {45, 0.64}, {46, 0.61}, {50, 0.61},
        {51, 0.58}, {55, 0.58}, {56, 0.55}, {60, 0.55}, {61, 0.5}, {65, 0.5}, {66, 0.45},
        {70, 0.45}, {71, 0.4}, {75, 0.4}, {76, 0.35}, {80, 0.35}, {81, 0.3}, {90, 0.3},
        {91, 0.27}, {100, 0.27},
        // Above the table the last row stays open: no jump, still positive.
        {101, 0.27}, {105, 0.27}, {110, 0.27}, {1000, 0.27}, {intMax, 0.27},
    };
    // The second column is unused for tank height and set to 0.
    for (const auto &[height, factor] : tankBounds)
        QTest::addRow("tank height %d", height) << Factor::TankHeight << height << 0 << factor;
}

void TestLightDemand::factors()
{
    QFETCH(Factor, factor);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(double, expected);

    // Starts at 0 so a Factor outside the switch would fail the comparison instead of reading an
    // uninitialised value.
    double actual = 0;
    switch (factor) {
    // An out-of-range int becomes a LampType outside the named enumerators, which is how the -1, 3
    // and intMin rows reach the function.
    case Factor::LampType: actual = lampTypeFactor(static_cast<LampType>(first)); break;
    case Factor::Clarity: actual = clarityFactor(first); break;
    case Factor::CoverGlass: actual = coverGlassFactor(static_cast<CoverGlass>(first)); break;
    case Factor::LampHeight: actual = lampHeightFactor(static_cast<LampType>(first), second); break;
    case Factor::TankHeight: actual = tankHeightFactor(first); break;
    }
    // QCOMPARE on doubles is a fuzzy comparison, so a factor computed rather than read from a
    // table still matches.
    QCOMPARE(actual, expected);
}

// ---------------------------------------------------------------- input checks

void TestLightDemand::inputChecks_data()
{
    QTest::addColumn<LightDemandFields>("input");
    QTest::addColumn<QList<InputProblem>>("expected");

    // Each expected problem pairs its message with the field it belongs to; QList equality
    // compares both, and their order.
    const InputProblem length{u"Należy podać długość akwarium !??"_s, InputField::Length};
    const InputProblem width{u"Należy podać szerokość akwarium !??"_s, InputField::Width};
    const InputProblem tank{u"Należy podać wysokość akwarium !??"_s, InputField::TankHeight};
    const InputProblem lamp{u"Należy podać odległość oświetlenia od akwarium !??"_s,
                            InputField::LampHeight};
    const InputProblem clarity{u"Nie wybrano przejrzystości wody. Należy wybrać !??"_s,
                               InputField::Clarity};
    const InputProblem plant{u"Nie wybrano żadnej rośliny. Należy je wprowadzić !??"_s,
                             InputField::Plant};

    // caseA fills every field, so no problem is expected.
    QTest::newRow("all given") << caseA() << QList<InputProblem>{};

    LightDemandFields blanks = caseA();
    blanks.lengthText = u" "_s;
    blanks.clarityText = u" "_s;
    blanks.plantText = u"\t"_s;
    // A field of only a space or tab counts as given: the check tests for empty text, not blank
    // text.
    QTest::newRow("blanks are not missing") << blanks << QList<InputProblem>{};

    LightDemandFields lengthAndTank = caseA();
    lengthAndTank.lengthText.clear();
    lengthAndTank.tankHeightText.clear();
    // Both problems are listed, in field order length then tank height; width is given and
    // skipped.
    QTest::newRow("length and tank height") << lengthAndTank << QList<InputProblem>{length, tank};

    LightDemandFields nothing;
    // A default LightDemandFields lists all four dimensions but not clarity or plant, which are
    // only checked once no dimension is missing, as the next row shows.
    QTest::newRow("nothing given")
        << nothing << QList<InputProblem>{length, width, tank, lamp};

    LightDemandFields lampAndRest = caseA();
    lampAndRest.lampHeightText.clear();
    lampAndRest.clarityText.clear();
    lampAndRest.plantText.clear();
    QTest::newRow("dimension hides clarity and plant") << lampAndRest << QList<InputProblem>{lamp};

    LightDemandFields clarityAndPlant = caseA();
    clarityAndPlant.clarityText.clear();
    clarityAndPlant.plantText.clear();
    // With clarity missing the missing plant is not reported either; clarity is checked first and
    // stops the list.
    QTest::newRow("clarity before plant") << clarityAndPlant << QList<InputProblem>{clarity};

    LightDemandFields plantOnly = caseA();
    plantOnly.plantText.clear();
    QTest::newRow("plant") << plantOnly << QList<InputProblem>{plant};
}

void TestLightDemand::inputChecks()
{
    QFETCH(LightDemandFields, input);
    QFETCH(QList<InputProblem>, expected);

    QCOMPARE(checkLightDemandInputs(input), expected);

    // The calculation stops on them and leaves the selection alone.
    PlantSelection selection = selectionOf({400, 1500});
    const LightDemandResult result = calculateLightDemand(input, selection, u',');
    // Findings are stored even after a refusal, to show that a refused calculation carries nothing
    // that changes the selection.
    storeFindings(selection, result.findings);
    if (expected.isEmpty()) {
        // With no problems the status may be any other value; only InputMissing is ruled out.
        QVERIFY(result.status != LightDemandStatus::InputMissing);
    } else {
        QCOMPARE(result.status, LightDemandStatus::InputMissing);
        QCOMPARE(result.problems, expected);
        QCOMPARE(selection.resultPlantName, PreviousName);
        QCOMPARE(selection.maxLux, PreviousMaxLux);
        // No plant was chosen, so no name is shown.
        QVERIFY(result.plantNameText.isEmpty());
    }
}

// ---------------------------------------------------------------- lux figure

void TestLightDemand::luxFigure_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QList<int>>("lux");
    QTest::addColumn<double>("figure");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("maxLux");

    const QString averaged = u"Wartości uśrednione"_s;
    constexpr int intMax = std::numeric_limits<int>::max();
    constexpr int intMin = std::numeric_limits<int>::min();

    // The option column is an int so that a value outside LuxOption can be fed in by the last row.
    // D1 picks 1500 in slot 2; only the most-demanding choice writes maxLux, the least and
    // averaged rows keep 77.
    QTest::newRow("most D1") << static_cast<int>(LuxOption::MostDemanding) << QList<int>{400, 1500, 800}
                             << 1500.0 << u"Roślina 2"_s << 1500;
    QTest::newRow("least D2") << static_cast<int>(LuxOption::LeastDemanding) << QList<int>{400, 1500, 800}
                              << 400.0 << u"Roślina 1"_s << PreviousMaxLux;
    // The average is over the filled slots: (400 + 1500 + 800) / 3 = 900.
    QTest::newRow("average D3") << static_cast<int>(LuxOption::Averaged) << QList<int>{400, 1500, 800}
                                << 900.0 << averaged << PreviousMaxLux;

    // On a tie the first slot wins: 1500 in slots 1 and 3 gives "Roślina 1".
    QTest::newRow("most tie first wins") << static_cast<int>(LuxOption::MostDemanding) << QList<int>{1500, 800, 1500}
                                         << 1500.0 << u"Roślina 1"_s << 1500;
    // The free slot 1 is skipped and 400 in slots 3 and 4 gives "Roślina 3", the first of the tie.
    QTest::newRow("least tie first wins") << static_cast<int>(LuxOption::LeastDemanding) << QList<int>{0, 800, 400, 400}
                                          << 400.0 << u"Roślina 3"_s << PreviousMaxLux;
    // The free middle slot is not counted: (400 + 401) / 2 = 400.5.
    QTest::newRow("average not integer") << static_cast<int>(LuxOption::Averaged) << QList<int>{400, 0, 401}
                                         << 400.5 << averaged << PreviousMaxLux;

    // With no plant the most-demanding figure is 0, the previous name stays, and maxLux is set to
    // that 0.
    QTest::newRow("most all free") << static_cast<int>(LuxOption::MostDemanding) << QList<int>{}
                                   << 0.0 << PreviousName << 0;
    // With no plant the least-demanding figure is 9000 and no name is chosen; the next two rows
    // show that only values below 9000 can be picked.
    QTest::newRow("least all free") << static_cast<int>(LuxOption::LeastDemanding) << QList<int>{}
                                    << 9000.0 << PreviousName << PreviousMaxLux;
    QTest::newRow("least 9000 and more never chosen")
        << static_cast<int>(LuxOption::LeastDemanding) << QList<int>{9000, 12000} << 9000.0 << PreviousName
        << PreviousMaxLux;
    // 8999 in slot 2 is chosen even though slot 1 holds 9000.
    QTest::newRow("least 8999 chosen") << static_cast<int>(LuxOption::LeastDemanding) << QList<int>{9000, 8999}
                                       << 8999.0 << u"Roślina 2"_s << PreviousMaxLux;

    // A list of 30 entries with only the last filled checks that slot 30 is reached and named
    // "Roślina 30".
    QList<int> lastSlotOnly(30, 0);
    lastSlotOnly[29] = 600;
    QTest::newRow("most last slot") << static_cast<int>(LuxOption::MostDemanding) << lastSlotOnly
                                    << 600.0 << u"Roślina 30"_s << 600;
    QTest::newRow("least last slot") << static_cast<int>(LuxOption::LeastDemanding) << lastSlotOnly
                                     << 600.0 << u"Roślina 30"_s << PreviousMaxLux;
    QTest::newRow("average last slot") << static_cast<int>(LuxOption::Averaged) << lastSlotOnly
                                       << 600.0 << averaged << PreviousMaxLux;

    // Negative values are no plant of either extreme, but count in the average.
    QTest::newRow("most negative only") << static_cast<int>(LuxOption::MostDemanding) << QList<int>{-5, -1}
                                        << 0.0 << PreviousName << 0;
    // -5 in slot 1 is skipped, so 700 in slot 2 is the least demanding.
    QTest::newRow("least negative skipped") << static_cast<int>(LuxOption::LeastDemanding) << QList<int>{-5, 700}
                                            << 700.0 << u"Roślina 2"_s << PreviousMaxLux;
    // Both slots count for the average: (-100 + 700) / 2 = 300.
    QTest::newRow("average with negative") << static_cast<int>(LuxOption::Averaged) << QList<int>{-100, 700}
                                           << 300.0 << averaged << PreviousMaxLux;

    // Thirty of the largest values overflow a 32-bit sum.
    QTest::newRow("average 30 x int max") << static_cast<int>(LuxOption::Averaged) << QList<int>(30, intMax)
                                          << double{intMax} << averaged << PreviousMaxLux;
    // The same holds for 30 x -2^31 at the negative end.
    QTest::newRow("average 30 x int min") << static_cast<int>(LuxOption::Averaged) << QList<int>(30, intMin)
                                          << double{intMin} << averaged << PreviousMaxLux;
    // intMax in slots 2 and 3 ties; slot 2 wins and maxLux takes intMax.
    QTest::newRow("most int max") << static_cast<int>(LuxOption::MostDemanding) << QList<int>{1, intMax, intMax}
                                  << double{intMax} << u"Roślina 2"_s << intMax;

    // Option 5 names no LuxOption and behaves as MostDemanding, including setting maxLux.
    QTest::newRow("unknown option as most") << 5 << QList<int>{400, 1500}
                                            << 1500.0 << u"Roślina 2"_s << 1500;
}

void TestLightDemand::luxFigure()
{
    QFETCH(int, option);
    QFETCH(QList<int>, lux);
    QFETCH(double, figure);
    QFETCH(QString, name);
    QFETCH(int, maxLux);

    PlantSelection selection = selectionOf(lux);
    LuxFindings findings;
    // The figure comes back as the return value and the choice goes into findings; the selection
    // changes only when storeFindings is called.
    QCOMPARE(selectLuxFigure(static_cast<LuxOption>(option), selection, findings), figure);
    storeFindings(selection, findings);
    QCOMPARE(selection.resultPlantName, name);
    QCOMPARE(selection.maxLux, maxLux);
}

void TestLightDemand::luxFigureTakesTrimmedCutName_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");

    // 59 'a' and one 'ż' make 60 UTF-16 units, so a cut at 60 keeps the 'ż' whole.
    const QString sixty = QString(59, u'a') + u'ż';
    // Leading blanks, a tab, U+0001 and the trailing CR LF are all trimmed.
    QTest::newRow("blanks and controls") << u" \t\u0001Cabomba  \r\n"_s << u"Cabomba"_s;
    QTest::newRow("inner blanks kept") << u"  Ludwigia  repens "_s << u"Ludwigia  repens"_s;
    // The two leading blanks are trimmed before the cut, so the 63 remaining characters lose "bcd"
    // and keep all of sixty.
    QTest::newRow("cut to 60") << (u"  "_s + sixty + u"bcd"_s) << sixty;
    // U+00A0 survives: the trimming removes blanks and control characters, and a no-break space is
    // neither.
    QTest::newRow("no-break space is no control") << u"\u00a0Ludwigia"_s << u"\u00a0Ludwigia"_s;
}

void TestLightDemand::luxFigureTakesTrimmedCutName()
{
    QFETCH(QString, stored);
    QFETCH(QString, expected);

    // Only the two options that pick a single plant are run; the averaged option shows a fixed
    // label instead.
    for (const LuxOption option : {LuxOption::MostDemanding, LuxOption::LeastDemanding}) {
        PlantSelection selection = selectionOf({300});
        // Replaces the generated name of slot 0 with the raw stored text.
        selection.selectedNames[0] = stored;
        LuxFindings findings;
        selectLuxFigure(option, selection, findings);
        storeFindings(selection, findings);
        QCOMPARE(selection.resultPlantName, expected);
    }
}

void TestLightDemand::averageOfNothingFails()
{
    // With no filled slot the average has a count of zero to divide by.
    PlantSelection selection = selectionOf({});
    LuxFindings findings;
    try {
        selectLuxFigure(LuxOption::Averaged, selection, findings);
        // Reached only if selectLuxFigure returns normally, which fails the test.
        QFAIL("no failure");
    } catch (const Failure &failure) {
        QCOMPARE(failure.kind(), FailureKind::EInvalidOp);
        QCOMPARE(failure.text(), u"Invalid floating point operation"_s);
    }
    // The findings were filled before the throw: the averaged label is already set and maxLux is
    // left as it was.
    storeFindings(selection, findings);
    QCOMPARE(selection.resultPlantName, u"Wartości uśrednione"_s);
    QCOMPARE(selection.maxLux, PreviousMaxLux);
}

// ---------------------------------------------------------------- calculation

void TestLightDemand::workedResults_data()
{
    // watts and cost are checked loosely through agreesWith, wattsText and costText to the
    // character with ',' as separator.
    QTest::addColumn<LightDemandFields>("input");
    QTest::addColumn<QList<int>>("lux");
    QTest::addColumn<double>("figure");
    QTest::addColumn<double>("area");
    QTest::addColumn<QString>("watts");
    QTest::addColumn<QString>("wattsText");
    QTest::addColumn<QString>("cost");
    QTest::addColumn<QString>("costText");
    QTest::addColumn<QString>("plantName");

    // A: 100 x 40 cm = 4000 cm2 = 0.4 m2. The cost is the watts times 0.126 in every row here,
    // e.g. 57.5208 x 0.126 = 7.2476; watts show with no decimals (58), cost with two (7,25).
    QTest::newRow("A") << caseA() << QList<int>{1000} << 1000.0 << 0.4 << u"57.5208"_s << u"58"_s
                       << u"7.2476"_s << u"7,25"_s << u"Roślina 1"_s;

    // B: by the factor tables, HQI at 30 cm gives 0.95, clarity index 3 gives 1.4, no glass 1.0
    // and tank height 60 gives 0.55; 120 x 50 cm = 0.6 m2.
    LightDemandFields b = caseA();
    b.lengthText = u"120"_s;
    b.widthText = u"50"_s;
    b.tankHeightText = u"60"_s;
    b.lampHeightText = u"30"_s;
    b.lampType = HqiLamps;
    b.clarityIndex = 3;
    b.coverGlass = CoverGlass::NoGlass;
    QTest::newRow("B") << b << QList<int>{2500} << 2500.0 << 0.6 << u"251.196"_s << u"251"_s
                       << u"31.6507"_s << u"31,65"_s << u"Roślina 1"_s;

    // C: 40000 x 40000 cm = 160000 m2, 400000 times A's area, and the watts are 400000 times A's.
    // Above 999999 the text turns into six significant digits with an exponent, "2,30083E7".
    LightDemandFields c = caseA();
    c.lengthText = u"40000"_s;
    c.widthText = u"40000"_s;
    QTest::newRow("C") << c << QList<int>{1000} << 1000.0 << 160000.0 << u"23008340.5"_s
                       << u"2,30083E7"_s << u"2899050.9"_s << u"2,89905E6"_s << u"Roślina 1"_s;

    // The D rows differ from A only in the lux figure, and the watts scale with it: 57.52083 x 1.5
    // = 86.2813, x 0.4 = 23.0083, x 0.9 = 51.7688.
    const QList<int> d{400, 1500, 800};
    QTest::newRow("D1") << caseA() << d << 1500.0 << 0.4 << u"86.2813"_s << u"86"_s
                        << u"10.8714"_s << u"10,87"_s << u"Roślina 2"_s;
    LightDemandFields d2 = caseA();
    d2.luxOption = LuxOption::LeastDemanding;
    QTest::newRow("D2") << d2 << d << 400.0 << 0.4 << u"23.0083"_s << u"23"_s
                        << u"2.8991"_s << u"2,90"_s << u"Roślina 1"_s;
    LightDemandFields d3 = caseA();
    d3.luxOption = LuxOption::Averaged;
    QTest::newRow("D3") << d3 << d << 900.0 << 0.4 << u"51.7688"_s << u"52"_s
                        << u"6.5229"_s << u"6,52"_s << u"Wartości uśrednione"_s;

    // F: 20 x 15 cm = 0.03 m2; 0.31056 W rounds to "0" with no decimals and 0.03913 rounds to
    // "0,04".
    LightDemandFields f = caseA();
    f.lengthText = u"20"_s;
    f.widthText = u"15"_s;
    f.tankHeightText = u"5"_s;
    f.lampHeightText = u"5"_s;
    f.lampType = HqiLamps;
    f.coverGlass = CoverGlass::NoGlass;
    QTest::newRow("F") << f << QList<int>{200} << 200.0 << 0.03 << u"0.31056"_s << u"0"_s
                       << u"0.03913"_s << u"0,04"_s << u"Roślina 1"_s;

    // A figure of 0 gives 0 W and zero cost, and the previous name stays because no plant was
    // chosen.
    QTest::newRow("most all free") << caseA() << QList<int>{} << 0.0 << 0.4 << u"0"_s << u"0"_s
                                   << u"0"_s << u"0,00"_s << PreviousName;
    LightDemandFields leastFree = caseA();
    leastFree.luxOption = LuxOption::LeastDemanding;
    // The least-demanding figure of 9000 for no plants still gives watts: 9 x 57.5208 = 517.687.
    QTest::newRow("least all free") << leastFree << QList<int>{} << 9000.0 << 0.4 << u"517.687"_s
                                    << u"518"_s << u"65.228"_s << u"65,23"_s << PreviousName;

    LightDemandFields tank100 = caseA();
    tank100.tankHeightText = u"100"_s;
    // Tank height 100 gives 0.27 against 0.61 at 50 cm, and the watts grow by that ratio: 57.5208
    // x 0.61 / 0.27 = 129.9545.
    QTest::newRow("tank height 100") << tank100 << QList<int>{1000} << 1000.0 << 0.4
                                     << u"129.9545"_s << u"130"_s << u"16.374"_s << u"16,37"_s
                                     << u"Roślina 1"_s;
    LightDemandFields tank110 = caseA();
    tank110.tankHeightText = u"110"_s;
    // 110 cm lies above the table and keeps the 0.27 of its last row, so the result equals that of
    // 100 cm.
    QTest::newRow("tank height 110 as 100") << tank110 << QList<int>{1000} << 1000.0 << 0.4
                                            << u"129.9545"_s << u"130"_s << u"16.374"_s
                                            << u"16,37"_s << u"Roślina 1"_s;

    // 50000 x 50000 cm^2 does not fit in 32 bits; the area must not wrap.
    LightDemandFields wide = caseA();
    // 50000 x 50000 = 2.5e9 cm2, more than 2147483647.
    wide.lengthText = u"50000"_s;
    wide.widthText = u"50000"_s;
    QTest::newRow("area beyond 32 bits") << wide << QList<int>{1000} << 1000.0 << 250000.0
                                         << u"35950532.06"_s << u"3,59505E7"_s << u"4529767.04"_s
                                         << u"4,52977E6"_s << u"Roślina 1"_s;
    LightDemandFields extreme = caseA();
    // (-2^31) squared is 2^62 = 4611686018427387904 cm2, i.e. 461168601842738.7904 m2, positive;
    // the watts show as "6,6317E16" because the trailing zero of the six digits is dropped.
    extreme.lengthText = u"-2147483648"_s;
    extreme.widthText = u"-2147483648"_s;
    QTest::newRow("area of the extremes") << extreme << QList<int>{1000} << 1000.0
                                          << 461168601842738.7904 << u"6.6317026e16"_s
                                          << u"6,6317E16"_s << u"8.3559453e15"_s
                                          << u"8,35595E15"_s << u"Roślina 1"_s;

    LightDemandFields blanks = caseA();
    blanks.lengthText = u"  100"_s;
    // Leading blanks and a plus sign convert, giving the same result as A.
    blanks.lampHeightText = u"+10"_s;
    QTest::newRow("leading blanks and sign") << blanks << QList<int>{1000} << 1000.0 << 0.4
                                             << u"57.5208"_s << u"58"_s << u"7.2476"_s
                                             << u"7,25"_s << u"Roślina 1"_s;
}

void TestLightDemand::workedResults()
{
    QFETCH(LightDemandFields, input);
    QFETCH(QList<int>, lux);
    QFETCH(double, figure);
    QFETCH(double, area);
    QFETCH(QString, watts);
    QFETCH(QString, wattsText);
    QFETCH(QString, cost);
    QFETCH(QString, costText);
    QFETCH(QString, plantName);

    PlantSelection selection = selectionOf(lux);
    const LightDemandResult result = calculateLightDemand(input, selection, u',');
    storeFindings(selection, result.findings);
    QCOMPARE(result.status, LightDemandStatus::Calculated);
    QCOMPARE(result.luxFigure, figure);
    QCOMPARE(result.tankArea, area);
    // On failure the message prints the watts with 17 significant digits.
    QVERIFY2(agreesWith(result.watts, watts), qPrintable(QString::number(result.watts, 'g', 17)));
    QVERIFY2(agreesWith(result.monthlyCost, cost),
             qPrintable(QString::number(static_cast<double>(result.monthlyCost), 'g', 17)));
    QCOMPARE(result.wattsText, wattsText);
    QCOMPARE(result.costText, costText);
    QCOMPARE(result.plantNameText, plantName);
    // After storeFindings the selection holds the same name that the result shows.
    QCOMPARE(selection.resultPlantName, plantName);
    QVERIFY(result.problems.isEmpty());
    QVERIFY(result.errorText.isEmpty());

    // The separator is the caller's, not the process locale's.
    PlantSelection again = selectionOf(lux);
    // A fresh selection keeps the second run from seeing what the first one stored.
    const LightDemandResult dotted = calculateLightDemand(input, again, u'.');
    // Only the separator may differ; exponent forms change too, "2,30083E7" becoming "2.30083E7".
    QCOMPARE(dotted.costText, QString(costText).replace(u',', u'.'));
    QCOMPARE(dotted.wattsText, QString(wattsText).replace(u',', u'.'));
}

void TestLightDemand::conversionFailureOrder_data()
{
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("tankHeight");
    QTest::addColumn<QString>("lampHeight");
    QTest::addColumn<QString>("reported");

    // All four texts are bad and the lamp height is reported first: a single space passes the
    // input check as given but is no whole number. The conversions run lamp height, tank height,
    // length, width.
    QTest::newRow("lamp height first") << u"abc"_s << u"x"_s << u"y"_s << u" "_s << u" "_s;
    // A trailing blank fails, although leading blanks pass.
    QTest::newRow("then tank height") << u"abc"_s << u"x"_s << u"50 "_s << u"10"_s << u"50 "_s;
    QTest::newRow("then length") << u"abc"_s << u"x"_s << u"50"_s << u"10"_s << u"abc"_s;
    // The second character is the letter O, not a zero.
    QTest::newRow("width last") << u"100"_s << u"4O"_s << u"50"_s << u"10"_s << u"4O"_s;
    // 2^31 is one past the int32 range and is reported with the same message as other bad text.
    QTest::newRow("out of range") << u"100"_s << u"2147483648"_s << u"50"_s << u"10"_s
                                  << u"2147483648"_s;
}

void TestLightDemand::conversionFailureOrder()
{
    QFETCH(QString, length);
    QFETCH(QString, width);
    QFETCH(QString, tankHeight);
    QFETCH(QString, lampHeight);
    QFETCH(QString, reported);

    LightDemandFields input = caseA();
    input.lengthText = length;
    input.widthText = width;
    input.tankHeightText = tankHeight;
    input.lampHeightText = lampHeight;
    PlantSelection selection = selectionOf({400, 1500});
    const LightDemandResult result = calculateLightDemand(input, selection, u',');
    storeFindings(selection, result.findings);
    QCOMPARE(result.status, LightDemandStatus::NotAWholeNumber);
    // The message quotes the raw text exactly, blanks included.
    QCOMPARE(result.errorText, u"'%1' is not a valid integer value"_s.arg(reported));
    // The plant was chosen before the conversions.
    QCOMPARE(result.plantNameText, u"Roślina 2"_s);
    QCOMPARE(selection.resultPlantName, u"Roślina 2"_s);
    // The plant choice ran before the conversions, so its findings, maxLux 1500 among them, reach
    // the selection although the calculation failed.
    QCOMPARE(selection.maxLux, 1500);
    QVERIFY(result.wattsText.isEmpty());
    QVERIFY(result.costText.isEmpty());
}

void TestLightDemand::failuresLeaveSelectionAsDescribed()
{
    LightDemandFields input = caseA();
    input.luxOption = LuxOption::Averaged;
    // Averaged over no plants, the failure of averageOfNothingFails becomes a status and an error
    // text instead of an exception.
    PlantSelection selection = selectionOf({});
    const LightDemandResult result = calculateLightDemand(input, selection, u',');
    storeFindings(selection, result.findings);
    QCOMPARE(result.status, LightDemandStatus::AverageUndefined);
    QCOMPARE(result.errorText, u"Invalid floating point operation"_s);
    QCOMPARE(selection.resultPlantName, u"Wartości uśrednione"_s);
    QCOMPARE(selection.maxLux, PreviousMaxLux);
    QVERIFY(result.wattsText.isEmpty());
    QVERIFY(result.costText.isEmpty());

    // A bad number after an average of nothing: the average is what is reported.
    input.lengthText = u"abc"_s;
    // The lux figure is chosen before any conversion, so the average of nothing fails before "abc"
    // is read.
    const LightDemandResult first = calculateLightDemand(input, selection, u',');
    QCOMPARE(first.status, LightDemandStatus::AverageUndefined);
}

// The texts are read once: the typed input holds what the conversion made
// of them and the choices as given, and calculating it is calculating the
// fields.
void TestLightDemand::fieldsReadOnceToNumbers()
{
    LightDemandFields fields = caseA();
    // Leading blanks, a plus sign, int32's minimum and leading zeros all convert; "007" gives 7.
    fields.lengthText = u"  120"_s;
    fields.widthText = u"+45"_s;
    fields.tankHeightText = u"-2147483648"_s;
    fields.lampHeightText = u"007"_s;
    fields.lampType = HqiLamps;
    fields.coverGlass = CoverGlass::NoGlass;
    fields.luxOption = LuxOption::LeastDemanding;
    fields.clarityIndex = 4;
    // Reading checks and converts the texts without choosing a plant; problems and notAWholeNumber
    // carry what a calculation would refuse.
    const LightDemandReading reading = readLightDemandFields(fields);
    QVERIFY(reading.problems.isEmpty());
    QVERIFY(!reading.notAWholeNumber);
    const LightDemandInput &input = reading.input;
    QCOMPARE(input.lengthCm, 120);
    QCOMPARE(input.widthCm, 45);
    // The reading keeps -2^31 as it is; by the tank table such a height gives the factor 1.15.
    QCOMPARE(input.tankHeightCm, std::numeric_limits<std::int32_t>::min());
    QCOMPARE(input.lampHeightCm, 7);
    QCOMPARE(input.lampType, HqiLamps);
    QCOMPARE(input.coverGlass, CoverGlass::NoGlass);
    QCOMPARE(input.luxOption, LuxOption::LeastDemanding);
    QCOMPARE(input.clarityIndex, 4);

    const PlantSelection selection = selectionOf({400, 1500});
    // Nothing in this reading or selection leads to a refusal.
    QVERIFY(!refusalOf(reading, selection));
    // The overload taking already converted numbers must give the same texts as the one taking the
    // fields.
    const LightDemandResult typed = calculateLightDemand(input, selection, u',');
    const LightDemandResult read = calculateLightDemand(fields, selection, u',');
    QCOMPARE(typed.status, LightDemandStatus::Calculated);
    QCOMPARE(read.wattsText, typed.wattsText);
    QCOMPARE(read.costText, typed.costText);
    QCOMPARE(read.plantNameText, u"Roślina 1"_s);
    // The result reports the converted tank height, not the text.
    QCOMPARE(read.tankHeight, input.tankHeightCm);
}

// What a calculation finds reaches the selection only through its findings,
// so a calculation repeated on the same selection comes to the same result.
void TestLightDemand::calculationOnlyReportsFindings_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("lengthText");
    QTest::addColumn<QString>("shownName");

    QTest::newRow("most demanding") << static_cast<int>(LuxOption::MostDemanding) << u"100"_s << u"Roślina 2"_s;
    QTest::newRow("least demanding") << static_cast<int>(LuxOption::LeastDemanding) << u"100"_s << u"Roślina 1"_s;
    QTest::newRow("averaged") << static_cast<int>(LuxOption::Averaged) << u"100"_s << u"Wartości uśrednione"_s;
    // With a bad length the plant name is still shown, since the choice comes before conversion.
    QTest::newRow("bad number") << static_cast<int>(LuxOption::MostDemanding) << u"abc"_s << u"Roślina 2"_s;
}

void TestLightDemand::calculationOnlyReportsFindings()
{
    QFETCH(int, option);
    QFETCH(QString, lengthText);
    QFETCH(QString, shownName);

    LightDemandFields input = caseA();
    input.luxOption = static_cast<LuxOption>(option);
    input.lengthText = lengthText;
    // The selection is const: whatever the calculation finds can only leave it through
    // result.findings.
    const PlantSelection selection = selectionOf({400, 1500});
    const LightDemandResult first = calculateLightDemand(input, selection, u',');
    QCOMPARE(first.plantNameText, shownName);
    QCOMPARE(selection.resultPlantName, PreviousName);
    QCOMPARE(selection.maxLux, PreviousMaxLux);
    const LightDemandResult second = calculateLightDemand(input, selection, u',');
    QCOMPARE(second.plantNameText, first.plantNameText);
    QCOMPARE(second.wattsText, first.wattsText);
    // Equal findings from both calls show the first call changed nothing the second one reads.
    QCOMPARE(second.findings.resultPlantName, first.findings.resultPlantName);
    QCOMPARE(second.findings.maxLux, first.findings.maxLux);
}

// ---------------------------------------------------------------- formatFixed

void TestLightDemand::formatFixedTable_data()
{
    QTest::addColumn<long double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");

    // Rows written with double literals hold the nearest double, not the decimal shown: 0.005 is
    // stored a little above 0.005 and 1.005 a little below 1.005.
    const auto row = [](const char *tag, long double value, int decimals, const QString &expected) {
        QTest::newRow(tag) << value << decimals << expected;
    };
    // Halves round away from zero: 2.5 gives 3 and 0.5 gives 1.
    row("2.5", 2.5L, 0, u"3"_s);
    row("0.5", 0.5L, 0, u"1"_s);
    row("0.4", 0.4L, 0, u"0"_s);
    row("0.005 d2", 0.005, 2, u"0,01"_s);
    row("0.0049 d2", 0.0049, 2, u"0,00"_s);
    row("0.0005 d2", 0.0005, 2, u"0,00"_s);
    row("0.05 d0", 0.05, 0, u"0"_s);
    row("0.95 d0", 0.95, 0, u"1"_s);
    row("0.125 d2 tie", 0.125, 2, u"0,13"_s);
    // The double below 0.125 lies about 1.4e-17 under it, a gap that survives 18 significant
    // digits, so it rounds down to 0,12.
    row("below 0.125 d2", std::nextafter(0.125, 0.0), 2, u"0,12"_s);
    // 18 digits first: 0.125 - 2^-67 reads 0.125000000000000000 and rounds up.
    row("extended below 0.125 d2", std::nextafter(0.125L, 0.0L), 2, u"0,13"_s);
    row("1.005 d2 is below", 1.005, 2, u"1,00"_s);
    row("2.675 d2 is below", 2.675, 2, u"2,67"_s);
    row("zero", 0.0L, 0, u"0"_s);
    row("zero d2", 0.0L, 2, u"0,00"_s);
    row("minus zero", -0.0L, 2, u"0,00"_s);
    // Results that round to zero show no sign, while -0.5 rounds away from zero to -1.
    row("-0.4 no sign", -0.4L, 0, u"0"_s);
    row("-0.004 d2 no sign", -0.004, 2, u"0,00"_s);
    row("-0.5", -0.5L, 0, u"-1"_s);
    row("-0.005 d2", -0.005, 2, u"-0,01"_s);
    row("-2.5", -2.5L, 0, u"-3"_s);
    row("100", 100.0L, 0, u"100"_s);
    row("123000 d2", 123000.0L, 2, u"123000,00"_s);
    row("123456", 123456.0L, 0, u"123456"_s);
    // Values are first cut to six significant digits: 12345.678 becomes 12345.7 and then shows as
    // 12345,70.
    row("12345.678 d2", 12345.678, 2, u"12345,70"_s);
    // 99.996 rounds up across the power of ten to 100,00.
    row("99.996 d2", 99.996, 2, u"100,00"_s);
    row("999999.4 d2", 999999.4, 2, u"999999,00"_s);
    // 999999.5 rounds to 1000000, seven digits, so the exponent form takes over; it ignores the
    // decimals, as "-1,5E7" with two decimals shows.
    row("999999.5", 999999.5L, 0, u"1E6"_s);
    row("999999.6", 999999.6, 0, u"1E6"_s);
    row("1000000", 1000000.0L, 0, u"1E6"_s);
    row("1234567", 1234567.0L, 0, u"1,23457E6"_s);
    row("23008340.5", 23008340.5L, 0, u"2,30083E7"_s);
    row("-15000000 d2", -15000000.0L, 2, u"-1,5E7"_s);
    row("1e300", 1e300, 0, u"1E300"_s);
    // The largest double keeps six significant digits in exponent form, and the smallest subnormal
    // below rounds to 0,00.
    row("max double", DBL_MAX, 2, u"1,79769E308"_s);
    row("min subnormal", 5e-324, 2, u"0,00"_s);
    row("1.25 d1", 1.25L, 1, u"1,3"_s);
    // Infinities and NaN come out as upper-case words with no separator.
    row("infinity", std::numeric_limits<long double>::infinity(), 2, u"INF"_s);
    row("minus infinity", -std::numeric_limits<long double>::infinity(), 0, u"-INF"_s);
    row("nan", std::numeric_limits<long double>::quiet_NaN(), 0, u"NAN"_s);
}

void TestLightDemand::formatFixedTable()
{
    QFETCH(long double, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);

    QCOMPARE(formatFixed(value, decimals, u','), expected);
    // The reference model must match the table as well, so these rows check the model that the
    // random tests trust.
    QCOMPARE(reference(value, decimals, u','), expected);
}

void TestLightDemand::referenceExpandsExactly()
{
    using format_reference::exactDecimal;
    // exactDecimal lists every digit of the binary value and reads as 0.digits x 10^exponent: 0.1
    // is 0.1000000000000000055... x 10^0, 1024 is 0.1024 x 10^4, 0.0625 is 0.625 x 10^-1.
    QCOMPARE(exactDecimal(0.1).digits, std::string("1000000000000000055511151231257827021181583404541015625"));
    QCOMPARE(exactDecimal(0.1).exponent, 0);
    QCOMPARE(exactDecimal(1024.0).digits, std::string("1024"));
    QCOMPARE(exactDecimal(1024.0).exponent, 4);
    QCOMPARE(exactDecimal(0.0625).digits, std::string("625"));
    QCOMPARE(exactDecimal(0.0625).exponent, -1);
    // 2^100 is exact as a double and expands to all 31 of its digits.
    QCOMPARE(exactDecimal(std::ldexp(1.0, 100)).digits, std::string("1267650600228229401496703205376"));
    const format_reference::Decimal tiny = exactDecimal(5e-324);
    QCOMPARE(tiny.exponent, -323);
    QCOMPARE(tiny.digits.substr(0, 10), std::string("4940656458"));
    // The smallest subnormal, 2^-1074, expands to 751 significant digits starting 4940656458, with
    // exponent -323.
    QCOMPARE(tiny.digits.size(), std::size_t{751});
}

void TestLightDemand::formatFixedMatchesReference_data()
{
    QTest::addColumn<QList<long double>>("values");

    // A fixed seed gives the same values on every run, so a mismatch can be reproduced.
    std::mt19937_64 random(20240611);
    // Reinterprets 64 random bits as a double; patterns with every exponent bit set are infinities
    // or NaN and are skipped below.
    const auto bitsToDouble = [](std::uint64_t bits) {
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    };

    // Any finite double, every exponent equally likely.
    QList<long double> anyDouble;
    while (anyDouble.size() < 6000) {
        const double value = bitsToDouble(random());
        if (std::isfinite(value))
            anyDouble.append(value);
    }
    QTest::newRow("random doubles") << anyDouble;

    // Where formatFixed decides: halves of the last kept place, with their
    // neighbours, on each side of every power of ten that the six digits and
    // the two decimals reach.
    QList<long double> halves;
    std::uniform_int_distribution<std::int64_t> sixDigits(0, 999999);
    for (int place = -4; place <= 12; ++place) {
        const long double unit = std::pow(10.0L, place);
        for (int i = 0; i < 60; ++i) {
            // (k + 0.5) x 10^place with k below 10^6 has a 5 just after its sixth digit, e.g.
            // place -3 and k = 1234 give 1.2345. The double lands near the half, and its two
            // neighbours test both sides of it.
            const double middle = static_cast<double>((sixDigits(random) + 0.5L) * unit);
            for (double value : {middle, std::nextafter(middle, 0.0), std::nextafter(middle, 1e300)}) {
                halves.append(value);
                // Both signs are added because rounding goes away from zero.
                halves.append(-value);
            }
        }
        // 9...9.5 carries across the power of ten.
        const double carry = static_cast<double>((1e6L - 0.5L) * unit);
        for (double value : {carry, std::nextafter(carry, 0.0), std::nextafter(carry, 1e300)})
            halves.append(value);
    }
    QTest::newRow("halves") << halves;

    QList<long double> powers;
    // From 10^-330, which underflows to 0 so that its upper neighbour is the smallest subnormal,
    // up to 10^308 near the largest double.
    for (int exponent = -330; exponent <= 308; ++exponent) {
        const double power = std::pow(10.0, exponent);
        for (double value : {power, std::nextafter(power, 0.0), std::nextafter(power, 1e300)})
            powers.append(value);
    }
    QTest::newRow("powers of ten") << powers;

    // Watts and costs of tanks people have: small values with two decimals.
    QList<long double> money;
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    for (int i = 0; i < 3000; ++i) {
        // The scale is 10^(k - 3) with k from 0 to 9, so values run from about 1e-3 to 1e6.
        const double scale = std::pow(10.0, std::floor(uniform(random) * 10) - 3);
        money.append(uniform(random) * scale);
        // Multiplies in long double by 0.35 x 12 x 30 / 1000 = 0.126, the same ratio that links
        // the cost to the watts in the worked rows.
        money.append(static_cast<long double>(uniform(random) * scale) * 0.35L * 12 * 30 / 1000);
    }
    QTest::newRow("money") << money;

    // Extended values, as the monthly cost arrives, over a moderate range.
    QList<long double> extended;
    std::uniform_int_distribution<int> exponents(-80, 80);
    while (extended.size() < 3000) {
        // The top bit set gives a full 64-bit mantissa, and the shift by exponent - 64 puts each
        // value between 2^(e-1) and 2^e, about 1e-24 to 1e24 for e in -80..80.
        const std::uint64_t mantissa = random() | (std::uint64_t{1} << 63);
        const long double value = std::ldexp(static_cast<long double>(mantissa), exponents(random) - 64);
        extended.append(value);
        // Rounding to double and stepping one extended unit down gives a value just below a
        // double, like the extended 0.125 row, where the 18-digit step decides.
        extended.append(std::nextafter(static_cast<long double>(static_cast<double>(value)), 0.0L));
    }
    QTest::newRow("extended") << extended;
}

void TestLightDemand::formatFixedMatchesReference()
{
    QFETCH(QList<long double>, values);

    int mismatches = 0;
    for (const long double value : values) {
        // Each value is formatted with 0, 2, 1 and 3 decimals.
        for (const int decimals : {0, 2, 1, 3}) {
            const QString actual = formatFixed(value, decimals, u',');
            const QString expected = reference(value, decimals, u',');
            // Only the first ten mismatches are printed, but all of them are counted.
            if (actual != expected && ++mismatches <= 10) {
                qWarning("%s with %d decimals: got %s, expected %s",
                         qPrintable(QString::number(static_cast<double>(value), 'g', 21)),
                         decimals, qPrintable(actual), qPrintable(expected));
            }
        }
    }
    QCOMPARE(mismatches, 0);
}

// Supplies main with a QCoreApplication, so the test runs without a GUI.
QTEST_GUILESS_MAIN(TestLightDemand)
#include "test_light_demand.moc"
