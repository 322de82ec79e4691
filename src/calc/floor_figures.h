#pragma once
// What the user's own lamps give where the plants grow, from the physical
// model of floor_light.h: the main window's tank, water, glass and lamp
// height, the lamps of "Twoje lampy" with their lengths and beams, the LED
// dimmer and the walls of the lamps window. Set against the PAR the chosen
// plants need (the window's "PAR przy dnie"), it gives the coverage and the
// verdict, the dimmer that would do, the daily light and the CO₂ warning.

#include "floor_bands.h"
#include "floor_light.h"
#include "lighting.h"

#include <QString>

#include <vector>

// Above this mean PAR at the floor, light without CO₂ favours algae (the
// usual reading of the keepers' light–CO₂ charts: "low light" ends about here).
inline constexpr double StrongLightPpfd = 50;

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
    bool hasLed = false;
    DimmerAdvice dimmer;
    double dli = 0; // mol/m²/day at the dimmer set
    bool co2Warning = false;
    std::vector<FloorLampPlace> lamps;
};

// The model's input for this tank and these lamps (LED lamps dimmable, taken
// at 100 %). Empty of lamps when the calculation has no sizes.
FloorLightInput floorLightInputOf(const TankCalculation &calculation, const LightingSettings &settings);
// The same in wavebands: each lamp's colours and the water's.
FloorBandsInput floorBandsInputOf(const TankCalculation &calculation, const LightingSettings &settings);

FloorFigures calculateFloorFigures(const TankCalculation &calculation, const LightingSettings &settings,
                                   double needPpfd);

struct FloorTexts {
    QString ppfd;     // "średnio 56,0; środek 61,2; min. 20,1; maks. 90,3"
    QString coverage; // "149%"
    QString verdict;
    QString dimmer;
    QString dli;
    QString co2;
};
FloorTexts floorTextsOf(const FloorFigures &figures, const LightingSettings &settings, bool calculated,
                        QChar decimalSeparator);
