/*
 * Turns a tank's light demand result and the keeper's lighting settings into lamp figures and
 * their display texts: watts, monthly and yearly cost, lumens needed, lumens per litre, PAR, their
 * bands, a comparison of lamp types and how far the keeper's own lamps cover the need.
 * calculateLighting builds the figures from a TankCalculation after withSettings lays the
 * settings' price, hours and LED efficacy over its input. lightingTextsOf then formats those
 * figures with a given decimal separator. Each band is chosen on the value rounded as it is shown.
 * Only lamps that pass isUsableLamp count toward coverage or cost.
 */
#include "lighting.h"

#include "floor_light.h"
#include "number_text.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Tubes give about 80 lm/W: the unit of the lamp type factors.
constexpr double TubeEfficacy = 80;

// An efficacy outside MinLedEfficacy..MaxLedEfficacy falls back to DefaultLedEfficacy; NaN fails
// both comparisons and falls back too.
double usableLedEfficacy(double efficacy)
{
    return efficacy >= MinLedEfficacy && efficacy <= MaxLedEfficacy ? efficacy : DefaultLedEfficacy;
}

// A figure as its text shows it, with `decimals` decimals: the band set
// beside it is decided on this, so that the two never disagree (a PAR of
// 9.999999999999998 reads "10,0" and is low, not very low).
double asShown(double value, int decimals)
{
    bool ok = false;
    const double shown = formatFixed(value, decimals, u'.').toDouble(&ok);
    return ok ? shown : value;
}

constexpr int LumensPerLitreDecimals = 1;
constexpr int ParDecimals = 1;

} // namespace

QString lampTypeName(LampType lampType)
{
    switch (lampType) {
    case CompactLamps: return QCoreApplication::translate("Lighting", "kompakty");
    case FluorescentTubes: return QCoreApplication::translate("Lighting", "świetlówki");
    case HqiLamps: return u"HQI"_s;
    case LedLamps: return u"LED"_s;
    default: return {};
    }
}

double lampEfficacy(LampType lampType, double ledEfficacy)
{
    // A non-LED type's efficacy is TubeEfficacy divided by its factor, so a factor of 2 would give
    // 40 lm/W.
    if (lampType == LedLamps)
        return usableLedEfficacy(ledEfficacy);
    return TubeEfficacy / lampTypeFactor(lampType);
}

// The factor multiplies lux to give PAR in µmol/s/m²: 2000 lx under LED lamps gives 30.
double luxToPpfdFactor(LampType lampType)
{
    switch (lampType) {
    // Thimijan and Heins (1983), Photometric, radiometric and quantum light
    // units of measure, HortScience 18: 818-822: metal halide 0.0141.
    case HqiLamps: return 0.0141;
    // Sharakshane (2018), An easy estimate of the PFDD for a plant illuminated
    // with white LEDs: 1000 lx = 15 µmol/s/m², bioRxiv 289280: the one factor
    // his tables of white LED light lead to once colour temperature and colour
    // rendering are left aside, as they are unknown here.
    case LedLamps: return 0.015;
    // Thimijan and Heins (1983): cool white fluorescent lamps 0.0135. Compact
    // lamps are fluorescent lamps too; unknown types count as tubes.
    default: return 0.0135;
    }
}

LightLevel lumensPerLitreLevel(double lumensPerLitre)
{
    // The negated test sends NaN to VeryLow along with anything under 10. 40 is still Medium; 40.1
    // is High.
    if (!(lumensPerLitre >= 10))
        return LightLevel::VeryLow;
    if (lumensPerLitre < 20)
        return LightLevel::Low;
    if (lumensPerLitre <= 40)
        return LightLevel::Medium;
    return LightLevel::High;
}

LightLevel parLevel(double par)
{
    // Same shape as the lumens bands: under 10 or NaN is VeryLow, [10, 30) Low, [30, 50] Medium,
    // above 50 High.
    if (!(par >= 10))
        return LightLevel::VeryLow;
    if (par < 30)
        return LightLevel::Low;
    if (par <= 50)
        return LightLevel::Medium;
    return LightLevel::High;
}

QString lightLevelName(LightLevel level)
{
    switch (level) {
    case LightLevel::VeryLow: return QCoreApplication::translate("Lighting", "bardzo niskie");
    case LightLevel::Low: return QCoreApplication::translate("Lighting", "niskie");
    case LightLevel::Medium: return QCoreApplication::translate("Lighting", "średnie");
    case LightLevel::High: return QCoreApplication::translate("Lighting", "wysokie");
    }
    return {};
}

