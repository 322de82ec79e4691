#pragma once
// Every figure of a calculated tank, worked out together from the main
// window's calculation and the lighting settings: what "Lampy i koszty"
// shows (the old rule's watts and costs, lumens, PAR, the lamp types
// compared, the keeper's lamps against the need) and the floor (map, summary,
// dimmer advice, DLI). The session works them out once per change; windows,
// report, clipboard text and the tank file read them from there.

#include "day_figures.h"
#include "floor_advice.h"
#include "floor_figures.h"
#include "lighting.h"

#include <QString>

#include <array>
#include <optional>

// The floor in colours and how sure its light is: each band's map at the
// dimmer set (the floor's own map is their sum), and the mean's range where a
// lamp's photons are uncertain (a white LED known by its lumens alone, a
// channel known by its watts), with where that range stands against the need.
struct FloorPhotonFigures {
    bool available = false; // with the floor's figures
    std::array<FloorLightMap, WaveBandCount> bandMaps;
    FigureRange mean;
    bool uncertain = false;
    RangeVerdict verdict = RangeVerdict::Enough;
};

struct TankFigures {
    LightingFigures lighting; // available only for a calculation that came to Calculated
    FloorFigures floor;       // available only with lighting figures and a lamp
    DayFigures day;           // shown only with the schedule on or a tariff other than G11
    FloorPhotonFigures photons;
    // What one lamp of each type needs by the floor model (lampTypeNeeds),
    // with the old rule's watts beside; the costs for 90 % of the floor
    // priced as the day prices (the schedule and tariff where they are on).
    // Empty without lighting figures; `typeNeedsPriced` false where the day
    // has no price for a type.
    QList<LampTypeNeed> typeNeeds;
    QList<bool> typeNeedsPriced;
};

// The watts the day's figures price for the need: the chosen type's from
// the model as "Ilość watów" shows them, the bars' as the chart draws them;
// the old rule's where the model has none.
NeededWatts neededWattsOf(const LightingFigures &lighting, const QList<LampTypeNeed> &typeNeeds);

// "zakres średniej 43,5–53,1" for an uncertain mean, and when the
// range straddles the need, the sentence that says so; both empty otherwise.
struct FloorRangeTexts {
    QString range;
    QString straddle;
};
FloorRangeTexts floorRangeTextsOf(const TankFigures &figures, QChar decimalSeparator);

// What "Lampy i koszty" shows of the tank's need, and the report with it.
// The floor model's figures for the calculation's lamp type when it sized
// them: the watts and lumens for 90 % of the floor at the plants' need with
// the mean's beside ("41 (średnia: 29)"), their cost, and the chart's bars
// from the model with the old rule's watts as the reference. Otherwise (a
// tank the model refuses) the old rule's figures, as they always were, and
// `oldRule` says why.
struct LampsNeedTexts {
    bool fromModel = false;
    QString watts;
    QString lumens;
    // The model's figures on their own: for 90 % of the floor, for the mean.
    QString floorWatts;
    QString meanWatts;
    QString floorLumens;
    QString meanLumens;
    QString monthlyCost;
    QString yearlyCost;
    // "Dawna reguła (jak w oknie głównym): 38 W", or why the fields follow it.
    QString oldRule;
    // Which rule the figures follow, for screen readers.
    QString rule;
    // The bars follow the model when every type was sized, and
    // `referenceWatts` then holds the old rule's watts, bar by bar.
    LampsCostTexts costs;
    QList<double> referenceWatts;
};
LampsNeedTexts lampsNeedTextsOf(const TankFigures &figures, const LightingSettings &settings,
                                QChar decimalSeparator);

// The lamp types' needs as last worked out, unpriced: they hang on the
// calculation and the settings but not on the keeper's lamps, so adding or
// changing a lamp does not size the four types again (some 60 ms on a long
// tank without optimisation). `calculation` names the calculation by the
// session's count of them.
struct LampTypeNeedsMemo {
    bool valid = false;
    quint64 calculation = 0;
    LightingSettings settings; // without the keeper's lamps
    QList<LampTypeNeed> needs;
};

// `today` is the first day of the year the day's costs are counted over;
// `memo`, where given, is used and kept up to date for the calculation
// numbered `calculationCount`.
TankFigures tankFiguresOf(const std::optional<TankCalculation> &calculation, const LightingSettings &settings,
                          const QDate &today = {}, LampTypeNeedsMemo *memo = nullptr, quint64 calculationCount = 0);
