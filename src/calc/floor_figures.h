#pragma once
// What the user's own lamps give where the plants grow, from the physical
// model of floor_light.h: the main window's tank, water, glass and lamp
// height, the lamps of "Twoje lampy" with their lengths and beams, the LED
// dimmer and the walls of the lamps window. Set against the PAR the chosen
// plants need (the window's "PAR przy dnie", named the plants' need in every
// text here), it gives the coverage and the verdict, the dimmer that would
// do, the daily light, the CO₂ warning, and the line that says why the old
// lumens rule reads so differently.

#include "floor_bands.h"
#include "floor_light.h"
#include "lighting.h"

#include <QString>

#include <optional>
#include <vector>

// Above this mean PAR at the floor, light without CO₂ favours algae (the
// usual reading of the keepers' light–CO₂ charts: "low light" ends about here).
inline constexpr double StrongLightPpfd = 50;

// The floor has enough when this share of it reaches the need. Not the whole
// floor: its darkest part is the corners and the strip along the glass, where
// keepers put stones, wood or plants of the shade, and the walls' reflections
// fall off there whatever the lamps; asking for every cell would send keepers
// to buy lamps for the corners. Not the mean either: a narrow beam lifts the
// mean with a bright spot while most of the floor stays dark. The dimmer's
// advice aims at the same share.
inline constexpr double FloorShareForEnough = 0.8;
// Below this share "too little for most of the floor".
inline constexpr double FloorShareForMost = 0.5;

// From the share at the need: enough from FloorShareForEnough on (plenty when
// the mean passes 1.5 times the need as well), nearly from FloorShareForMost,
// below that too little, or a bright spot when the mean reaches the need all
// the same.
enum class FloorVerdict { NothingNeeded, TooLittle, BrightSpot, NearlyEnough, Enough, Plenty };

// A lamp as drawn over the map: where it hangs, in metres from the floor's
// front left corner (a point lamp has fromX == toX).
struct FloorLampPlace {
    double fromX = 0;
    double toX = 0;
    double y = 0;
};

struct FloorFigures {
    bool available = false; // a calculation with sizes, and at least one lamp
    double need = 0;        // µmol/m²/s the plants need at the floor
    FloorBands bands;      // per waveband, the dimmable lamps at 100 %
    FloorLightParts parts; // the bands added up
    FloorLightMap map; // at the dimmer set
    FloorLightSummary summary;
    double coverage = 0; // mean / need
    double share = 0;    // of the floor at or above the need, 0 to 1
    FloorVerdict verdict = FloorVerdict::NothingNeeded;
    // The mean of the cell or cells at the middle of the floor, so that it
    // never reads above the largest cell as the value at the point can.
    double centreCell = 0;
    bool hasLed = false;
    // The lowest dimmer at which FloorShareForEnough of the floor reaches the need.
    DimmerAdvice dimmer;
    // The old lumens rule beside the model: how much of the lumens it asks
    // for the lamps cover (none without lamps of use or without a need), the
    // share of the lamps' light it takes to reach the floor (lux × floor area
    // over the lumens it asks: 0.15 × glass × height factors / clarity), and
    // the share the model finds for this tank (the floor's photon flux over
    // the lamps' at the dimmer).
    std::optional<double> oldRuleCoverage;
    double oldRuleFloorFraction = 0;
    double modelFloorFraction = 0;
    double dli = 0; // mol/m²/day at the dimmer set
    bool co2Warning = false;
    std::vector<FloorLampPlace> lamps;
};

// The model's input for this tank and these lamps (LED lamps dimmable, taken
// at 100 %). Empty of lamps when the calculation has no sizes.
FloorLightInput floorLightInputOf(const TankCalculation &calculation, const LightingSettings &settings);
// The same in wavebands: each lamp's colours and the water's.
FloorBandsInput floorBandsInputOf(const TankCalculation &calculation, const LightingSettings &settings);

// The mean of the cells that touch the middle of the floor: one, two or four.
double centreCellMean(const FloorLightMap &map);

// The lowest dimmer setting, 1 to 100 %, at which `share` of the floor (0 to
// 1) reaches `need`, with the mean and the share there; not reachable when
// even 100 % falls short.
DimmerAdvice lowestDimmerForShare(const FloorLightParts &parts, double need, double share);

// The verdict for a floor with this mean over the need and this share at it.
FloorVerdict floorVerdictOf(double need, double coverage, double share);

FloorFigures calculateFloorFigures(const TankCalculation &calculation, const LightingSettings &settings,
                                   double needPpfd);

struct FloorTexts {
    QString ppfd;     // "średnio 56,0; środek 61,2; min. 20,1; maks. 90,3"
    QString coverage; // "149%"
    QString verdict;
    // "Dawna reguła lumenów: 21 % – zakłada, że do dna dochodzi około 9 %
    // światła lamp; model tego akwarium: 58 %"; empty when the old rule has
    // nothing to compare.
    QString oldRule;
    QString dimmer;
    QString dli;
    QString co2;
};
FloorTexts floorTextsOf(const FloorFigures &figures, const LightingSettings &settings, bool calculated,
                        QChar decimalSeparator);
