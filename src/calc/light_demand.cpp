#include "light_demand.h"

#include "failure.h"
#include "plant_name.h"
#include "whole_number.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <span>
#include <string>

namespace {

// One row of a height table: the factor for every height up to and including
// upTo, above the previous row's bound.
struct HeightRow {
    std::int32_t upTo;
    double factor;
};

constexpr HeightRow CompactAndTubeRows[] = {
    {5, 1.02}, {10, 1.0}, {15, 0.96}, {20, 0.92}, {25, 0.89}, {30, 0.84}, {35, 0.81},
    {45, 0.78}, {50, 0.74}, {60, 0.6}, {70, 0.5}, {80, 0.38}, {90, 0.2},
};
constexpr double CompactAndTubeBeyond = 0.1;

constexpr HeightRow HqiRows[] = {
    {5, 1.05}, {25, 1.0}, {30, 0.95}, {35, 0.92}, {40, 0.89}, {45, 0.86}, {50, 0.82},
    {60, 0.77}, {65, 0.74}, {70, 0.65}, {80, 0.55}, {90, 0.4}, {100, 0.38},
};
constexpr double HqiBeyond = 0.3;

constexpr HeightRow TankRows[] = {
    {5, 1.15}, {10, 0.91}, {15, 0.86}, {20, 0.82}, {25, 0.78}, {30, 0.74},
    {35, 0.71}, {40, 0.67}, {45, 0.64}, {50, 0.61}, {55, 0.58}, {60, 0.55},
    {65, 0.5}, {70, 0.45}, {75, 0.4}, {80, 0.35}, {90, 0.3},
};
// The last measured row (above 90 cm) stays open upwards, as the last rows of
// the lamp height tables do: inventing further steps would claim a precision
// the table never had, and the factor must not jump back up for deeper tanks.
constexpr double TankBeyond = 0.27;

double lookUpHeight(std::span<const HeightRow> rows, double beyond, std::int32_t height)
{
    for (const HeightRow &row : rows) {
        if (height <= row.upTo)
            return row.factor;
    }
    return beyond;
}

// Index lookups outside their tables answer 1.0, "no correction". Each table
// holds that value too (fluorescent tubes, crystal-clear water, no cover glass),
// so a stray index behaves like a real, neutral choice instead of reading past
// the table.
double lookUpIndex(std::span<const double> table, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= table.size())
        return 1.0;
    return table[static_cast<std::size_t>(index)];
}

} // namespace

double lampTypeFactor(LampType lampType)
{
    static constexpr double table[] = {1.25, 1.0, 0.75};
    return lookUpIndex(table, lampTypeIndex(lampType));
}

double lampTypeFactor(LampType lampType, double ledEfficacy)
{
    if (lampType != LedLamps)
        return lampTypeFactor(lampType);
    // The older factors are 80 lm/W of a tube over each lamp's own light per
    // watt (compact 64, HQI about 107); an LED lamp takes its place the same way.
    if (!(ledEfficacy >= MinLedEfficacy && ledEfficacy <= MaxLedEfficacy))
        ledEfficacy = DefaultLedEfficacy;
    return 80 / ledEfficacy;
}

double clarityFactor(int clarityIndex)
{
    static constexpr double table[] = {1.0, 1.02, 1.15, 1.4, 1.6, 2.0, 2.5};
    return lookUpIndex(table, clarityIndex);
}

double coverGlassFactor(CoverGlass coverGlass)
{
    static constexpr double table[] = {0.95, 1.0};
    return lookUpIndex(table, static_cast<int>(coverGlass));
}

double lampHeightFactor(LampType lampType, std::int32_t lampHeightCm)
{
    // Every type but HQI and LED, the unknown ones included, is read from the
    // table of compact lamps and tubes, as their lampTypeFactor is that of
    // tubes. LED lamps shine downwards like HQI ones and share their table.
    if (lampType == HqiLamps || lampType == LedLamps)
        return lookUpHeight(HqiRows, HqiBeyond, lampHeightCm);
    return lookUpHeight(CompactAndTubeRows, CompactAndTubeBeyond, lampHeightCm);
}

