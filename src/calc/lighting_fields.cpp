#include "lighting_fields.h"

#include "light_schedule.h"
#include "tank_meter.h"
#include "tariff.h"

#include <QCoreApplication>
#include <QStringList>
#include <QtGlobal>

#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr LightingField textField(QLatin1StringView key, QString (*textOf)(const LightingSettings &),
                                  std::optional<QString> (*read)(LightingSettings &, const QString &))
{
    return {key, FieldKind::Text, 0, 0, 0, 0, 0, [](const LightingSettings &) { return 0.0L; }, read, textOf};
}

QString refusal(const char *text)
{
    return QCoreApplication::translate("Lighting", text);
}

bool zoned(TariffKind kind)
{
    return kind != TariffKind::G11 && kind != TariffKind::Hourly;
}

// The zones' prices of a zoned tariff, "0.62;1.05"; nothing for G11, whose
// price is "Cena energii", and for hourly prices.
QString zonePricesText(const LightingSettings &settings)
{
    if (!zoned(settings.tariff.kind))
        return {};
    QStringList prices;
    for (int zone = 0; zone < zoneCount(settings.tariff.kind); ++zone)
        prices.append(decimalText(settings.tariff.prices[static_cast<std::size_t>(zone)], 0, PriceDecimals, u'.'));
    return prices.join(u';');
}

std::optional<QString> readZonePrices(LightingSettings &settings, const QString &text)
{
    const TariffKind kind = settings.tariff.kind;
    if (!zoned(kind))
        return text.trimmed().isEmpty() ? std::nullopt : std::optional(refusal(QT_TRANSLATE_NOOP("Lighting", "Ta taryfa nie ma stref")));
    const QStringList parts = text.split(u';');
    if (parts.size() != zoneCount(kind))
        return refusal(QT_TRANSLATE_NOOP("Lighting", "Podaj cenę każdej strefy taryfy"));
    std::array<long double, MaxZones> prices{};
    for (qsizetype zone = 0; zone < parts.size(); ++zone) {
        const auto entry = parsePricePerKwh(parts.at(zone));
        if (!entry.value)
            return entry.message;
        prices[static_cast<std::size_t>(zone)] = *entry.value;
    }
    settings.tariff.prices = prices;
    return std::nullopt;
}

// The zone tables of working and free days in summer and in winter, each as
// zoneHoursText writes it, joined by ";".
QString zoneTablesText(const LightingSettings &settings)
{
    if (!zoned(settings.tariff.kind))
        return {};
    const Tariff &tariff = settings.tariff;
    return QStringList{zoneHoursText(tariff.workingSummer), zoneHoursText(tariff.freeSummer),
                       zoneHoursText(tariff.workingWinter), zoneHoursText(tariff.freeWinter)}
        .join(u';');
}

std::optional<QString> readZoneTables(LightingSettings &settings, const QString &text)
{
    const TariffKind kind = settings.tariff.kind;
    if (!zoned(kind))
        return text.trimmed().isEmpty() ? std::nullopt : std::optional(refusal(QT_TRANSLATE_NOOP("Lighting", "Ta taryfa nie ma stref")));
    const QStringList parts = text.split(u';');
    const QString wrong = refusal(QT_TRANSLATE_NOOP("Lighting", "Godziny stref taryfy nie do odczytania"));
    if (parts.size() != 4)
        return wrong;
    std::array<ZoneHours, 4> tables{};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const std::optional<ZoneHours> hours = parseZoneHours(parts.at(i).trimmed(), kind);
        if (!hours)
            return wrong;
        tables[static_cast<std::size_t>(i)] = *hours;
    }
    settings.tariff.workingSummer = tables[0];
    settings.tariff.freeSummer = tables[1];
    settings.tariff.workingWinter = tables[2];
    settings.tariff.freeWinter = tables[3];
    return std::nullopt;
}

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
    lightingField<&LightingSettings::scheduleOn, &parseYesNo>("scheduleOn"_L1, 0, 0, 1, 0, 0, FieldKind::YesNo),
    textField(
        "schedule"_L1, [](const LightingSettings &settings) { return formatSchedule(settings.schedule); },
        [](LightingSettings &settings, const QString &text) -> std::optional<QString> {
            const std::optional<LightSchedule> schedule = parseSchedule(text);
            if (!schedule)
                return refusal(QT_TRANSLATE_NOOP("Lighting", "Harmonogram nie do odczytania"));
            settings.schedule = *schedule;
            return std::nullopt;
        }),
    // The kind before its prices and hours: a kind read puts its common
    // hours and example prices in place, which the rows after it replace
    // when they can be read.
    textField(
        "tariff"_L1, [](const LightingSettings &settings) { return tariffKindKey(settings.tariff.kind); },
        [](LightingSettings &settings, const QString &text) -> std::optional<QString> {
            const std::optional<TariffKind> kind = tariffKindFromKey(text.trimmed());
            if (!kind)
                return refusal(QT_TRANSLATE_NOOP("Lighting", "Nieznana taryfa"));
            if (*kind != settings.tariff.kind) {
                Tariff tariff = defaultTariff(*kind, settings.pricePerKwh);
                tariff.winterTimeAllYear = settings.tariff.winterTimeAllYear;
                tariff.hourlyPrices = settings.tariff.hourlyPrices;
                settings.tariff = tariff;
            }
            return std::nullopt;
        }),
    textField("tariffPrices"_L1, &zonePricesText, &readZonePrices),
    textField("tariffZones"_L1, &zoneTablesText, &readZoneTables),
    LightingField{"winterTimeAllYear"_L1, FieldKind::YesNo, 0, 0, 1, 0, 0,
                  [](const LightingSettings &settings) {
                      return static_cast<long double>(settings.tariff.winterTimeAllYear);
                  },
                  [](LightingSettings &settings, const QString &text) -> std::optional<QString> {
                      const auto entry = parseYesNo(text);
                      if (!entry.value)
                          return entry.message;
                      settings.tariff.winterTimeAllYear = *entry.value;
                      return std::nullopt;
                  }},
    textField(
        "hourlyPricesFile"_L1, [](const LightingSettings &settings) { return settings.hourlyPricesPath; },
        [](LightingSettings &settings, const QString &text) -> std::optional<QString> {
            settings.hourlyPricesPath = text;
            return std::nullopt;
        }),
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