bool isUsableLamp(const UserLamp &lamp)
{
    // The range test relies on the enum order CompactLamps..LedLamps. An LED lamp given by lumens
    // is judged on its lumens alone, and its watts are ignored.
    if (lamp.lampType < CompactLamps || lamp.lampType > LedLamps)
        return false;
    if (lamp.lampType == LedLamps && lamp.lumens > 0)
        return lamp.lumens >= MinLampLumens && lamp.lumens <= MaxLampLumens;
    return lamp.watts >= MinLampWatts && lamp.watts <= MaxLampWatts;
}

double userLampLumens(const UserLamp &lamp, double ledEfficacy)
{
    // Lumens given for an LED lamp take precedence. Otherwise watts × efficacy is used: 10 W at
    // 120 lm/W gives 1200 lm.
    if (lamp.lampType == LedLamps && lamp.lumens > 0)
        return lamp.lumens;
    return lamp.watts * lampEfficacy(lamp.lampType, ledEfficacy);
}

double userLampWatts(const UserLamp &lamp, double ledEfficacy)
{
    // With no positive watts, the lumens are converted at the LED efficacy whatever the lamp type:
    // 1200 lm at 120 lm/W gives 10 W.
    if (lamp.watts > 0)
        return lamp.watts;
    return lamp.lumens / lampEfficacy(LedLamps, ledEfficacy);
}

QString userLampText(const UserLamp &lamp, double ledEfficacy, QChar decimalSeparator)
{
    const QString lumens = formatFixed(userLampLumens(lamp, ledEfficacy), 0, decimalSeparator);
    // An LED lamp given by lumens shows only its lumens. Other lamps show their watts and the
    // lumens worked out from them.
    QString text = lamp.lampType == LedLamps && lamp.lumens > 0
                       ? u"%1, %2 lm"_s.arg(lampTypeName(lamp.lampType), lumens)
                       : u"%1, %2 W – %3 lm"_s.arg(lampTypeName(lamp.lampType),
                                                   decimalText(lamp.watts, 0, LampWattsDecimals, decimalSeparator),
                                                   lumens);
    // A negative length means none was set (lampLengthCm then uses the default), so it is left out
    // of the text.
    if (lamp.lengthCm >= 0)
        text += u", %1 cm"_s.arg(formatFixed(lamp.lengthCm, 0, decimalSeparator));
    // The beam angle appears only when it differs from a default-constructed UserLamp's.
    if (lamp.beamAngleDeg != UserLamp{}.beamAngleDeg)
        text += u", %1°"_s.arg(formatFixed(lamp.beamAngleDeg, 0, decimalSeparator));
    if (const QString photons = lampDescriptionText(lamp.photons, decimalSeparator); !photons.isEmpty())
        text += u"; "_s + photons;
    return text;
}

Coverage coverageOf(const QList<UserLamp> &lamps, double lumensNeeded, double ledEfficacy)
{
    Coverage coverage;
    // Only usable lamps are summed and counted. NoLamps is checked before NothingNeeded, so with
    // no usable lamps the need is never looked at.
    int counted = 0;
    for (const UserLamp &lamp : lamps) {
        if (!isUsableLamp(lamp))
            continue;
        coverage.lampLumens += userLampLumens(lamp, ledEfficacy);
        ++counted;
    }
    if (counted == 0) {
        coverage.verdict = CoverageVerdict::NoLamps;
        return coverage;
    }
    // A need of zero, below zero or NaN gives NothingNeeded and leaves percent empty.
    if (!(lumensNeeded > 0)) {
        coverage.verdict = CoverageVerdict::NothingNeeded;
        return coverage;
    }
    const double percent = coverage.lampLumens / lumensNeeded * 100;
    coverage.percent = percent;
    // Bands: 790 of 1000 lm is 79% and TooLittle, 900 is NearlyEnough, 1500 (150%) is still
    // Enough, 1501 is Plenty.
    if (percent < 80)
        coverage.verdict = CoverageVerdict::TooLittle;
    else if (percent < 100)
        coverage.verdict = CoverageVerdict::NearlyEnough;
    else if (percent <= 150)
        coverage.verdict = CoverageVerdict::Enough;
    else
        coverage.verdict = CoverageVerdict::Plenty;
    return coverage;
}

double defaultLampLengthCm(LampType lampType, double tankLengthCm)
{
    // Tubes and LED bars default to 10 cm shorter than the tank but never under 10 cm: a 60 cm
    // tank gives 50, a 15 cm tank gives 10. Other types give 0.
    if (lampType == FluorescentTubes || lampType == LedLamps)
        return std::max(10.0, tankLengthCm - 10);
    return 0;
}

