#pragma once
// The light at the floor in colours: the floor model of floor_light.h run
// once per waveband (blue 400–500, green 500–600, red 600–700 nm), each
// band with its lamps' photons in it and the water's own absorption of it,
// PAR being the sum of the bands.
//
//   WaterColour (per band, 1/m)   <- waterOfClarity(the old rule's clarity factor)
//   FloorBandsInput (the grey model's input, each lamp's shares, the water)
//     -> computeFloorBands: a map per band and their sum, as parts for the dimmer
//     -> computeFloorBandsAt: the PAR a small sensor reads at some points
//
// How the water's colour is made, with its sources, is written at the top of
// floor_bands.cpp.

#include "floor_light.h"
#include "lamp_photons.h"

#include <vector>

// What the water takes from each band, per metre of path.
struct WaterColour {
    BandValues absorption = {0, 0, 0}; // 1/m

    // What is left of each band after 0.5 m: the grey model's clarity factor
    // of that band.
    BandValues clarityFactors() const;
};

// Pure water's own absorption, the mean over each band of the published
// table (1/m).
BandValues pureWaterAbsorption();
// How dissolved organic matter's absorption falls from blue to red: its mean
// over each band, relative to its value at 440 nm.
BandValues dissolvedMatterShape();

// Water as clear as pure water: the old rule's clearest level.
WaterColour pureWater();
// Water whose clarity factor (what the old rule keeps of the light after
// 0.5 m, 1 for its clearest level) is f: pure water, and for f below 1 as
// much dissolved organic matter as takes, over 0.5 m, the share 1 − f of a
// white lamp's light beyond what pure water takes.
WaterColour waterOfClarity(double clarityFactor);
// The white lamp the levels are scaled on.
BandValues referenceWhiteShares();

struct FloorBandsInput {
    // Tank, lamps (photonFlux: all the lamp's photons sent down, after its
    // fitting and any dimmer), glass and walls; its clarityFactor is not used.
    FloorLightInput floor;
    // Each lamp's shares per band, in the order of floor.lamps; a lamp
    // without them counts as the reference white.
    std::vector<BandValues> lampShares;
    WaterColour water;
};

struct FloorBands {
    std::array<FloorLightParts, WaveBandCount> bands;
    FloorLightParts par; // the bands added up

    bool isEmpty() const { return par.fixed.isEmpty(); }
};
// Empty where computeFloorLight would refuse the tank.
FloorBands computeFloorBands(const FloorBandsInput &input);

// What a small sensor lying flat reads at these points of the floor: PAR,
// the bands added up. Empty when refused.
std::vector<double> computeFloorBandsAt(const FloorBandsInput &input, const std::vector<FloorPoint> &points);
