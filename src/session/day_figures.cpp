#include "day_figures.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

QString kwhText(double kwh, QChar separator)
{
    return formatFixed(kwh, 2, separator);
}

QString zloty(long double cost, QChar separator)
{
    return costTextOf(cost, separator);
}

QString hoursText(double hours, QChar separator)
{
    return formatFixed(hours, 1, separator);
}

} // namespace

LightSchedule effectiveSchedule(const LightingSettings &settings)
{
    if (settings.scheduleOn)
        return settings.schedule;
    DayShape shape;
    shape.startMinute = DefaultDayStart;
    shape.hours = settings.hoursPerDay;
    return presetSchedule(SchedulePreset::Constant, shape);
}

Tariff effectiveTariff(const LightingSettings &settings)
{
    Tariff tariff = settings.tariff;
    if (tariff.kind == TariffKind::G11)
        tariff.prices = {settings.pricePerKwh, 0, 0};
    return tariff;
}

bool dayFiguresShown(const LightingSettings &settings)
{
    return settings.scheduleOn || settings.tariff.kind != TariffKind::G11;
}

NeededWatts oldRuleNeededWatts(const LightingFigures &lighting)
{
    NeededWatts needed;
    if (!lighting.available)
        return needed;
    needed.watts = lighting.watts;
    needed.types = lighting.comparison;
    return needed;
}

DayFigures dayFiguresOf(const LightingSettings &settings, const LightingFigures &lighting,
                        const FloorFigures &floor, const QDate &from, const std::optional<NeededWatts> &neededWatts)
{
    DayFigures figures;
    if (!dayFiguresShown(settings))
        return figures;
    const NeededWatts need = neededWatts ? *neededWatts : oldRuleNeededWatts(lighting);
    figures.shown = true;
    figures.scheduleOn = settings.scheduleOn;
    figures.schedule = effectiveSchedule(settings);
    figures.tariff = effectiveTariff(settings);
    figures.from = from;
    figures.integrals = scheduleIntegrals(figures.schedule);
    if (floor.available)
        figures.floor = scheduleFloorLight(floor.parts, settings.dimmerPercent, figures.schedule, floor.need);

    figures.load = userLampsLoad(settings);
    figures.ownLamps = figures.load.watts > 0;
    if (lighting.available) {
        figures.neededFromModel = need.fromModel;
        figures.neededWatts = need.watts;
    }
    if (!figures.ownLamps && lighting.available)
        figures.load = lampTypeLoad(lighting.lampType, need.watts);
    figures.tariffProblem = tariffProblem(figures.tariff);
    const bool priceable = figures.tariffProblem.isEmpty() && from.isValid();
    figures.costed = priceable && figures.load.watts > 0;
    if (!priceable)
        return figures;
    // The chart's types once, the chosen one among them: "Ilość watów" and,
    // without the keeper's lamps, the load the day is priced for.
    for (const LampTypeFigures &type : need.types) {
        const LampLoad load = lampTypeLoad(type.lampType, type.watts);
        figures.types.append({type.lampType, type.watts, costFigures(load, figures.schedule, figures.tariff, from)});
        if (type.lampType == lighting.lampType && type.watts == need.watts)
            figures.needed = figures.types.back().cost;
    }
    if (lighting.available && !figures.needed)
        figures.needed = costFigures(lampTypeLoad(lighting.lampType, need.watts), figures.schedule,
                                     figures.tariff, from);
    if (!figures.costed)
        return figures;
    figures.cost = !figures.ownLamps && figures.needed
        ? *figures.needed
        : costFigures(figures.load, figures.schedule, figures.tariff, from);
    figures.advice = cheapestStart(figures.load, figures.schedule, figures.tariff, from, daysOfYearFrom(from));
    return figures;
}