double lampLengthCm(const UserLamp &lamp, double tankLengthCm)
{
    return lamp.lengthCm < 0 ? defaultLampLengthCm(lamp.lampType, tankLengthCm) : lamp.lengthCm;
}

QString priceLabelText(long double pricePerKwh, QChar decimalSeparator)
{
    return QCoreApplication::translate("Lighting", "( %1 zł/KWh)")
        .arg(decimalText(pricePerKwh, 2, 4, decimalSeparator));
}

QString costHoursLabelText(int hoursPerDay)
{
    static const char *const source =
        QT_TRANSLATE_N_NOOP("Lighting", "Przybliżony koszt miesięczny oświetlania przez %n godzin");
    const QString translated = QCoreApplication::translate("Lighting", source, nullptr, hoursPerDay);
    QString polish = QString::fromUtf8(source);
    // When the translation equals the source with %n filled in, no translation is in effect and
    // the Polish form is picked below.
    if (translated != QString(polish).replace(u"%n"_s, QString::number(hoursPerDay)))
        return translated;
    // Polish, the language of the sources, has three forms here; the source
    // text can only hold one, so they are chosen here rather than by a
    // translation.
    const int lastDigit = hoursPerDay % 10;
    const int lastTwo = hoursPerDay % 100;
    QString unit = u"godzin"_s;
    // Only exactly 1 takes "godzinę", so 21 gives "godzin". Last digits 2–4 take "godziny" unless
    // the last two digits are 12–14: 22 gives "godziny", 12 and 25 give "godzin".
    if (hoursPerDay == 1)
        unit = u"godzinę"_s;
    else if (lastDigit >= 2 && lastDigit <= 4 && !(lastTwo >= 12 && lastTwo <= 14))
        unit = u"godziny"_s;
    // Replaces "%n godzin" as a whole, so the number and the chosen word take the place of the
    // source's word.
    return polish.replace(u"%n godzin"_s, QString::number(hoursPerDay) + u' ' + unit);
}

LightDemandInput withSettings(LightDemandInput input, const LightingSettings &settings)
{
    input.pricePerKwh = settings.pricePerKwh;
    input.hoursPerDay = settings.hoursPerDay;
    input.ledEfficacy = settings.ledEfficacy;
    return input;
}

UserLampsCost userLampsCostOf(const LightingSettings &settings)
{
    UserLampsCost cost;
    // An LED driver dimmed by its current draws about in proportion to the
    // light it gives (less at the lowest settings, where its own losses stay):
    // the LED lamps' watts follow the dimmer, the other lamps' do not.
    const double dimmed = std::clamp(settings.dimmerPercent, 1, 100) / 100.0;
    for (const UserLamp &lamp : settings.lamps) {
        if (isUsableLamp(lamp))
            cost.watts += lamp.lampType == LedLamps ? userLampWatts(lamp, settings.ledEfficacy) * dimmed
                                                    : userLampWatts(lamp, settings.ledEfficacy);
    }
    // Both costs are taken from the summed watts at the settings' price and hours per day.
    cost.monthlyCost = computeMonthlyCost(cost.watts, settings.pricePerKwh, settings.hoursPerDay);
    cost.yearlyCost = computeYearlyCost(cost.watts, settings.pricePerKwh, settings.hoursPerDay);
    return cost;
}

QString userLampsCostText(const UserLampsCost &cost, QChar decimalSeparator)
{
    // Zero or NaN watts give an empty text rather than "0 W".
    if (!(cost.watts > 0))
        return {};
    return QCoreApplication::translate("Lighting",
            "%1 W – %2 zł miesięcznie, %3 zł rocznie").arg(wattsTextOf(cost.watts, decimalSeparator),
                                                           costTextOf(cost.monthlyCost, decimalSeparator),
                                                           costTextOf(cost.yearlyCost, decimalSeparator));
}

QList<LampTypeFigures> compareLampTypes(const LightDemandInput &input, const LightDemandResult &result)
{
    QList<LampTypeFigures> figures;
    // One entry per type in LampTypesInOrder, each with the watts that type would need for the
    // same result and its monthly cost.
    for (const LampType lampType : LampTypesInOrder) {
        const double watts = wattsForLampType(input, lampType, result);
        figures.append({lampType, watts, computeMonthlyCost(watts, input.pricePerKwh, input.hoursPerDay)});
    }
    return figures;
}

