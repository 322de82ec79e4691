#include "floor_figures.h"

#include "light_demand.h"

#include <QCoreApplication>
#include <cmath>

using namespace Qt::StringLiterals;

FloorLightInput floorLightInputOf(const TankCalculation &calculation, const LightingSettings &settings)
{
    const LightDemandResult &result = calculation.result;
    const LightDemandInput &input = calculation.input;
    FloorLightInput model;
    if (result.status != LightDemandStatus::Calculated || result.length <= 0 || result.width <= 0
        || result.tankHeight <= 0)
        return model;
    model.lengthM = result.length / 100.0;
    model.widthM = result.width / 100.0;
    model.depthM = result.tankHeight / 100.0;
    model.lampHeightM = std::max(0, result.lampHeight) / 100.0;
    model.coverGlass = input.coverGlass == GlassPresent;
    // The old rule's clarity factor is what the watts grow by; read as the
    // loss over half a metre of water, the light left there is its inverse.
    model.clarityFactor = 1.0 / clarityFactor(input.clarityIndex);
    if (settings.measuredClarity > 0)
        model.clarityFactor = settings.measuredClarity;
    model.wallFactor = settings.wallPercent / 100.0;
    const int count = static_cast<int>(settings.lamps.size());
    for (int i = 0; i < count; ++i) {
        const UserLamp &lamp = settings.lamps.at(i);
        FloorLamp modelLamp;
        modelLamp.photonFlux = userLampPhotonsDown(lamp, settings.ledEfficacy).flux * settings.fluxScale;
        modelLamp.lengthM = lampLengthCm(lamp, result.length) / 100.0;
        modelLamp.beamAngleDeg = lamp.beamAngleDeg;
        modelLamp.yM = lampPositionAcross(i, count, model.widthM);
        modelLamp.dimmable = lamp.lampType == LedLamps;
        model.lamps.push_back(modelLamp);
    }
    return model;
}

FloorBandsInput floorBandsInputOf(const TankCalculation &calculation, const LightingSettings &settings)
{
    FloorBandsInput input;
    input.floor = floorLightInputOf(calculation, settings);
    for (qsizetype i = 0; i < settings.lamps.size() && !input.floor.lamps.empty(); ++i)
        input.lampShares.push_back(userLampPhotons(settings.lamps.at(i), settings.ledEfficacy).bandShares);
    input.water = waterOfClarity(input.floor.clarityFactor);
    return input;
}

FloorFigures calculateFloorFigures(const TankCalculation &calculation, const LightingSettings &settings,
                                   double needPpfd)
{
    FloorFigures figures;
    const FloorBandsInput bandsInput = floorBandsInputOf(calculation, settings);
    const FloorLightInput &input = bandsInput.floor;
    if (input.lamps.empty())
        return figures;
    figures.bands = computeFloorBands(bandsInput);
    figures.parts = figures.bands.par;
    figures.map = combineFloorLight(figures.parts, settings.dimmerPercent);
    if (figures.map.isEmpty())
        return figures;
    figures.available = true;
    figures.need = needPpfd;
    figures.summary = summariseFloorLight(figures.map);
    figures.coverage = needPpfd > 0 ? figures.summary.mean / needPpfd : 0;
    figures.share = figures.summary.shareAtOrAbove(needPpfd);
    for (const FloorLamp &lamp : input.lamps) {
        figures.hasLed = figures.hasLed || lamp.dimmable;
        const double halfLength = std::min(lamp.lengthM, input.lengthM) / 2;
        figures.lamps.push_back({input.lengthM / 2 - halfLength, input.lengthM / 2 + halfLength, lamp.yM});
    }
    if (figures.hasLed)
        figures.dimmer = lowestDimmerFor(figures.parts, needPpfd);
    figures.dli = dailyLightIntegral(figures.summary.mean, settings.hoursPerDay);
    figures.co2Warning = !settings.co2 && figures.summary.mean > StrongLightPpfd;
    return figures;
}

FloorTexts floorTextsOf(const FloorFigures &figures, const LightingSettings &settings, bool calculated,
                        QChar decimalSeparator)
{
    FloorTexts texts;
    const auto number = [decimalSeparator](double value, int decimals) {
        return formatFixed(value, decimals, decimalSeparator);
    };
    if (!calculated) {
        texts.verdict = QCoreApplication::translate("Lighting",
                "Brak wyniku obliczeń: naciśnij „Wylicz” w oknie głównym.");
        return texts;
    }
    if (!figures.available) {
        texts.verdict = settings.lamps.isEmpty()
                            ? QCoreApplication::translate("Lighting",
                                    "Dodaj swoje lampy, aby zobaczyć, ile światła dochodzi do dna.")
                            : QCoreApplication::translate("Lighting",
                                    "Tego akwarium model nie policzy: sprawdź jego wymiary.");
        return texts;
    }
    const FloorLightSummary &summary = figures.summary;
    texts.ppfd = QCoreApplication::translate("Lighting",
            "średnio %1; środek %2; min. %3; maks. %4").arg(number(summary.mean, 1), number(summary.centre, 1),
                                                              number(summary.minimum, 1), number(summary.maximum, 1));
    texts.coverage = number(100 * figures.coverage, 0) + u'%';
    const QString share = QCoreApplication::translate("Lighting",
            "%1% dna ma dość światła").arg(number(100 * figures.share, 0));
    const QString need = number(figures.need, 1);
    if (figures.need <= 0)
        texts.verdict = QCoreApplication::translate("Lighting",
                "Brak zapotrzebowania na światło, nie ma czego porównać.");
    else if (figures.coverage < 0.8)
        texts.verdict = QCoreApplication::translate("Lighting",
                "Za mało światła przy dnie: średnio %1 z potrzebnych %2 µmol/m²/s; %3.").arg(
            number(summary.mean, 1), need, share);
    else if (figures.coverage < 1)
        texts.verdict = QCoreApplication::translate("Lighting",
                "Prawie wystarczy: średnio %1 z potrzebnych %2 µmol/m²/s; %3.").arg(number(summary.mean, 1),
                                                                                           need, share);
    else if (figures.coverage <= 1.5)
        texts.verdict = QCoreApplication::translate("Lighting",
                "Twoje lampy wystarczą: %1 (potrzeba %2 µmol/m²/s).").arg(share, need);
    else
        texts.verdict = QCoreApplication::translate("Lighting",
                "Twoje lampy dają dużo więcej światła, niż potrzeba: %1 (potrzeba %2 µmol/m²/s).").arg(
            share, need);

    if (!figures.hasLed)
        texts.dimmer = QCoreApplication::translate("Lighting", "brak lamp LED");
    else if (!figures.dimmer.reachable)
        texts.dimmer = QCoreApplication::translate("Lighting", "nawet przy 100% za słabo");
    else
        texts.dimmer = QCoreApplication::translate("Lighting",
                "%1% (wtedy %2% dna ma dość światła)").arg(figures.dimmer.percent)
                           .arg(number(100 * figures.dimmer.share, 0));
    texts.dli = QCoreApplication::translate("Lighting",
            "%1 mol/m²/dzień przy %2 h świecenia").arg(number(figures.dli, 1)).arg(settings.hoursPerDay);
    if (figures.co2Warning)
        texts.co2 = QCoreApplication::translate("Lighting",
                "Silne światło bez CO₂ sprzyja glonom: przy średnio %1 µmol/m²/s przy dnie dozuj CO₂ "
                    "albo przyciemnij lampy.").arg(number(summary.mean, 0));
    return texts;
}
