#include "tank_file.h"

#include "lighting_fields.h"
#include "number_text.h"
#include "plant_selection.h"
#include "tank_names.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr auto FormatMark = "fitolum-akwarium"_L1;

// Names in the file rather than positions: a file stays readable, and a
// hand edit cannot shift one choice into another.
constexpr std::array<std::pair<int, QLatin1StringView>, 4> LampTypeKeys = {{
    {CompactLamps, "compact"_L1},
    {FluorescentTubes, "tubes"_L1},
    {HqiLamps, "hqi"_L1},
    {LedLamps, "led"_L1},
}};
constexpr std::array<std::pair<int, QLatin1StringView>, 3> OptionKeys = {{
    {MostDemanding, "mostDemanding"_L1},
    {LeastDemanding, "leastDemanding"_L1},
    {Averaged, "averaged"_L1},
}};

template <std::size_t N>
QString keyOf(const std::array<std::pair<int, QLatin1StringView>, N> &keys, int value)
{
    for (const auto &[number, key] : keys)
        if (number == value)
            return key;
    return {};
}

template <std::size_t N>
std::optional<int> valueOf(const std::array<std::pair<int, QLatin1StringView>, N> &keys, const QJsonValue &text)
{
    for (const auto &[number, key] : keys)
        if (text.toString() == key)
            return number;
    return std::nullopt;
}

// A number of the file as the user would type it, so that the window's own
// parser decides whether it is one the program takes.
QString numberText(const QJsonValue &value)
{
    if (!value.isDouble())
        return {};
    return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
}

template <typename T, typename Parse>
void readNumber(const QJsonObject &object, QLatin1StringView key, T &into, Parse parse)
{
    if (const auto entry = parse(numberText(object.value(key))); entry.value)
        into = *entry.value;
}

QString text(const QJsonObject &object, QLatin1StringView key)
{
    return object.value(key).toString();
}

QJsonObject lampObject(const UserLamp &lamp)
{
    QJsonObject object{{"type"_L1, keyOf(LampTypeKeys, lamp.lampType)}};
    if (lamp.lampType == LedLamps && lamp.lumens > 0)
        object.insert("lumens"_L1, lamp.lumens);
    else
        object.insert("watts"_L1, lamp.watts);
    if (lamp.lengthCm >= 0)
        object.insert("lengthCm"_L1, lamp.lengthCm);
    if (lamp.beamAngleDeg != UserLamp{}.beamAngleDeg)
        object.insert("beamAngle"_L1, lamp.beamAngleDeg);
    for (const auto &[key, value] : lampDescriptionEntries(lamp.photons))
        object.insert(key, value);
    return object;
}

std::optional<UserLamp> lampOf(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    UserLamp lamp;
    const std::optional<int> type = valueOf(LampTypeKeys, object.value("type"_L1));
    if (!type)
        return std::nullopt;
    lamp.lampType = *type;
    if (lamp.lampType == LedLamps && object.contains("lumens"_L1)) {
        const auto lumens = parseLampLumens(numberText(object.value("lumens"_L1)));
        if (!lumens.value)
            return std::nullopt;
        lamp.lumens = *lumens.value;
    } else {
        const auto watts = parseLampWatts(numberText(object.value("watts"_L1)));
        if (!watts.value)
            return std::nullopt;
        lamp.watts = *watts.value;
    }
    if (!isUsableLamp(lamp))
        return std::nullopt;
    readNumber(object, "lengthCm"_L1, lamp.lengthCm, parseLampLength);
    readNumber(object, "beamAngle"_L1, lamp.beamAngleDeg, parseBeamAngle);
    lamp.photons = lampDescriptionOf([&object](QLatin1StringView key) -> std::optional<QString> {
        const QJsonValue entry = object.value(key);
        if (entry.isString())
            return entry.toString();
        if (entry.isDouble())
            return QString::number(entry.toDouble(), 'g', 17);
        return std::nullopt;
    });
    return lamp;
}

QJsonObject tankObject(const TankInputs &inputs)
{
    return {
        {"lengthCm"_L1, inputs.lengthText},
        {"widthCm"_L1, inputs.widthText},
        {"heightCm"_L1, inputs.heightText},
        {"clarity"_L1, inputs.clarityText},
        {"lampType"_L1, keyOf(LampTypeKeys, inputs.lampType)},
        {"lampHeightCm"_L1, inputs.lampHeightText},
        {"coverGlass"_L1, inputs.coverGlass == GlassPresent},
        {"option"_L1, keyOf(OptionKeys, inputs.luxOption)},
        {"plants"_L1, QJsonArray::fromStringList(inputs.plantLines)},
    };
}

TankInputs inputsOf(const QJsonObject &object)
{
    TankInputs inputs;
    inputs.lengthText = text(object, "lengthCm"_L1);
    inputs.widthText = text(object, "widthCm"_L1);
    inputs.heightText = text(object, "heightCm"_L1);
    inputs.clarityText = text(object, "clarity"_L1);
    inputs.lampType = valueOf(LampTypeKeys, object.value("lampType"_L1)).value_or(inputs.lampType);
    inputs.lampHeightText = text(object, "lampHeightCm"_L1);
    if (const QJsonValue glass = object.value("coverGlass"_L1); glass.isBool())
        inputs.coverGlass = glass.toBool() ? GlassPresent : NoGlass;
    inputs.luxOption = valueOf(OptionKeys, object.value("option"_L1)).value_or(inputs.luxOption);
    for (const QJsonValue &plant : object.value("plants"_L1).toArray()) {
        // No more than the selection holds; a line is never empty.
        if (plant.isString() && !plant.toString().isEmpty() && inputs.plantLines.size() < PlantSelection::SlotCount)
            inputs.plantLines.append(plant.toString());
    }
    return inputs;
}

