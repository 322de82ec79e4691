#pragma once
// The floor model turned round: from the light the plants need at the floor
// to the lamps that give it, free of any user interface.
//
//   TankCalculation + LightingSettings (price, hours, LED efficacy, walls) + the need
//     -> lampTypeNeeds: one lamp of each type, default length and beam, at the
//        main window's lamp height: lumens and watts for the floor's mean and
//        for 90 % of the floor, their costs, the old rule's watts beside
//     -> adviseLamps + sortSetups: the advisor's set-ups, ranked; setupLamps
//        turns one into lamps for "Twoje lampy"
//     -> heightCurve + heightAdviceText: the user's lamps from 0 to 50 cm
//     -> plantsOnFloor + plantFloorText: each chosen plant's need and where
//        the floor meets it
//
// The model is linear in the lamps' flux: one pass with every lamp at a unit
// flux gives the flux for any target as the need over the unit map's figure
// (its mean, or the value that 90 % of its cells reach).

#include "floor_figures.h"
#include "lighting.h"
#include "plant_selection.h"

#include <QList>
#include <QString>

#include <vector>

// The share of the floor the stronger sizing aims at: above the verdict's
// line, so that lamps bought to it read "enough" with a margin.
inline constexpr double FloorShareTarget = 0.9;

// Equal lamps spread across the width as "Twoje lampy" spreads them.
struct LampSetup {
    LampType lampType = LedLamps;
    int count = 1;
    double lengthCm = -1; // below 0 the type's default (defaultLampLengthCm)
    double beamAngleDeg = DefaultBeamAngleDeg;
    bool operator==(const LampSetup &) const = default;
};

enum class SetupTarget { Mean, Floor };

struct SetupFigures {
    LampSetup setup;
    bool available = false; // the model took the tank and the need is above 0
    // Each lamp as "Twoje lampy" keeps it, rounded up: an LED lamp by its
    // whole lumens, the others by their watts to a hundredth.
    UserLamp lampForMean;
    UserLamp lampForFloor;
    // All the lamps together, at the dimmer's 100 %.
    double lumensForMean = 0;
    double wattsForMean = 0;
    long double monthlyCostForMean = 0;
    long double yearlyCostForMean = 0;
    double lumensForFloor = 0; // FloorShareTarget of the floor at the need
    double wattsForFloor = 0;
    long double monthlyCostForFloor = 0;
    long double yearlyCostForFloor = 0;
    double uniformity = 0; // the lowest cell over the mean, whatever the flux
    // Whether "Twoje lampy" can hold the lamps (each within its range).
    bool fitsForMean = false;
    bool fitsForFloor = false;
};

// The figures of one set-up for this tank and need (µmol/m²/s).
SetupFigures setupFiguresOf(const TankCalculation &calculation, const LightingSettings &settings, double need,
                            const LampSetup &setup);

// The lamps that add the set-up to "Twoje lampy", sized for the target.
QList<UserLamp> setupLamps(const SetupFigures &figures, SetupTarget target);

struct LampTypeNeed {
    SetupFigures physics;    // one lamp of the type's default length and beam
    double oldRuleWatts = 0; // the main window's rule, for reference
    double oldRuleLumens = 0;
};
// For each type of LampTypesInOrder, LED at the user's efficacy.
QList<LampTypeNeed> lampTypeNeeds(const TankCalculation &calculation, const LightingSettings &settings,
                                  double need);

// "LED: 21 W (2520 lm) na średnią, 30 W (3600 lm) na 90 % dna – 3,60 zł
// miesięcznie, 43,80 zł rocznie; dawna reguła: 96 W": the costs for 90 % of
// the floor; the type's name alone when the model could not size it.
QString lampTypeNeedText(const LampTypeNeed &need, QChar decimalSeparator);

// The advisor's candidates for a tank of this length: one to three LED bars
// 10, 20 and 30 cm shorter than the tank (at least 10 cm) with beams of 120°,
// 90° and 60°, then one to three lamps of each other type at their defaults.
std::vector<LampSetup> advisorSetups(double tankLengthCm);
// Every candidate's figures, in the order of advisorSetups.
std::vector<SetupFigures> adviseLamps(const TankCalculation &calculation, const LightingSettings &settings,
                                      double need);

enum class SetupOrder { Cost, Uniformity, Lumens };
// Cheapest a year, most even, or fewest lumens first, each for the stronger
// sizing; ties keep their order, set-ups the model could not size go last.
void sortSetups(std::vector<SetupFigures> &setups, SetupOrder order);

// "3 × LED, 90 cm, 60°", "1 × HQI".
QString setupText(const LampSetup &setup, QChar decimalSeparator);

// The user's lamps, at the dimmer set, hung at each height.
struct HeightPoint {
    int heightCm = 0;
    double mean = 0;
    double uniformity = 0; // lowest cell over the mean
    double share = 0;      // of the floor at or above the need
};
inline constexpr int HeightCurveFromCm = 0;
inline constexpr int HeightCurveToCm = 50;
// From `fromCm` to `toCm` by `stepCm`, and the main window's own height when
// it lies between; empty when the model cannot take the tank or there are no lamps.
std::vector<HeightPoint> heightCurve(const TankCalculation &calculation, const LightingSettings &settings,
                                     double need, int fromCm = HeightCurveFromCm, int toCm = HeightCurveToCm,
                                     int stepCm = 5);
// A height moves the share at the need by more than this before it is advised.
inline constexpr double HeightAdviceMargin = 0.10;
// One line naming the height that gives the largest share at the need, when
// it beats the share at `currentCm` by more than HeightAdviceMargin; empty otherwise.
QString heightAdviceText(const std::vector<HeightPoint> &curve, int currentCm, double currentShare,
                         QChar decimalSeparator);

// Where a plant lacks light, seen from the front glass.
enum class FloorPart { Nowhere, Front, Back, Left, Right, Ends, AlongTheGlass, Middle, Scattered, Everywhere };

struct PlantOnFloor {
    QString name;
    double lux = 0;
    double need = 0;  // µmol/m²/s: its lux × the lamp type's factor
    double share = 0; // of the floor at or above its need
    // Row-major as the map's cells: true where the cell reaches the need.
    std::vector<bool> meets;
    FloorPart lacking = FloorPart::Nowhere;
};
// Each filled slot, in slot order, against the map; `lampType` is the main
// window's, whose factor turns lux into PAR as lighting.cpp does.
std::vector<PlantOnFloor> plantsOnFloor(const PlantSelection &selection, LampType lampType, const FloorLightMap &map);
// Which part of the floor holds most of the cells where `meets` is false.
FloorPart lackingPart(const std::vector<bool> &meets, int columns, int rows);
// "Glossostigma: 40 % dna – z przodu za mało".
QString plantFloorText(const PlantOnFloor &plant, QChar decimalSeparator);