QStringList dayFigureLines(const DayFigures &figures, QChar separator)
{
    QStringList lines;
    if (!figures.shown)
        return lines;
    const QString points = formatSchedule(figures.schedule).replace(u';', u"; "_s);
    lines.append(QCoreApplication::translate("DayFigures", "Harmonogram: %1").arg(points.isEmpty() ? QCoreApplication::translate("DayFigures", "ciemno cały dzień") : points));
    lines.append(QCoreApplication::translate("DayFigures", "Światło: %1 h włączone, %2 h pełnego światła")
                     .arg(hoursText(figures.integrals.onHours, separator),
                          hoursText(figures.integrals.fullLightHours, separator)));
    if (figures.floor.available) {
        lines.append(QCoreApplication::translate("DayFigures", "DLI przy dnie: %1 mol/m²/dzień; dawkę potrzebną roślinom dostaje %2% dna")
                         .arg(formatFixed(figures.floor.dli, 1, separator))
                         .arg(qRound(figures.floor.share * 100)));
    }
    lines.append(QCoreApplication::translate("DayFigures", "Taryfa: %1").arg(tariffName(figures.tariff.kind))
                 + (figures.tariff.winterTimeAllYear && figures.tariff.kind != TariffKind::G11
                        ? QCoreApplication::translate("DayFigures", " (czas zimowy cały rok)")
                        : QString()));
    if (!figures.tariffProblem.isEmpty()) {
        lines.append(figures.tariffProblem);
        return lines;
    }
    if (!figures.costed)
        return lines;
    const CostFigures &cost = figures.cost;
    if (figures.ownLamps)
        lines.append(QCoreApplication::translate("DayFigures", "Twoje lampy: %1 W").arg(wattsTextOf(figures.load.watts, separator)));
    else if (figures.neededFromModel)
        lines.append(QCoreApplication::translate("DayFigures", "Potrzebne lampy: %1 W (model światła przy dnie, 90 % dna)")
                         .arg(wattsTextOf(figures.load.watts, separator)));
    else
        lines.append(QCoreApplication::translate("DayFigures",
                "Potrzebne lampy: %1 W (dawna reguła, jak w oknie głównym: model światła przy dnie nie obliczy tego akwarium)")
                         .arg(wattsTextOf(figures.load.watts, separator)));
    lines.append(QCoreApplication::translate("DayFigures", "Energia: %1 kWh dziennie, %2 kWh miesięcznie, %3 kWh rocznie")
                     .arg(kwhText(cost.dayKwh, separator), kwhText(cost.monthKwh, separator),
                          kwhText(cost.yearKwh, separator)));
    lines.append(QCoreApplication::translate("DayFigures", "Koszt: %1 zł dziennie, %2 zł miesięcznie, %3 zł rocznie")
                     .arg(zloty(cost.dayCost, separator), zloty(cost.monthCost, separator),
                          zloty(cost.yearCost, separator)));
    const int zones = zoneCount(figures.tariff.kind);
    if (zones > 1) {
        for (int zone = 0; zone < zones; ++zone) {
            const ZoneCost &part = cost.calendarYear.zones[static_cast<std::size_t>(zone)];
            lines.append(QCoreApplication::translate("DayFigures", "  %1: %2 kWh, %3 zł rocznie")
                             .arg(zoneName(figures.tariff.kind, zone), kwhText(part.kwh, separator),
                                  zloty(part.cost, separator)));
        }
    }
    for (const LampTypeDayCost &type : figures.types) {
        lines.append(QCoreApplication::translate("DayFigures", "%1, %2 W: %3 zł miesięcznie, %4 zł rocznie")
                         .arg(lampTypeName(type.lampType), wattsTextOf(type.watts, separator),
                              zloty(type.cost.monthCost, separator), zloty(type.cost.yearCost, separator)));
    }
    const QString advice = startAdviceText(figures.advice, separator);
    lines.append(advice.isEmpty() ? QCoreApplication::translate("DayFigures", "Przesunięcie startu nie oszczędza więcej niż 5%.") : advice);
    return lines;
}

