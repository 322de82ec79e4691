#pragma once
// What the light of a calculated tank means for a keeper today, free of any
// user interface.
//
//   TankCalculation (the main window's last LightDemandInput and its Calculated result)
//   + LightingSettings (price per kWh, hours a day, LED efficacy, the user's own lamps)
//     -> calculateLighting: watts and costs for the chosen lamp type, lumens needed,
//        lumens per litre, PAR at the substrate, the four lamp types compared,
//        how much of the need the user's lamps cover
//     -> lightingTextsOf: the same as the texts a window shows
//
// The tank session (src/session) is the caller; the settings themselves are kept
// by LightingSettingsStore (src/store/settings_store.h).

#include "light_day.h"
#include "lamp_description.h"
#include "light_demand.h"
#include "number_text.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

// The lamp types in the order every comparison shows them.
inline constexpr std::array<LampType, 4> LampTypesInOrder = {CompactLamps, FluorescentTubes, HqiLamps, LedLamps};

// "kompakty", "świetlówki", "HQI", "LED".
QString lampTypeName(LampType lampType);

// Light per watt in lm/W: 80 over the type's factor (compact 64, tubes 80,
// HQI 106.67), an LED lamp's own efficacy (the default when outside 40..250).
double lampEfficacy(LampType lampType, double ledEfficacy);

// Micromoles of photosynthetic photons per m² and second for one lux of the
// lamp type's light.
double luxToPpfdFactor(LampType lampType);

// Where a figure stands against the bands keepers use. Below the lowest band
// is "very low": enough only for the few plants that live in shade.
enum class LightLevel { VeryLow, Low, Medium, High };
// Lumens per litre: low 10 to 20, medium 20 to 40, high above 40.
LightLevel lumensPerLitreLevel(double lumensPerLitre);
// PAR in µmol/m²/s: low 10 to 30, medium 30 to 50, high above 50.
LightLevel parLevel(double par);
QString lightLevelName(LightLevel level);

// One lamp the tank has: its type and electrical watts, or for an LED lamp its
// rated flux in lumens, which then counts instead of the watts.
struct UserLamp {
    LampType lampType = LedLamps;
    double watts = 0;
    double lumens = 0;
    // The lit length in cm; below 0 the default for its type and the tank
    // (defaultLampLengthCm). 0 is a point lamp.
    double lengthCm = -1;
    // The full angle at half intensity.
    double beamAngleDeg = 120;
    // Its photons and fitting, where the keeper gave more than its type.
    LampDescription photons = {};
    bool operator==(const UserLamp &) const = default;
};
inline constexpr double MaxLampLengthCm = 500;
// Tubes and LED bars run the tank's length less 10 cm (at least 10 cm);
// compact lamps and HQI are points.
double defaultLampLengthCm(LampType lampType, double tankLengthCm);
double lampLengthCm(const UserLamp &lamp, double tankLengthCm);
inline constexpr double MinLampWatts = 0.1;
inline constexpr double MaxLampWatts = 2000;
inline constexpr double MinLampLumens = 1;
inline constexpr double MaxLampLumens = 500000;
inline constexpr qsizetype MaxUserLamps = 50;

bool isUsableLamp(const UserLamp &lamp);
double userLampLumens(const UserLamp &lamp, double ledEfficacy);
// What the lamp draws from the socket: its watts, or for an LED lamp known
// only by its lumens, those over the LED efficacy.
double userLampWatts(const UserLamp &lamp, double ledEfficacy);
// A lamp as "Twoje lampy" lists it: its type and light ("LED, 20 W – 2400 lm",
// "LED, 1500 lm"), then its length and beam where the user gave them.
QString userLampText(const UserLamp &lamp, double ledEfficacy, QChar decimalSeparator);

enum class CoverageVerdict { NoLamps, NothingNeeded, TooLittle, NearlyEnough, Enough, Plenty };
struct Coverage {
    double lampLumens = 0;
    std::optional<double> percent; // of the lumens needed; none without lamps or need
    CoverageVerdict verdict = CoverageVerdict::NoLamps;
};
// Under 80 % too little, 80 % to under 100 % nearly enough, 100 % to 150 %
// enough, above that plenty.
Coverage coverageOf(const QList<UserLamp> &lamps, double lumensNeeded, double ledEfficacy);

