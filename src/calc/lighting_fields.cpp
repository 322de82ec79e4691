#include "lighting_fields.h"

#include "tank_meter.h"

#include <QtGlobal>

#include <array>

using namespace Qt::StringLiterals;

namespace {

const std::array Fields{
    lightingField<&LightingSettings::pricePerKwh, &parsePricePerKwh>(
        "pricePerKwh"_L1, DefaultPricePerKwh, MinPricePerKwh, MaxPricePerKwh, 2, PriceDecimals),
    lightingField<&LightingSettings::hoursPerDay, &parseHoursPerDay>(
        "hoursPerDay"_L1, DefaultHoursPerDay, MinHoursPerDay, MaxHoursPerDay, 0, 0),
    lightingField<&LightingSettings::ledEfficacy, &parseLedEfficacy>(
        "ledEfficacy"_L1, DefaultLedEfficacy, MinLedEfficacy, MaxLedEfficacy, 0, LedEfficacyDecimals),
    lightingField<&LightingSettings::dimmerPercent, &parseDimmerPercent>(
        "dimmerPercent"_L1, DefaultDimmerPercent, 1, 100, 0, 0),
    lightingField<&LightingSettings::wallPercent, &parseWallPercent>(
        "wallPercent"_L1, DefaultWallPercent, 0, 100, 0, 0),
    lightingField<&LightingSettings::co2, &parseYesNo>("co2"_L1, 0, 0, 1, 0, 0, FieldKind::YesNo),
    lightingField<&LightingSettings::measuredClarity, &parseMeasuredClarity>(
        "measuredClarity"_L1, NoMeasuredClarity, 0, 1, 0, 3),
    lightingField<&LightingSettings::fluxScale, &parseFluxScale>(
        "fluxScale"_L1, DefaultFluxScale, MinFluxScale, MaxFluxScale, 0, 3),
};

} // namespace

std::span<const LightingField> lightingFields()
{
    return Fields;
}

const LightingField &lightingField(QLatin1StringView key)
{
    for (const LightingField &field : Fields) {
        if (field.key == key)
            return field;
    }
    qFatal("no lighting setting %s", key.data());
}
