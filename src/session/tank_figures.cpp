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

NeededWatts neededWattsOf(const LightingFigures &lighting, const QList<LampTypeNeed> &typeNeeds)
{
    NeededWatts needed = oldRuleNeededWatts(lighting);
    if (!lighting.available)
        return needed;
    bool everyType = !typeNeeds.isEmpty();
    QList<LampTypeFigures> types;
    for (const LampTypeNeed &need : typeNeeds) {
        const SetupFigures &physics = need.physics;
        everyType = everyType && physics.available;
        types.append({physics.setup.lampType, physics.wattsForFloor, 0});
        if (physics.available && physics.setup.lampType == lighting.lampType) {
            needed.fromModel = true;
            needed.watts = physics.wattsForFloor;
        }
    }
    // The bars follow the model only where it sized every type.
    if (everyType)
        needed.types = types;
    return needed;
}

TankFigures tankFiguresOf(const std::optional<TankCalculation> &calculation, const LightingSettings &settings,
                          const QDate &today, LampTypeNeedsMemo *memo, quint64 calculationCount)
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
    // What each lamp type needs by the floor model: four passes of one lamp,
    // worked out here once for the fields, the chart, the day's figures, the
    // report and the text.
    if (calculation && figures.lighting.available) {
        // Lamps to buy are sized at full power: neither the keeper's lamps
        // nor the dimmer moves them, and a dimmer slider's step redoes none.
        LightingSettings withoutLamps = settings;
        withoutLamps.lamps.clear();
        withoutLamps.dimmerPercent = LightingSettings{}.dimmerPercent;
        if (memo && memo->valid && memo->calculation == calculationCount && memo->settings == withoutLamps) {
            figures.typeNeeds = memo->needs;
        } else {
            figures.typeNeeds = lampTypeNeeds(*calculation, settings, figures.lighting.par);
            if (memo)
                *memo = {true, calculationCount, withoutLamps, figures.typeNeeds};
        }
    }
    // The keeper's own lamps have a day and a price before any calculation.
    figures.day = dayFiguresOf(settings, figures.lighting, figures.floor, today,
                               neededWattsOf(figures.lighting, figures.typeNeeds));
    if (calculation && figures.lighting.available) {
        for (LampTypeNeed &need : figures.typeNeeds) {
            bool priced = true;
            // Priced as the chart is: by the schedule and tariff where they are on.
            if (figures.day.shown && need.physics.available) {
                const std::optional<CostFigures> cost =
                    typeCostAt(figures.day, need.physics.setup.lampType, need.physics.wattsForFloor);
                need.physics.monthlyCostForFloor = cost ? cost->monthCost : 0;
                need.physics.yearlyCostForFloor = cost ? cost->yearCost : 0;
                priced = cost.has_value();
            }
            figures.typeNeedsPriced.append(priced);
        }
    }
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

LampsNeedTexts lampsNeedTextsOf(const TankFigures &figures, const LightingSettings &settings,
                                QChar decimalSeparator)
{
    LampsNeedTexts texts;
    const LightingFigures &lighting = figures.lighting;
    const LightingTexts old = lightingTextsOf(lighting, decimalSeparator);
    texts.costs = lampsCostTextsOf(lighting, figures.day, settings, decimalSeparator);
    texts.watts = old.watts;
    texts.lumens = old.lumens;
    texts.monthlyCost = texts.costs.monthlyCost;
    texts.yearlyCost = texts.costs.yearlyCost;
    if (!lighting.available)
        return texts;

    const auto whole = [decimalSeparator](double value) { return formatFixed(value, 0, decimalSeparator); };
    const auto withMean = [](const QString &floor, const QString &mean) {
        return QCoreApplication::translate("Lighting", "%1 (średnia: %2)").arg(floor, mean);
    };
    qsizetype chosen = -1;
    bool everyType = !figures.typeNeeds.isEmpty();
    for (qsizetype i = 0; i < figures.typeNeeds.size(); ++i) {
        const SetupFigures &physics = figures.typeNeeds.at(i).physics;
        everyType = everyType && physics.available;
        if (physics.setup.lampType == lighting.lampType && physics.available)
            chosen = i;
    }
    if (chosen < 0) {
        texts.oldRule = QCoreApplication::translate("Lighting",
                "Model światła przy dnie nie obliczy tego akwarium: moc, koszty i strumień według dawnej reguły "
                "(jak w oknie głównym).");
        texts.rule = QCoreApplication::translate("Lighting", "według dawnej reguły lumenów, jak w oknie głównym");
        return texts;
    }

    const LampTypeNeed &need = figures.typeNeeds.at(chosen);
    const SetupFigures &physics = need.physics;
    texts.fromModel = true;
    texts.floorWatts = wattsTextOf(physics.wattsForFloor, decimalSeparator);
    texts.meanWatts = wattsTextOf(physics.wattsForMean, decimalSeparator);
    texts.floorLumens = whole(physics.lumensForFloor);
    texts.meanLumens = whole(physics.lumensForMean);
    texts.watts = withMean(texts.floorWatts, texts.meanWatts);
    texts.lumens = withMean(texts.floorLumens, texts.meanLumens);
    const bool priced = figures.typeNeedsPriced.value(chosen, false);
    texts.monthlyCost = priced ? costTextOf(physics.monthlyCostForFloor, decimalSeparator) : QString();
    texts.yearlyCost = priced ? costTextOf(physics.yearlyCostForFloor, decimalSeparator) : QString();
    // The old rule's costs as they were priced before, so that the keeper
    // can set the two side by side.
    texts.oldRule = texts.costs.monthlyCost.isEmpty()
        ? QCoreApplication::translate("Lighting", "Dawna reguła (jak w oknie głównym): %1 W, %2 lm")
              .arg(old.watts, old.lumens)
        : QCoreApplication::translate("Lighting",
                "Dawna reguła (jak w oknie głównym): %1 W, %2 lm – %3 zł miesięcznie, %4 zł rocznie")
              .arg(old.watts, old.lumens, texts.costs.monthlyCost, texts.costs.yearlyCost);
    texts.rule = QCoreApplication::translate("Lighting",
            "z modelu światła przy dnie: %1 % dna dostaje potrzebę roślin, w nawiasie średnia równa potrzebie")
                     .arg(whole(100 * FloorShareTarget));

    // The chart's bars follow the model when it sized every type; the old
    // rule's watts stay on them as the reference.
    if (everyType) {
        QList<LampTypeFigures> bars;
        for (qsizetype i = 0; i < figures.typeNeeds.size(); ++i) {
            const LampTypeNeed &type = figures.typeNeeds.at(i);
            bars.append({type.physics.setup.lampType, type.physics.wattsForFloor,
                         figures.typeNeedsPriced.value(i, false) ? type.physics.monthlyCostForFloor : 0});
            texts.referenceWatts.append(type.oldRuleWatts);
        }
        texts.costs.bars = bars;
    }
    return texts;
}
