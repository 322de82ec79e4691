#pragma once
// The light that reaches the floor of a tank: a physical model of the lamps
// over the water, free of any user interface and of the program's other
// lamp records.
//
//   FloorLightInput (tank, lamp height, lamps as photon fluxes, glass, water, walls)
//     -> computeFloorLight / computeFloorLightParts: a map of the floor, µmol/m²/s per cell
//     -> summariseFloorLight: centre, mean, minimum, maximum, share at or above a need
//     -> lowestDimmerFor: the dimmer in whole per cent at which the mean meets the need
//     -> dailyLightIntegral: mol/m²/day from the mean and the hours of light
//
// How the light is followed from the lamps to the floor, with its sources and
// limits, is written in floor_physics.h; how it is summed fast over the floor,
// at the top of floor_light.cpp.

#include "floor_physics.h"

#include <array>
#include <vector>

inline constexpr double DefaultFloorCellM = 0.02;

// One lamp as the model sees it.
struct FloorLamp {
    double photonFlux = 0;                   // µmol/s leaving the lamp, after any dimmer
    double lengthM = 0;                      // 0 = a point lamp; a long lamp is a row of equal emitters along x
    double beamAngleDeg = DefaultBeamAngleDeg; // full angle at half intensity, 10 to 180
    double yM = 0;                           // across the width; every lamp is centred along the length
    bool dimmable = false;                   // follows the LED dimmer (see computeFloorLightParts)
};

struct FloorLightInput {
    // The inside of the tank; the water fills it, so its depth is depthM.
    double lengthM = 0;
    double widthM = 0;
    double depthM = 0;
    double lampHeightM = 0; // above the water surface
    std::vector<FloorLamp> lamps;
    bool coverGlass = false;
    // What is left of the light after 0.5 m of water, 0 to 1 (1 = clear).
    double clarityFactor = 1.0;
    // What the side walls return of what they reflect, 0 to 1 (0 = nothing).
    double wallFactor = DefaultWallFactor;
    // Cells are at most this size along each side.
    double cellM = DefaultFloorCellM;
};

// The floor seen from above: column c runs along the length (x), row r across
// the width (y, from the front). Each value is the mean over its cell.
struct FloorLightMap {
    int columns = 0;
    int rows = 0;
    double cellLengthM = 0;
    double cellWidthM = 0;
    std::vector<double> ppfd; // µmol/m²/s, row-major: ppfd[row * columns + column]
    double centrePpfd = 0;    // at the point (L/2, W/2) itself

    bool isEmpty() const { return ppfd.empty(); }
    double at(int column, int row) const { return ppfd[static_cast<std::size_t>(row * columns + column)]; }
    double cellArea() const { return cellLengthM * cellWidthM; }
    // The photon flux the whole floor receives, µmol/s.
    double totalFlux() const;
};

struct FloorLightSummary {
    double centre = 0;
    double mean = 0;
    double minimum = 0;
    double maximum = 0;
    // The floor's values in ascending order, for the shares.
    std::vector<double> sortedValues;

    // The share (0 to 1) of the floor whose cells reach `need`.
    double shareAtOrAbove(double need) const;
};

// The whole floor, every lamp at the flux given. An input the model cannot
// take gives an empty map: a size that is not a finite number (lengths and
// widths above zero, heights zero or more), or a floor so small for the
// height or the length of its lamps, or cells so fine, that the work would
// keep the caller waiting for more than a fraction of a second. Other odd
// values are brought into range: a beam angle to 10–180°, the clarity and
// wall factors to 0–1; lamps without a positive flux are left out.
FloorLightMap computeFloorLight(const FloorLightInput &input);

// The same, kept apart: the dimmable lamps at the flux given (taken as the
// dimmer's 100 %) and the others. The light adds up, so any dimmer setting is
// `fixed` plus a share of `dimmable` (combineFloorLight), with no new pass.
struct FloorLightParts {
    FloorLightMap dimmable;
    FloorLightMap fixed;
};
FloorLightParts computeFloorLightParts(const FloorLightInput &input);
FloorLightMap combineFloorLight(const FloorLightParts &parts, double dimmerPercent);

// What a small sensor lying flat at each of these points of the floor reads,
// every lamp at the flux given: the light at the point itself rather than a
// cell's mean. Points off the floor are taken at its nearest edge. Empty when
// the input is refused as computeFloorLight refuses it.
struct FloorPoint {
    double xM = 0; // along the length
    double yM = 0; // across the width, from the front
};
std::vector<double> computeFloorLightAt(const FloorLightInput &input, const std::vector<FloorPoint> &points);

// The same floor followed in several wavebands at once, each band with its
// own water (bandClarity: what is left of the band after 0.5 m, one per
// band, at most MostFloorBands) and each lamp with its share of its photon
// flux in each band (lampShares, in the order of input.lamps; a lamp without
// them is split evenly). The geometry is worked out once for all bands.
// input.clarityFactor is not used. Empty when refused, or with no bands.
inline constexpr int MostFloorBands = 3;
using FloorBandShares = std::array<double, MostFloorBands>;
std::vector<FloorLightParts> computeFloorLightPartsInBands(const FloorLightInput &input,
                                                           const std::vector<double> &bandClarity,
                                                           const std::vector<FloorBandShares> &lampShares);
// Per band, what a sensor lying at each point reads.
std::vector<std::vector<double>> computeFloorLightAtInBands(const FloorLightInput &input,
                                                            const std::vector<double> &bandClarity,
                                                            const std::vector<FloorBandShares> &lampShares,
                                                            const std::vector<FloorPoint> &points);

FloorLightSummary summariseFloorLight(const FloorLightMap &map);

// The lowest dimmer setting, 1 to 100 %, at which the mean over the floor
// reaches `need`, and the share of the floor that reaches it there. Not
// reachable when even 100 % falls short.
struct DimmerAdvice {
    bool reachable = false;
    int percent = 100;
    double mean = 0;
    double share = 0;
};
DimmerAdvice lowestDimmerFor(const FloorLightParts &parts, double need);

// mol/m²/day: µmol/m²/s over the hours, 3600 s an hour, 10⁻⁶ mol per µmol.
double dailyLightIntegral(double meanPpfd, double hoursPerDay);

// Where lamp `index` of `count` hangs across the width: W·(2i+1)/(2n).
double lampPositionAcross(int index, int count, double widthM);

