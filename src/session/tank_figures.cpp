#include "tank_figures.h"

#include <QCoreApplication>

namespace {

FloorPhotonFigures photonFiguresOf(const FloorFigures &floor, const LightingSettings &settings)
{
    FloorPhotonFigures photons;
    if (!floor.available)
        return photons;
    photons.available = true;
    for (int band = 0; band < WaveBandCount; ++band)
        photons.bandMaps[band] = combineFloorLight(floor.bands.bands[band], settings.dimmerPercent);
    // Each lamp counts in the mean as its flux sent down, at the dimmer set.
    std::vector<LampPhotons> lamps;
    for (const UserLamp &lamp : settings.lamps) {
        LampPhotons down = userLampPhotonsDown(lamp, settings.ledEfficacy);
        const double scale = settings.fluxScale * (lamp.lampType == LedLamps ? settings.dimmerPercent / 100.0 : 1.0);
        down.flux *= scale;
        down.low *= scale;
        down.high *= scale;
        photons.uncertain = photons.uncertain || down.isUncertain();
        lamps.push_back(down);
    }
    photons.mean = rangeOfFigure(floor.summary.mean, lamps);
    photons.verdict = verdictOfRange(photons.mean.low, photons.mean.high, floor.need);
    return photons;
}

} // namespace

TankFigures tankFiguresOf(const std::optional<TankCalculation> &calculation, const LightingSettings &settings,
                          const QDate &today)
{
    TankFigures figures;
    if (calculation) {
        figures.lighting = calculateLighting(*calculation, settings);
        // The floor is set against the PAR the plants need, which only a
        // calculation that came to a result gives.
        if (figures.lighting.available) {
            figures.floor = calculateFloorFigures(*calculation, settings, figures.lighting.par);
            figures.photons = photonFiguresOf(figures.floor, settings);
        }
    }
    // The keeper's own lamps have a day and a price before any calculation.
    figures.day = dayFiguresOf(settings, figures.lighting, figures.floor, today);
    return figures;
}

FloorRangeTexts floorRangeTextsOf(const TankFigures &figures, QChar decimalSeparator)
{
    FloorRangeTexts texts;
    const FloorPhotonFigures &photons = figures.photons;
    if (!photons.available || !photons.uncertain)
        return texts;
    const auto number = [decimalSeparator](double value) { return formatFixed(value, 1, decimalSeparator); };
    texts.range = QCoreApplication::translate("Lighting", "zakres średniej %1–%2")
                      .arg(number(photons.mean.low), number(photons.mean.high));
    if (figures.floor.need > 0 && photons.verdict == RangeVerdict::Straddles)
        texts.straddle = QCoreApplication::translate("Lighting",
                "Nie wiadomo, czy wystarczy: światło przy dnie może wynosić od %1 do %2 µmol/m²/s, a potrzeba %3; "
                "podaj barwę lampy albo jej PPF.").arg(number(photons.mean.low), number(photons.mean.high),
                                                       number(figures.floor.need));
    return texts;
}