double tankHeightFactor(std::int32_t tankHeightCm)
{
    return lookUpHeight(TankRows, TankBeyond, tankHeightCm);
}

QList<InputProblem> checkLightDemandInputs(const LightDemandFields &input)
{
    QList<InputProblem> problems;
    // Only a text without any character counts as missing: blanks are left
    // to the conversion, which names them.
    if (input.lengthText.isEmpty())
        problems.append({QCoreApplication::translate("LightDemand",
                "Należy podać długość akwarium !??"), InputField::Length});
    if (input.widthText.isEmpty())
        problems.append({QCoreApplication::translate("LightDemand",
                "Należy podać szerokość akwarium !??"), InputField::Width});
    if (input.tankHeightText.isEmpty())
        problems.append({QCoreApplication::translate("LightDemand",
                "Należy podać wysokość akwarium !??"), InputField::TankHeight});
    if (input.lampHeightText.isEmpty())
        problems.append({QCoreApplication::translate("LightDemand",
                "Należy podać odległość oświetlenia od akwarium !??"),
                         InputField::LampHeight});
    if (!problems.isEmpty())
        return problems;

    if (input.clarityText.isEmpty())
        problems.append({QCoreApplication::translate("LightDemand",
                "Nie wybrano przejrzystości wody. Należy wybrać !??"),
                         InputField::Clarity});
    else if (input.plantText.isEmpty())
        problems.append({QCoreApplication::translate("LightDemand",
                "Nie wybrano żadnej rośliny. Należy je wprowadzić !??"),
                         InputField::Plant});
    return problems;
}

LightDemandReading readLightDemandFields(const LightDemandFields &fields)
{
    LightDemandReading reading;
    reading.problems = checkLightDemandInputs(fields);
    LightDemandInput &input = reading.input;
    input.lampType = fields.lampType;
    input.coverGlass = fields.coverGlass;
    input.luxOption = fields.luxOption;
    input.clarityIndex = fields.clarityIndex;
    if (!reading.problems.isEmpty())
        return reading;
    // The order in which the old calculation converted them: only the first
    // that fails is named.
    try {
        input.lampHeightCm = textToInteger(fields.lampHeightText);
        input.tankHeightCm = textToInteger(fields.tankHeightText);
        input.lengthCm = textToInteger(fields.lengthText);
        input.widthCm = textToInteger(fields.widthText);
    } catch (const Failure &failure) {
        reading.notAWholeNumber = failure.text();
    }
    return reading;
}

std::optional<LightDemandResult> refusalOf(const LightDemandReading &reading, const PlantSelection &selection)
{
    LightDemandResult result;
    if (!reading.problems.isEmpty()) {
        result.status = LightDemandStatus::InputMissing;
        result.problems = reading.problems;
        return result;
    }
    if (!reading.notAWholeNumber)
        return std::nullopt;
    try {
        selectLuxFigure(reading.input.luxOption, selection, result.findings);
    } catch (const Failure &failure) {
        result.status = LightDemandStatus::AverageUndefined;
        result.errorText = failure.text();
        return result;
    }
    result.plantNameText = result.findings.resultPlantName.value_or(selection.resultPlantName);
    result.status = LightDemandStatus::NotAWholeNumber;
    result.errorText = *reading.notAWholeNumber;
    return result;
}

double selectLuxFigure(LuxOption luxOption, const PlantSelection &selection, LuxFindings &findings)
{
    if (luxOption == LuxOption::LeastDemanding) {
        std::int32_t least = 9000;
        for (int slot = 0; slot < PlantSelection::SlotCount; ++slot) {
            const std::int32_t lux = selection.selectedLux[static_cast<std::size_t>(slot)];
            if (lux > 0 && lux < least) {
                least = lux;
                findings.resultPlantName = plantNameOf(selection.selectedNames[static_cast<std::size_t>(slot)]);
            }
        }
        return least;
    }

    if (luxOption == LuxOption::Averaged) {
        findings.resultPlantName = QCoreApplication::translate("LightDemand", "Wartości uśrednione");
        // Thirty 32-bit values cannot overflow a 64-bit sum.
        std::int64_t sum = 0;
        int count = 0;
        for (const std::int32_t lux : selection.selectedLux) {
            if (lux != 0) {
                sum += lux;
                ++count;
            }
        }
        if (count == 0)
            throw invalidOpError();
        return static_cast<double>(sum) / count;
    }

    // MostDemanding, also for an option the radio group cannot hold: its
    // first item.
    findings = maxLuxOf(selection);
    return *findings.maxLux;
}