QJsonObject lightingObject(const LightingSettings &settings)
{
    QJsonArray lamps;
    for (const UserLamp &lamp : settings.lamps)
        lamps.append(lampObject(lamp));
    // The single values by the lighting fields' table, yes and no as JSON's own.
    QJsonObject object{{"lamps"_L1, lamps}};
    for (const LightingField &field : lightingFields()) {
        const long double value = field.value(settings);
        object.insert(field.key, field.kind == FieldKind::YesNo ? QJsonValue(value != 0)
                                                                : QJsonValue(static_cast<double>(value)));
    }
    return object;
}

LightingSettings lightingOf(const QJsonObject &object)
{
    LightingSettings settings;
    // Each value through the parser of what the user types: one it refuses
    // keeps its default.
    for (const LightingField &field : lightingFields()) {
        const QJsonValue value = object.value(field.key);
        if (field.kind == FieldKind::YesNo) {
            if (value.isBool())
                field.read(settings, value.toBool() ? u"1"_s : u"0"_s);
        } else {
            field.read(settings, numberText(value));
        }
    }
    for (const QJsonValue &value : object.value("lamps"_L1).toArray()) {
        if (settings.lamps.size() >= MaxUserLamps)
            break;
        if (const std::optional<UserLamp> lamp = lampOf(value))
            settings.lamps.append(*lamp);
    }
    return settings;
}

// Places and depths in centimetres, as the keeper gives them.
QJsonObject meterObject(const TankMeter &meter)
{
    QJsonArray readings;
    for (const MeterReading &reading : meter.readings) {
        QJsonObject object{{"xCm"_L1, reading.xM * 100}, {"yCm"_L1, reading.yM * 100}, {"value"_L1, reading.value},
                           {"inWater"_L1, reading.inWater}, {"corrected"_L1, reading.corrected}};
        if (reading.depthM >= 0)
            object.insert("depthCm"_L1, reading.depthM * 100);
        readings.append(object);
    }
    return {{"readings"_L1, readings},
            {"immersionFactor"_L1, meter.immersionFactor},
            {"fitFluxScale"_L1, meter.fitFluxScale}};
}

// A reading that cannot be read is left out; a damaged factor keeps its default.
TankMeter meterOf(const QJsonObject &object)
{
    TankMeter meter;
    const auto number = [](const QJsonValue &value, double minimum, double maximum) -> std::optional<double> {
        if (!value.isDouble() || !std::isfinite(value.toDouble()) || value.toDouble() < minimum
            || value.toDouble() > maximum)
            return std::nullopt;
        return value.toDouble();
    };
    if (const auto factor = number(object.value("immersionFactor"_L1), MinImmersionFactor, MaxImmersionFactor))
        meter.immersionFactor = *factor;
    meter.fitFluxScale = object.value("fitFluxScale"_L1).toBool(false);
    for (const QJsonValue &value : object.value("readings"_L1).toArray()) {
        if (meter.readings.size() >= static_cast<std::size_t>(MaxMeterReadings))
            break;
        const QJsonObject reading = value.toObject();
        const auto x = number(reading.value("xCm"_L1), 0, MaxLampLengthCm * 10);
        const auto y = number(reading.value("yCm"_L1), 0, MaxLampLengthCm * 10);
        const auto measured = number(reading.value("value"_L1), 0, MaxMeterValue);
        if (!x || !y || !measured)
            continue;
        MeterReading kept;
        kept.xM = *x / 100;
        kept.yM = *y / 100;
        kept.value = *measured;
        if (const auto depth = number(reading.value("depthCm"_L1), 0, MaxLampLengthCm * 10))
            kept.depthM = *depth / 100;
        kept.inWater = reading.value("inWater"_L1).toBool(true);
        kept.corrected = reading.value("corrected"_L1).toBool(false);
        meter.readings.push_back(kept);
    }
    return meter;
}

} // namespace

QByteArray tankFileBytes(const KeeperTank &tank)
{
    QJsonObject root{
        {"format"_L1, FormatMark},
        {"version"_L1, TankFileVersion},
        {"name"_L1, tank.name},
        {"saved"_L1, tank.saved.toUTC().toString(Qt::ISODate)},
        {"tank"_L1, tankObject(tank.inputs)},
        {"lighting"_L1, lightingObject(tank.lighting)},
    };
    // A tank never measured is written as before.
    if (tank.meter != TankMeter{})
        root.insert("meter"_L1, meterObject(tank.meter));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

TankFileContent readTankFile(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return {TankFileRead::Damaged, {}};
    const QJsonObject root = document.object();
    if (!document.isObject() || root.value("format"_L1).toString() != FormatMark)
        return {TankFileRead::Foreign, {}};
    KeeperTank tank;
    tank.name = tidyTankName(text(root, "name"_L1));
    if (tank.name.isEmpty())
        return {TankFileRead::Damaged, {}};
    tank.saved = QDateTime::fromString(text(root, "saved"_L1), Qt::ISODate);
    tank.inputs = inputsOf(root.value("tank"_L1).toObject());
    tank.lighting = lightingOf(root.value("lighting"_L1).toObject());
    tank.meter = meterOf(root.value("meter"_L1).toObject());
    return {TankFileRead::Read, tank};
}