LightingFigures calculateLighting(const TankCalculation &calculation, const LightingSettings &settings)
{
    LightingFigures figures;
    const LightDemandResult &result = calculation.result;
    // When the result was not calculated, available stays false and lightingTextsOf shows only the
    // prompt to calculate.
    if (result.status != LightDemandStatus::Calculated)
        return figures;

    // Price, hours and LED efficacy come from the settings rather than from the calculation's
    // input.
    const LightDemandInput input = withSettings(calculation.input, settings);
    figures.available = true;
    figures.lampType = input.lampType;
    figures.watts = wattsForLampType(input, input.lampType, result);
    figures.monthlyCost = computeMonthlyCost(figures.watts, input.pricePerKwh, input.hoursPerDay);
    figures.yearlyCost = computeYearlyCost(figures.watts, input.pricePerKwh, input.hoursPerDay);
    // Lumens needed are the chosen type's watts at that type's efficacy.
    figures.lumensNeeded = figures.watts * lampEfficacy(input.lampType, input.ledEfficacy);

    // Volume is worked out only when all three sizes are positive: 60 × 30 × 40 cm gives 72000
    // cm³, 72 litres. Otherwise lumensPerLitre stays empty and its text is left blank.
    if (result.length > 0 && result.width > 0 && result.tankHeight > 0) {
        // 32-bit sizes: their product needs up to 93 bits, a double holds it near enough.
        const double cubicCm = static_cast<double>(result.length) * result.width * result.tankHeight;
        figures.litres = cubicCm / 1000;
        figures.lumensPerLitre = figures.lumensNeeded / *figures.litres;
        figures.lumensLevel = lumensPerLitreLevel(asShown(*figures.lumensPerLitre, LumensPerLitreDecimals));
    }

    // The lux figure is what the plants need at the substrate.
    figures.par = result.luxFigure * luxToPpfdFactor(input.lampType);
    figures.parLevel = parLevel(asShown(figures.par, ParDecimals));

    figures.comparison = compareLampTypes(input, result);
    // Coverage compares the keeper's usable lamps with the lumens needed for the chosen type.
    figures.lampCoverage = coverageOf(settings.lamps, figures.lumensNeeded, input.ledEfficacy);
    return figures;
}

LightingTexts lightingTextsOf(const LightingFigures &figures, QChar decimalSeparator)
{
    LightingTexts texts;
    if (!figures.available) {
        texts.verdict = QCoreApplication::translate("Lighting",
                "Brak wyniku obliczeń: naciśnij „Wylicz” w oknie głównym.");
        return texts;
    }
    texts.lampType = lampTypeName(figures.lampType);
    texts.watts = wattsTextOf(figures.watts, decimalSeparator);
    texts.monthlyCost = costTextOf(figures.monthlyCost, decimalSeparator);
    texts.yearlyCost = costTextOf(figures.yearlyCost, decimalSeparator);
    texts.lumens = formatFixed(figures.lumensNeeded, 0, decimalSeparator);
    if (figures.lumensPerLitre) {
        texts.lumensPerLitre = formatFixed(*figures.lumensPerLitre, LumensPerLitreDecimals, decimalSeparator);
        texts.lumensLevel = lightLevelName(figures.lumensLevel);
    }
    texts.par = formatFixed(figures.par, ParDecimals, decimalSeparator);
    texts.parLevel = lightLevelName(figures.parLevel);

    const Coverage &coverage = figures.lampCoverage;
    // The percent exists only when usable lamps were counted and the need is positive.
    if (coverage.percent)
        texts.coveragePercent = formatFixed(*coverage.percent, 0, decimalSeparator) + u'%';
    // The shortfall is always computed but is only shown for TooLittle and NearlyEnough.
    const QString missing = formatFixed(figures.lumensNeeded - coverage.lampLumens, 0, decimalSeparator);
    switch (coverage.verdict) {
    case CoverageVerdict::NoLamps:
        texts.verdict = QCoreApplication::translate("Lighting", "Dodaj swoje lampy, aby sprawdzić, czy wystarczą.");
        break;
    case CoverageVerdict::NothingNeeded:
        texts.verdict = QCoreApplication::translate("Lighting",
                "Brak zapotrzebowania na światło, nie ma czego porównać.");
        break;
    case CoverageVerdict::TooLittle:
        texts.verdict = QCoreApplication::translate("Lighting", "Za mało światła: brakuje około %1 lm.").arg(missing);
        break;
    case CoverageVerdict::NearlyEnough:
        texts.verdict = QCoreApplication::translate("Lighting", "Prawie wystarczy: brakuje około %1 lm.").arg(missing);
        break;
    case CoverageVerdict::Enough:
        texts.verdict = QCoreApplication::translate("Lighting", "Twoje lampy wystarczą.");
        break;
    case CoverageVerdict::Plenty:
        texts.verdict = QCoreApplication::translate("Lighting", "Twoje lampy dają dużo więcej światła, niż potrzeba.");
        break;
    }
    return texts;
}