double computeWatts(double luxFigure, double tankArea, double clarityFactor, double lampTypeFactor,
                    double coverGlassFactor, double lampHeightFactor, double tankHeightFactor)
{
    // Carried with a 64-bit significand and rounded to double once, at the end.
    const long double numerator =
        static_cast<long double>(luxFigure) * tankArea * 2 * clarityFactor * lampTypeFactor;
    const long double denominator =
        24.0L * coverGlassFactor * lampHeightFactor * tankHeightFactor;
    return static_cast<double>(numerator / denominator);
}

long double computeMonthlyCost(double watts)
{
    return computeMonthlyCost(watts, DefaultPricePerKwh, DefaultHoursPerDay);
}

long double computeMonthlyCost(double watts, long double pricePerKwh, int hoursPerDay)
{
    // Price per kWh, hours a day, 30 days, W to kW; the order of the factors
    // is that of the earlier program, so 0.35 zł and 12 hours give its results
    // to the last bit.
    return pricePerKwh * watts * hoursPerDay * 30 / 1000;
}

long double computeYearlyCost(double watts, long double pricePerKwh, int hoursPerDay)
{
    return pricePerKwh * watts * hoursPerDay * 365 / 1000;
}

double wattsForLampType(const LightDemandInput &input, LampType lampType, const LightDemandResult &result)
{
    return computeWatts(result.luxFigure, result.tankArea, clarityFactor(input.clarityIndex),
                        lampTypeFactor(lampType, input.ledEfficacy), coverGlassFactor(input.coverGlass),
                        lampHeightFactor(lampType, result.lampHeight), tankHeightFactor(result.tankHeight));
}

QString wattsTextOf(double watts, QChar decimalSeparator)
{
    return formatFixed(watts, 0, decimalSeparator);
}

QString costTextOf(long double cost, QChar decimalSeparator)
{
    return formatFixed(cost, 2, decimalSeparator);
}

LightDemandResult calculateLightDemand(const LightDemandInput &input, const PlantSelection &selection,
                                       QChar decimalSeparator)
{
    LightDemandResult result;
    double luxFigure = 0;
    try {
        luxFigure = selectLuxFigure(input.luxOption, selection, result.findings);
    } catch (const Failure &failure) {
        result.status = LightDemandStatus::AverageUndefined;
        result.errorText = failure.text();
        return result;
    }
    result.plantNameText = result.findings.resultPlantName.value_or(selection.resultPlantName);

    result.lampHeight = input.lampHeightCm;
    result.tankHeight = input.tankHeightCm;
    result.length = input.lengthCm;
    result.width = input.widthCm;

    // Two typed 32-bit dimensions can multiply past 32 bits; 64 bits hold any pair.
    const std::int64_t areaCm2 = std::int64_t{input.lengthCm} * input.widthCm;
    result.luxFigure = luxFigure;
    result.tankArea = static_cast<double>(static_cast<long double>(areaCm2) / 10000);
    // The other lamp types are compared through the same function.
    const double watts = wattsForLampType(input, input.lampType, result);

    result.status = LightDemandStatus::Calculated;
    result.watts = watts;
    result.monthlyCost = computeMonthlyCost(watts, input.pricePerKwh, input.hoursPerDay);
    result.yearlyCost = computeYearlyCost(watts, input.pricePerKwh, input.hoursPerDay);
    result.wattsText = wattsTextOf(watts, decimalSeparator);
    result.costText = costTextOf(result.monthlyCost, decimalSeparator);
    return result;
}

LightDemandResult calculateLightDemand(const LightDemandFields &fields, const PlantSelection &selection,
                                       QChar decimalSeparator)
{
    const LightDemandReading reading = readLightDemandFields(fields);
    if (std::optional<LightDemandResult> refused = refusalOf(reading, selection))
        return *refused;
    return calculateLightDemand(reading.input, selection, decimalSeparator);
}
