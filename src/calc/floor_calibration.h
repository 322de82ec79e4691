#pragma once
// The keeper's own meter ("Pomiary"): readings of PAR in the tank, and the
// floor model fitted to them.
//
//   MeterReading (where, how deep, the value, whether the sensor was in water
//   and corrects for it) + the tank's model (floor_bands.h)
//     -> calibrateFloorModel: the wall factor, the water's clarity and, if
//        asked, a scale on the lamps' flux, fitted by least squares, with
//        their uncertainty, each reading beside the model's value; or no fit
//        and the reason when the readings cannot carry one.
//
// How the fit is made is written at the top of floor_calibration.cpp.

#include "floor_bands.h"

#include <QString>

#include <vector>

// An underwater sensor made for air reads low in water: part of the light
// that crosses its diffuser in air is reflected back out of it under water.
// Makers of quantum sensors publish factors between about 1.1 and 1.35 for
// theirs; 1.25 is a usual one, and the keeper can give their meter's own.
inline constexpr double DefaultImmersionFactor = 1.25;

struct MeterReading {
    double xM = 0;      // along the length, from the left
    double yM = 0;      // across the width, from the front
    double depthM = -1; // below the surface; below 0 or at the tank's depth or more: on the floor
    double value = 0;   // µmol/m²/s as the meter showed it
    bool inWater = true;
    bool corrected = false; // the meter corrects for water itself
};

// The reading as the light really was: an uncorrected sensor in water read
// low by the immersion factor.
double trueReading(const MeterReading &reading, double immersionFactor);

struct CalibrationInput {
    // The tank and its lamps as they stand; the water's colour and the walls
    // are what is fitted, starting from `clarityFactor` and the floor's
    // wallFactor.
    FloorBandsInput model;
    double clarityFactor = 1.0; // what the old rule keeps after 0.5 m
    std::vector<MeterReading> readings;
    double immersionFactor = DefaultImmersionFactor;
    bool fitFluxScale = false;
};

enum class CalibrationStatus {
    Fitted,
    TooFew,        // fewer readings, or places, than there are values to fit
    Contradictory, // readings at one place disagree, or no model comes near them all
    NoModel,       // the tank or its lamps give no light to compare with
};

struct FittedValue {
    double value = 0;
    // One standard error; endless when the readings cannot tell this value
    // from the others (all of them far from the walls, say).
    double uncertainty = 0;
};

struct CalibrationResult {
    CalibrationStatus status = CalibrationStatus::NoModel;
    QString message; // why there is no fit; empty when fitted
    FittedValue wallFactor;
    FittedValue clarityFactor;
    FittedValue fluxScale{1, 0};
    // One per reading, in the readings' order.
    std::vector<double> measured; // the true readings
    std::vector<double> modelled; // the model's value with the fitted values
    std::vector<double> residuals; // measured − modelled
    double relativeRms = 0;        // of (measured − modelled) / measured
    int iterations = 0;

    bool fitted() const { return status == CalibrationStatus::Fitted; }
};

CalibrationResult calibrateFloorModel(const CalibrationInput &input);

// The model's value at each reading's place and depth with these values: a
// reading at depth d is the floor of the same tank filled d deep, the walls
// unchanged, as nothing comes back up from below. Empty when refused.
std::vector<double> modelledReadings(const CalibrationInput &input, double wallFactor, double clarityFactor,
                                     double fluxScale);