// What the user sets for the figures, and the lamps the user has.
inline constexpr int DefaultDimmerPercent = 100;
inline constexpr int DefaultWallPercent = 80;

struct LightingSettings {
    long double pricePerKwh = DefaultPricePerKwh;
    int hoursPerDay = DefaultHoursPerDay;
    double ledEfficacy = DefaultLedEfficacy;
    QList<UserLamp> lamps;
    // The LED lamps' dimmer, 1 to 100 %.
    int dimmerPercent = DefaultDimmerPercent;
    // What the side glass returns of the light it reflects, 0 to 100 %.
    int wallPercent = DefaultWallPercent;
    // Whether the tank gets CO₂.
    bool co2 = false;
    // The day as the lamps' controller runs it. Off, "Godziny świecenia" at
    // full light is the day, as it always was.
    bool scheduleOn = false;
    LightSchedule schedule;
    // The tariff the light is priced with. Under G11 its one price is
    // pricePerKwh above; the hourly prices come from the seller's file named
    // here, read again when the settings are (tariff.hourlyPrices is never
    // written to a file).
    Tariff tariff;
    QString hourlyPricesPath;
    // What the keeper's meter found (tank_meter.h): the water's clarity, 0
    // for the main window's level, and a scale on every lamp's flux.
    double measuredClarity = 0;
    double fluxScale = 1;
    bool operator==(const LightingSettings &) const = default;
};
inline constexpr long double MinPricePerKwh = 0;
inline constexpr long double MaxPricePerKwh = 100;
inline constexpr int MinHoursPerDay = 1;
inline constexpr int MaxHoursPerDay = 24;

// The main window's texts that name the price and the hours: "( 0,35 zł/KWh)"
// and "Przybliżony koszt miesięczny oświetlania przez 12 godzin" by default.
// The price is written with the separator of every other figure.
QString priceLabelText(long double pricePerKwh, QChar decimalSeparator);
QString costHoursLabelText(int hoursPerDay);

// The input with the user's price, hours and LED efficacy in place.
LightDemandInput withSettings(LightDemandInput input, const LightingSettings &settings);

struct LampTypeFigures {
    LampType lampType = FluorescentTubes;
    double watts = 0;
    long double monthlyCost = 0;
    bool operator==(const LampTypeFigures &) const = default;
};
// What the user's own lamps draw and cost, whatever the tank needs; the LED
// lamps at the dimmer set, taken to draw in proportion to it.
struct UserLampsCost {
    double watts = 0;
    long double monthlyCost = 0;
    long double yearlyCost = 0;
};
UserLampsCost userLampsCostOf(const LightingSettings &settings);
// "60 W – 19,80 zł miesięcznie, 240,90 zł rocznie"; empty without lamps.
QString userLampsCostText(const UserLampsCost &cost, QChar decimalSeparator);

// Watts and monthly cost for each type of LampTypesInOrder, from the same
// calculation that gave the result's own watts.
QList<LampTypeFigures> compareLampTypes(const LightDemandInput &input, const LightDemandResult &result);

// What a calculation of the main window was made of and came to.
struct TankCalculation {
    LightDemandInput input;
    LightDemandResult result;
};

struct LightingFigures {
    bool available = false; // false unless the calculation came to Calculated
    LampType lampType = FluorescentTubes;
    double watts = 0;
    long double monthlyCost = 0;
    long double yearlyCost = 0;
    double lumensNeeded = 0;
    std::optional<double> litres;         // none when a size is not above 0
    std::optional<double> lumensPerLitre; // likewise
    LightLevel lumensLevel = LightLevel::VeryLow;
    double par = 0;
    LightLevel parLevel = LightLevel::VeryLow;
    QList<LampTypeFigures> comparison;
    Coverage lampCoverage;
};
LightingFigures calculateLighting(const TankCalculation &calculation, const LightingSettings &settings);

struct LightingTexts {
    QString lampType;
    QString watts;
    QString monthlyCost;
    QString yearlyCost;
    QString lumens;
    QString lumensPerLitre;
    QString lumensLevel;
    QString par;
    QString parLevel;
    QString coveragePercent;
    QString verdict;
};
// Empty texts while no figures are available, but for the verdict.
LightingTexts lightingTextsOf(const LightingFigures &figures, QChar decimalSeparator);
