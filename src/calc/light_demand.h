#pragma once
// Light demand calculation, free of any user interface.
//
//   LightDemandFields (the main window's texts, as its controls hold them)
//     -> readLightDemandFields: checkLightDemandInputs, textToInteger x4
//   = LightDemandReading (what is missing, the first size that is no whole
//     number, or the typed LightDemandInput)
//
//   LightDemandInput (whole centimetres and choices) + PlantSelection (the 30
//   slots, read only)
//     -> selectLuxFigure -> five correction factors -> computeWatts
//     -> computeMonthlyCost -> formatFixed
//   = LightDemandResult (status, the three output texts, and the lux findings
//     the selection is to remember)
//
// The texts are read once, where the main window hands them over; the
// calculation itself only ever sees numbers. refusalOf keeps the order in
// which "Wylicz" has always complained: missing fields, then the plants' lux
// figure, then a size that is no whole number.

#include "number_text.h"
#include "plant_selection.h"

#include <QChar>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

enum class LampType : int { CompactLamps = 0, FluorescentTubes = 1, HqiLamps = 2, LedLamps = 3 };
// The old unqualified names, so that code reading `LedLamps` stays as it was.
inline constexpr LampType CompactLamps = LampType::CompactLamps;
inline constexpr LampType FluorescentTubes = LampType::FluorescentTubes;
inline constexpr LampType HqiLamps = LampType::HqiLamps;
inline constexpr LampType LedLamps = LampType::LedLamps;
// The type's position in per-type arrays, item data and files.
constexpr int lampTypeIndex(LampType lampType) { return static_cast<int>(lampType); }
// In the order of the main window's radio groups, whose item positions they are.
enum class CoverGlass : int { GlassPresent = 0, NoGlass = 1 };
enum class LuxOption : int { MostDemanding = 0, LeastDemanding = 1, Averaged = 2 };

// What running the light costs unless the user says otherwise: 0.35 zł per
// kWh, 12 hours a day; and the light per watt of a white LED lamp, in lm/W.
inline constexpr long double DefaultPricePerKwh = 0.35L;
inline constexpr int DefaultHoursPerDay = 12;
inline constexpr double DefaultLedEfficacy = 120;
inline constexpr double MinLedEfficacy = 40;
inline constexpr double MaxLedEfficacy = 250;

// The three older lamp types; an index outside them (LED included) is neutral.
double lampTypeFactor(LampType lampType);
// Every type, LED with the efficacy given: 80 lm/W of a tube over the LED's
// own. An efficacy outside MinLedEfficacy..MaxLedEfficacy counts as the default.
double lampTypeFactor(LampType lampType, double ledEfficacy);
double clarityFactor(int clarityIndex);
double coverGlassFactor(CoverGlass coverGlass);
double lampHeightFactor(LampType lampType, std::int32_t lampHeightCm);
double tankHeightFactor(std::int32_t tankHeightCm);

// What the calculation works with: the tank's inner size and the lamps'
// height above the water in whole centimetres (any signed 32-bit value, as
// the old conversion let through), the choices, and the price, hours and
// LED efficacy the session prices with.
struct LightDemandInput {
    std::int32_t lengthCm = 0;
    std::int32_t widthCm = 0;
    std::int32_t tankHeightCm = 0;
    std::int32_t lampHeightCm = 0;
    LampType lampType = FluorescentTubes;
    CoverGlass coverGlass = CoverGlass::GlassPresent;
    LuxOption luxOption = LuxOption::MostDemanding;
    int clarityIndex = 0;
    long double pricePerKwh = DefaultPricePerKwh;
    int hoursPerDay = DefaultHoursPerDay;
    double ledEfficacy = DefaultLedEfficacy;
};

// The main window's fields as it hands them over: the texts exactly as the
// controls hold them, not trimmed (the pick box's and the clarity's only
// tell whether anything is chosen), and the choices.
struct LightDemandFields {
    QString lengthText;
    QString widthText;
    QString tankHeightText;
    QString lampHeightText;
    QString clarityText;
    QString plantText;
    LampType lampType = FluorescentTubes;
    CoverGlass coverGlass = CoverGlass::GlassPresent;
    LuxOption luxOption = LuxOption::MostDemanding;
    int clarityIndex = 0;
};

