#pragma once
// The keeper's meter readings kept with a tank, and what the fit to them
// changes in the lighting settings: the wall factor, the water's clarity as
// measured (in place of the main window's level) and a scale on the lamps'
// stated flux.
//
//   TankMeter (readings, immersion factor, whether to fit the flux)
//   + the tank's calculation and lighting settings
//     -> calibrationInputOf -> calibrateFloorModel (floor_calibration.h)
//     -> withCalibration: the settings the fit leaves the tank with

#include "floor_calibration.h"
#include "lighting.h"
#include "number_text.h"

#include <vector>

bool operator==(const MeterReading &a, const MeterReading &b);

inline constexpr int MaxMeterReadings = 100;
inline constexpr double MinImmersionFactor = 1.0;
inline constexpr double MaxImmersionFactor = 2.0;
inline constexpr double MaxMeterValue = 5000; // µmol/m²/s; full sun is about 2000

struct TankMeter {
    std::vector<MeterReading> readings;
    double immersionFactor = DefaultImmersionFactor;
    bool fitFluxScale = false;
    bool operator==(const TankMeter &) const = default;
};

// The water's clarity the meter found: what is left of the light after
// 0.5 m, 0.05 to 1; 0 when nothing was measured and the main window's
// level counts. Three decimals.
inline constexpr double NoMeasuredClarity = 0;
inline constexpr double MinMeasuredClarity = 0.05;
Entry<double> parseMeasuredClarity(const QString &text);
// The scale on every lamp's stated flux, 0.2 to 5, three decimals.
inline constexpr double DefaultFluxScale = 1;
inline constexpr double MinFluxScale = 0.2;
inline constexpr double MaxFluxScale = 5;
Entry<double> parseFluxScale(const QString &text);

// The fit's input for the tank as it stands, or none without a model
// (no calculation with sizes, no lamps).
CalibrationInput calibrationInputOf(const TankCalculation &calculation, const LightingSettings &settings,
                                    const TankMeter &meter);
// The settings with the fitted values in them; the flux scale multiplies
// the one the fit started from.
LightingSettings withCalibration(const LightingSettings &settings, const CalibrationResult &result);