namespace {

// Which day and tariff the costs are for, in one line beside them.
QString costBasisText(const DayFigures &day, QChar separator)
{
    const QString dayPart = !day.scheduleOn
        ? QCoreApplication::translate("DayFigures", "Koszty: %1 h świecenia od %2")
              .arg(QString::number(qRound(day.integrals.onHours)), clockText(DefaultDayStart))
        : QCoreApplication::translate("DayFigures", "Koszty według harmonogramu: %1 h włączone, %2 h pełnego światła")
              .arg(hoursText(day.integrals.onHours, separator), hoursText(day.integrals.fullLightHours, separator));
    QString tariffPart;
    if (day.tariff.kind == TariffKind::G11)
        tariffPart = QCoreApplication::translate("DayFigures", "taryfa G11: miesiąc 30 dni, rok 365 dni");
    else
        tariffPart = QCoreApplication::translate("DayFigures",
                "taryfa %1: rok od %2 dzień po dniu, miesiąc 30 jego średnich dni")
                         .arg(tariffName(day.tariff.kind), day.from.toString(u"dd.MM.yyyy"_s))
            + (day.tariff.winterTimeAllYear ? QCoreApplication::translate("DayFigures", " (czas zimowy cały rok)")
                                            : QString());
    QString basis = dayPart + u"; "_s + tariffPart;
    if (!day.tariffProblem.isEmpty())
        basis += u". "_s + day.tariffProblem;
    return basis;
}

} // namespace

LampsCostTexts lampsCostTextsOf(const LightingFigures &lighting, const DayFigures &day,
                                const LightingSettings &settings, QChar separator)
{
    LampsCostTexts texts;
    if (!day.shown) {
        if (lighting.available) {
            texts.monthlyCost = costTextOf(lighting.monthlyCost, separator);
            texts.yearlyCost = costTextOf(lighting.yearlyCost, separator);
        }
        texts.lampsCost = userLampsCostText(userLampsCostOf(settings), separator);
        texts.bars = lighting.comparison;
        return texts;
    }
    texts.basis = costBasisText(day, separator);
    texts.chartCostTitle = (day.scheduleOn ? QCoreApplication::translate("DayFigures", "Koszt miesięczny (zł): harmonogram, %1")
                                           : QCoreApplication::translate("DayFigures", "Koszt miesięczny (zł): %1"))
                               .arg(tariffName(day.tariff.kind));
    // The old rule's watts by the day: the day prices the types at the
    // watts it was given, and a type's cost follows its watts.
    std::optional<CostFigures> oldRule;
    if (lighting.available) {
        oldRule = day.neededFromModel ? typeCostAt(day, lighting.lampType, lighting.watts) : day.needed;
        if (oldRule) {
            texts.monthlyCost = costTextOf(oldRule->monthCost, separator);
            texts.yearlyCost = costTextOf(oldRule->yearCost, separator);
        }
    }
    if (day.ownLamps) {
        // Without prices the watts alone; the basis says why.
        texts.lampsCost = day.costed
            ? userLampsCostText({day.load.watts, day.cost.monthCost, day.cost.yearCost}, separator)
            : wattsTextOf(day.load.watts, separator) + u" W"_s;
    }
    // A type the day could not price keeps its watts and no cost.
    for (LampTypeFigures bar : lighting.comparison) {
        const std::optional<CostFigures> cost = typeCostAt(day, bar.lampType, bar.watts);
        bar.monthlyCost = cost ? cost->monthCost : 0;
        texts.bars.append(bar);
    }
    return texts;
}

std::optional<CostFigures> typeCostAt(const DayFigures &day, LampType lampType, double watts)
{
    for (const LampTypeDayCost &type : day.types) {
        if (type.lampType != lampType || !(type.watts > 0))
            continue;
        // Every kWh and złoty of the day is the type's watts times a sum over
        // its minutes, the same for any watts.
        const double share = watts / type.watts;
        CostFigures cost;
        cost.dayKwh = type.cost.dayKwh * share;
        cost.monthKwh = type.cost.monthKwh * share;
        cost.yearKwh = type.cost.yearKwh * share;
        cost.dayCost = type.cost.dayCost * share;
        cost.monthCost = type.cost.monthCost * share;
        cost.yearCost = type.cost.yearCost * share;
        cost.calendarYear.days = type.cost.calendarYear.days;
        cost.calendarYear.kwh = type.cost.calendarYear.kwh * share;
        cost.calendarYear.cost = type.cost.calendarYear.cost * share;
        for (std::size_t zone = 0; zone < cost.calendarYear.zones.size(); ++zone) {
            cost.calendarYear.zones[zone].kwh = type.cost.calendarYear.zones[zone].kwh * share;
            cost.calendarYear.zones[zone].cost = type.cost.calendarYear.zones[zone].cost * share;
        }
        return cost;
    }
    return std::nullopt;
}