enum class InputField { Length, Width, TankHeight, LampHeight, Clarity, Plant };

struct InputProblem {
    QString message;
    InputField field;
    bool operator==(const InputProblem &) const = default;
};

enum class LightDemandStatus { Calculated, InputMissing, NotAWholeNumber, AverageUndefined };

struct LightDemandResult {
    LightDemandStatus status = LightDemandStatus::Calculated;
    QList<InputProblem> problems;
    // What the selection is to remember (PlantSelectionModel::rememberFindings);
    // plantNameText is the name it then holds.
    LuxFindings findings;
    QString plantNameText;
    QString wattsText;
    QString costText;
    double luxFigure = 0;
    double tankArea = 0;
    double watts = 0;
    long double monthlyCost = 0;
    long double yearlyCost = 0;
    // The four sizes it was worked out for, in whole centimetres.
    std::int32_t length = 0;
    std::int32_t width = 0;
    std::int32_t tankHeight = 0;
    std::int32_t lampHeight = 0;
    QString errorText;
};

QList<InputProblem> checkLightDemandInputs(const LightDemandFields &fields);

// What the fields read to. `input` is whole only when neither `problems`
// nor `notAWholeNumber` says otherwise.
struct LightDemandReading {
    // Fields left empty, in the order their messages are shown.
    QList<InputProblem> problems;
    // The conversion message of the first size that is no whole number, the
    // lamp's height first, then the tank's height, length and width.
    std::optional<QString> notAWholeNumber;
    LightDemandInput input;
};
LightDemandReading readLightDemandFields(const LightDemandFields &fields);

// What "Wylicz" shows when the reading stops it, in the order it always
// did: the missing fields (InputMissing); else, for a size that is no whole
// number, the plants' lux figure is still taken first, so that an average
// of nothing fails before the size does (AverageUndefined) and otherwise
// the plant's name goes with the conversion message (NotAWholeNumber).
// None when the reading's input is to be calculated.
std::optional<LightDemandResult> refusalOf(const LightDemandReading &reading, const PlantSelection &selection);

// The lux figure of the option, and in `findings` what the selection is to
// remember of it. Throws Failure (EInvalidOp) for Averaged when no slot holds
// a lux value; findings name "Wartości uśrednione" by then.
double selectLuxFigure(LuxOption luxOption, const PlantSelection &selection, LuxFindings &findings);

double computeWatts(double luxFigure, double tankArea, double clarityFactor, double lampTypeFactor,
                    double coverGlassFactor, double lampHeightFactor, double tankHeightFactor);
long double computeMonthlyCost(double watts);
// Price per kWh x watts x hours a day x 30 days / 1000, from the left.
long double computeMonthlyCost(double watts, long double pricePerKwh, int hoursPerDay);
// The same over 365 days.
long double computeYearlyCost(double watts, long double pricePerKwh, int hoursPerDay);

// The watts that lamps of `lampType` would need for the tank and plants of a
// calculation that came to Calculated (its luxFigure, tankArea and sizes).
double wattsForLampType(const LightDemandInput &input, LampType lampType, const LightDemandResult &result);

// The texts of the two figures the main window and the lamps window both
// show, so that the two never write the same figure differently: whole
// watts, a cost to the grosz.
QString wattsTextOf(double watts, QChar decimalSeparator);
QString costTextOf(long double cost, QChar decimalSeparator);

// Leaves the selection as it is: what it found is in the result's findings.
// Comes to Calculated, or to AverageUndefined.
LightDemandResult calculateLightDemand(const LightDemandInput &input, const PlantSelection &selection,
                                       QChar decimalSeparator);
// "Wylicz" from the fields to the result, unpriced: refusalOf, then the
// calculation of what they read to.
LightDemandResult calculateLightDemand(const LightDemandFields &fields, const PlantSelection &selection,
                                       QChar decimalSeparator);
