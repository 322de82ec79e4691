#include "lamps_verdict.h"

#include "number_text.h"

#include <QCoreApplication>

LampsVerdictTexts lampsVerdictTextsOf(const TankFigures &figures, const LightingSettings &settings,
                                      QChar decimalSeparator)
{
    LampsVerdictTexts texts;
    const FloorFigures &floor = figures.floor;
    if (!figures.lighting.available || !floor.available || floor.verdict == FloorVerdict::NothingNeeded) {
        const LightingTexts old = lightingTextsOf(figures.lighting, decimalSeparator);
        texts.coverage = old.coveragePercent;
        texts.verdict = old.verdict;
        return texts;
    }
    const FloorTexts floorTexts = floorTextsOf(floor, settings, true, decimalSeparator);
    texts.fromFloor = true;
    texts.coverage = QCoreApplication::translate("Lighting", "%1% dna, średnio %2%")
                         .arg(formatFixed(100 * floor.share, 0, decimalSeparator),
                              formatFixed(100 * floor.coverage, 0, decimalSeparator));
    // Where the lamps' photons are uncertain enough that the floor may or may
    // not reach the need, the verdict says so, as the floor page does.
    const QString straddle = floorRangeTextsOf(figures, decimalSeparator).straddle;
    texts.verdict = straddle.isEmpty() ? floorTexts.verdict : floorTexts.verdict + u' ' + straddle;
    texts.oldRule = floorTexts.oldRule;
    return texts;
}
