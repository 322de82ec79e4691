#pragma once
// Case A of the worked results, as the lighting tests start from it: 100 x 40
// x 50 cm (tank factor 0.61), lamp 10 cm above the water, crystal-clear water
// (1.0), tubes, cover glass (0.95), one plant of 1000 lux.

#include "lighting.h"

#include <QString>

inline LightDemandInput caseA()
{
    LightDemandInput input;
    input.lengthCm = 100;
    input.widthCm = 40;
    input.tankHeightCm = 50;
    input.lampHeightCm = 10;
    return input;
}

inline PlantSelection onePlant(int lux)
{
    PlantSelection selection;
    selection.selectedNames[0] = QStringLiteral("Anubias");
    selection.selectedLux[0] = lux;
    selection.selectedCount = 1;
    return selection;
}

// The input and what the calculation makes of it, with a comma as the
// decimal separator.
inline TankCalculation calculated(const LightDemandInput &input, int lux = 1000)
{
    PlantSelection selection = onePlant(lux);
    return {input, calculateLightDemand(input, selection, u',')};
}
