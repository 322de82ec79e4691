#include "tank_meter.h"

#include "floor_figures.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// A number of three decimals at most, rounded half up, within the range.
Entry<double> parseThreeDecimals(const QString &text, double minimum, double maximum, const QString &message)
{
    QString typed = text.trimmed();
    typed.replace(u',', u'.');
    bool ok = false;
    const double value = typed.toDouble(&ok);
    if (!ok || typed.isEmpty() || typed.front() == u'-' || typed.front() == u'+' || typed.contains(u'e', Qt::CaseInsensitive)
        || !std::isfinite(value))
        return {std::nullopt, message};
    const double rounded = std::floor(value * 1000 + 0.5) / 1000;
    if (rounded < minimum || rounded > maximum)
        return {std::nullopt, message};
    return {rounded, {}};
}

} // namespace

bool operator==(const MeterReading &a, const MeterReading &b)
{
    return a.xM == b.xM && a.yM == b.yM && a.depthM == b.depthM && a.value == b.value && a.inWater == b.inWater
           && a.corrected == b.corrected;
}

Entry<double> parseMeasuredClarity(const QString &text)
{
    const QString message = QCoreApplication::translate("Lighting",
            "Podaj zmierzoną przejrzystość wody: 0 (według okna głównego) albo od 0,05 do 1 !!");
    Entry<double> entry = parseThreeDecimals(text, 0, 1, message);
    if (entry.value && *entry.value > 0 && *entry.value < MinMeasuredClarity)
        return {std::nullopt, message};
    return entry;
}

Entry<double> parseFluxScale(const QString &text)
{
    return parseThreeDecimals(text, MinFluxScale, MaxFluxScale,
                              QCoreApplication::translate("Lighting",
                                      "Podaj mnożnik strumienia lamp: od 0,2 do 5 !!"));
}

CalibrationInput calibrationInputOf(const TankCalculation &calculation, const LightingSettings &settings,
                                    const TankMeter &meter)
{
    CalibrationInput input;
    input.model = floorBandsInputOf(calculation, settings);
    // The dimmer as it is set: the meter read the lamps as they shone.
    for (FloorLamp &lamp : input.model.floor.lamps) {
        if (lamp.dimmable)
            lamp.photonFlux *= settings.dimmerPercent / 100.0;
    }
    input.clarityFactor = input.model.floor.clarityFactor;
    input.readings = meter.readings;
    input.immersionFactor = meter.immersionFactor;
    input.fitFluxScale = meter.fitFluxScale;
    return input;
}

LightingSettings withCalibration(const LightingSettings &settings, const CalibrationResult &result)
{
    LightingSettings fitted = settings;
    if (!result.fitted())
        return fitted;
    fitted.wallPercent = std::clamp(static_cast<int>(std::lround(100 * result.wallFactor.value)), 0, 100);
    fitted.measuredClarity = std::clamp(std::round(result.clarityFactor.value * 1000) / 1000, MinMeasuredClarity, 1.0);
    fitted.fluxScale = std::clamp(std::round(settings.fluxScale * result.fluxScale.value * 1000) / 1000,
                                  MinFluxScale, MaxFluxScale);
    return fitted;
}
