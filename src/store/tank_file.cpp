/*
 * Converts a keeper's tank to and from a JSON document. tankFileBytes builds one object holding a
 * format mark, a version, the name, the save time in UTC and the tank, lighting and optional meter
 * parts. readTankFile checks the mark and the name, then reads each part back. Numbers pass
 * through numberText into the same parsers that check what the user types, so the file cannot hold
 * a value the windows would refuse. A refused value keeps its default and is named in a Refusals
 * list that is returned with the tank. Choices are stored by name through the key tables, and
 * tankFileRenamed changes only the name of a file that readTankFile opens.
 */
#include "tank_file.h"

#include "lighting_fields.h"
#include "number_text.h"
#include "plant_selection.h"
#include "tank_names.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// readTankFile requires this value under "format": valid JSON without it is reported as Foreign,
// not Damaged.
constexpr auto FormatMark = "fitolum-akwarium"_L1;

// Names in the file rather than positions: a file stays readable, and a
// hand edit cannot shift one choice into another.
constexpr std::array<std::pair<LampType, QLatin1StringView>, 4> LampTypeKeys = {{
    {CompactLamps, "compact"_L1},
    {FluorescentTubes, "tubes"_L1},
    {HqiLamps, "hqi"_L1},
    {LedLamps, "led"_L1},
}};
// The lux choice is stored by name in the same way; a name not in the table keeps the default, and
// readChoice names the refusal.
constexpr std::array<std::pair<LuxOption, QLatin1StringView>, 3> OptionKeys = {{
    {LuxOption::MostDemanding, "mostDemanding"_L1},
    {LuxOption::LeastDemanding, "leastDemanding"_L1},
    {LuxOption::Averaged, "averaged"_L1},
}};

// Scans the few rows of the table; a value with no row gives an empty string, which valueOf never
// matches back, because no key is empty.
template <typename Value, std::size_t N>
QString keyOf(const std::array<std::pair<Value, QLatin1StringView>, N> &keys, Value value)
{
    for (const auto &[number, key] : keys)
        if (number == value)
            return key;
    return {};
}

// A JSON value that is not a string converts to an empty string and so matches no key.
template <typename Value, std::size_t N>
std::optional<Value> valueOf(const std::array<std::pair<Value, QLatin1StringView>, N> &keys, const QJsonValue &text)
{
    for (const auto &[number, key] : keys)
        if (text.toString() == key)
            return number;
    return std::nullopt;
}

// A number of the file as the user would type it, so that the window's own
// parser decides whether it is one the program takes: plain decimals, never
// an exponent the user could not type (100000 lm must not read as "1e+05").
QString numberText(const QJsonValue &value)
{
    // Only JSON numbers become text; a string, a bool or a missing value gives empty text, and the
    // parser decides what to do with that.
    if (!value.isDouble())
        return {};
    // The 'f' format at the shortest precision writes 1e5 as 100000 and 0.35 as 0.35, never with
    // an exponent.
    return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
}

// Whole numbers are written as whole numbers, the way a person reads and
// types them; others in the shortest form that reads back the same.
QJsonValue fileNumber(double value)
{
    // Every whole double below 2^53 is exact, so the cast to qint64 loses nothing. For example,
    // 24.0 is written as 24, while 24.5 and infinite values stay doubles.
    constexpr double ExactWholeLimit = 9007199254740992.0; // 2^53
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < ExactWholeLimit)
        return static_cast<qint64>(value);
    return value;
}

// A value as the file holds it, short enough to name in a box.
QString shownValue(const QJsonValue &value)
{
    // Undefined leaves the text empty. Anything longer than 24 characters keeps its first 23 plus
    // an ellipsis, so it is still 24 long.
    constexpr qsizetype Longest = 24;
    QString shown;
    switch (value.type()) {
    case QJsonValue::String: shown = value.toString(); break;
    case QJsonValue::Double: shown = QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest); break;
    case QJsonValue::Bool: shown = value.toBool() ? u"true"_s : u"false"_s; break;
    case QJsonValue::Null: shown = u"null"_s; break;
    case QJsonValue::Array: shown = u"[…]"_s; break;
    case QJsonValue::Object: shown = u"{…}"_s; break;
    case QJsonValue::Undefined: break;
    }
    if (shown.size() > Longest)
        shown = shown.left(Longest - 1) + u'…';
    return shown;
}

// What the reader did not take, by the field's name as the windows show it.
class Refusals {
public:
    // The entry is the field's name followed by the value as the file holds it, in Polish quotes,
    // for example cena energii „abc”.
    void add(const QString &field, const QJsonValue &value)
    {
        m_names.append(QCoreApplication::translate("TankFile", "%1 „%2”").arg(field, shownValue(value)));
    }
    void addText(const QString &text) { m_names.append(text); }
    QStringList names() const { return m_names; }

private:
    QStringList m_names;
};

// An absent key keeps the default without a word. A present value for which the parser gives
// nothing is named, and that includes a JSON string, because numberText turns a string into empty
// text.
template <typename T, typename Parse>
void readNumber(const QJsonObject &object, QLatin1StringView key, T &into, Parse parse, const QString &field,
                Refusals &refusals)
{
    if (!object.contains(key))
        return;
    if (const auto entry = parse(numberText(object.value(key))); entry.value)
        into = *entry.value;
    else
        refusals.add(field, object.value(key));
}

// A lighting value's name as the windows show it, for the opening box.
QString fieldName(QLatin1StringView key)
{
    if (key == "pricePerKwh"_L1)
        return QCoreApplication::translate("TankFile", "cena energii");
    if (key == "hoursPerDay"_L1)
        return QCoreApplication::translate("TankFile", "godziny świecenia");
    if (key == "ledEfficacy"_L1)
        return QCoreApplication::translate("TankFile", "skuteczność świetlna LED");
    if (key == "dimmerPercent"_L1)
        return QCoreApplication::translate("TankFile", "ściemniacz");
    if (key == "wallPercent"_L1)
        return QCoreApplication::translate("TankFile", "szyby boczne");
    if (key == "co2"_L1)
        return QCoreApplication::translate("TankFile", "CO₂");
    if (key == "scheduleOn"_L1 || key == "schedule"_L1)
        return QCoreApplication::translate("TankFile", "harmonogram");
    if (key == "tariff"_L1 || key == "tariffPrices"_L1 || key == "tariffZones"_L1 || key == "winterTimeAllYear"_L1)
        return QCoreApplication::translate("TankFile", "taryfa");
    if (key == "hourlyPricesFile"_L1)
        return QCoreApplication::translate("TankFile", "plik cen godzinowych");
    // Any other key of the lighting table is shown as the key itself.
    return key;
}

// A missing value, or one that is not a string, gives an empty string.
QString text(const QJsonObject &object, QLatin1StringView key)
{
    return object.value(key).toString();
}

// A size as the main window takes it: typed digits (or nothing) that the
// calculation converts, that is up to 2147483647.
QString sizeText(const QJsonObject &object, QLatin1StringView key, const QString &field, Refusals &refusals)
{
    // An absent size is empty text, and it is not named.
    if (!object.contains(key))
        return {};
    const QJsonValue value = object.value(key);
    const QString typed = value.toString();
    // Only a JSON string made of ASCII digits counts; a JSON number such as 60 is refused, because
    // value.isString() is false.
    bool digits = value.isString();
    for (const QChar c : typed)
        digits = digits && c >= u'0' && c <= u'9';
    // Empty text is in range at once and is kept. Otherwise toULongLong must succeed and the
    // number must fit int32: "2147483648" parses but is refused, and a digit run too long for 64
    // bits fails the parse.
    bool inRange = typed.isEmpty();
    if (digits && !inRange) {
        const qulonglong number = typed.toULongLong(&inRange);
        inRange = inRange && number <= qulonglong(std::numeric_limits<std::int32_t>::max());
    }
    if (digits && inRange)
        return typed;
    refusals.add(field, value);
    return {};
}

QJsonObject lampObject(const UserLamp &lamp)
{
    // An LED lamp with lumens is written by lumens and every other lamp by watts, the same choice
    // lampOf reads by. The length is written only when it is not negative, and the angle only when
    // it differs from a default UserLamp's.
    QJsonObject object{{"type"_L1, keyOf(LampTypeKeys, lamp.lampType)}};
    if (lamp.lampType == LedLamps && lamp.lumens > 0)
        object.insert("lumens"_L1, fileNumber(lamp.lumens));
    else
        object.insert("watts"_L1, fileNumber(lamp.watts));
    if (lamp.lengthCm >= 0)
        object.insert("lengthCm"_L1, fileNumber(lamp.lengthCm));
    if (lamp.beamAngleDeg != UserLamp{}.beamAngleDeg)
        object.insert("beamAngle"_L1, fileNumber(lamp.beamAngleDeg));
    for (const auto &[key, value] : lampDescriptionEntries(lamp.photons))
        object.insert(key, value);
    return object;
}

std::optional<UserLamp> lampOf(const QJsonValue &value, int number, Refusals &refusals)
{
    // An entry that is not an object converts to an empty object; it then has no type and is
    // dropped.
    const QJsonObject object = value.toObject();
    UserLamp lamp;
    const std::optional<LampType> type = valueOf(LampTypeKeys, object.value("type"_L1));
    if (!type)
        return std::nullopt;
    lamp.lampType = *type;
    // An LED lamp without lumens falls back to watts, as lampObject writes it.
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
    // Only a lamp's type and power can drop it. A refused length or angle below keeps its default
    // and is named with the lamp's 1-based number.
    if (!isUsableLamp(lamp))
        return std::nullopt;
    readNumber(object, "lengthCm"_L1, lamp.lengthCm, parseLampLength,
               QCoreApplication::translate("TankFile", "długość lampy %1").arg(number), refusals);
    readNumber(object, "beamAngle"_L1, lamp.beamAngleDeg, parseBeamAngle,
               QCoreApplication::translate("TankFile", "kąt świecenia lampy %1").arg(number), refusals);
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
        {"coverGlass"_L1, inputs.coverGlass == CoverGlass::GlassPresent},
        {"option"_L1, keyOf(OptionKeys, inputs.luxOption)},
        {"plants"_L1, QJsonArray::fromStringList(inputs.plantLines)},
    };
}

template <typename Value, std::size_t N>
void readChoice(const QJsonObject &object, QLatin1StringView key,
                const std::array<std::pair<Value, QLatin1StringView>, N> &keys, Value &into, const QString &field,
                Refusals &refusals)
{
    // An absent key keeps the default and is not named.
    if (!object.contains(key))
        return;
    if (const std::optional<Value> value = valueOf(keys, object.value(key)))
        into = *value;
    else
        refusals.add(field, object.value(key));
}

TankInputs inputsOf(const QJsonObject &object, Refusals &refusals)
{
    TankInputs inputs;
    // A refused size becomes empty text rather than a default, and it is named.
    inputs.lengthText = sizeText(object, "lengthCm"_L1, QCoreApplication::translate("TankFile", "długość akwarium"), refusals);
    inputs.widthText = sizeText(object, "widthCm"_L1, QCoreApplication::translate("TankFile", "szerokość akwarium"), refusals);
    inputs.heightText = sizeText(object, "heightCm"_L1, QCoreApplication::translate("TankFile", "wysokość akwarium"), refusals);
    // The clarity is taken as any string, without a check; a value that is not a string becomes
    // empty text and is not named.
    inputs.clarityText = text(object, "clarity"_L1);
    readChoice(object, "lampType"_L1, LampTypeKeys, inputs.lampType,
               QCoreApplication::translate("TankFile", "rodzaj oświetlenia"), refusals);
    inputs.lampHeightText = sizeText(object, "lampHeightCm"_L1,
                                     QCoreApplication::translate("TankFile", "wysokość światła nad akwarium"), refusals);
    // true or false sets the glass. Any other value that is present keeps GlassPresent and is
    // named; an absent key is silent.
    if (const QJsonValue glass = object.value("coverGlass"_L1); glass.isBool())
        inputs.coverGlass = glass.toBool() ? CoverGlass::GlassPresent : CoverGlass::NoGlass;
    else if (object.contains("coverGlass"_L1))
        refusals.add(QCoreApplication::translate("TankFile", "szyby nakrywowe"), glass);
    readChoice(object, "option"_L1, OptionKeys, inputs.luxOption, QCoreApplication::translate("TankFile", "opcja"),
               refusals);
    const QJsonArray plants = object.value("plants"_L1).toArray();
    // Entries that are not strings, and empty lines, are skipped silently; only the first
    // SlotCount lines that are kept count.
    for (const QJsonValue &plant : plants) {
        // No more than the selection holds; a line is never empty.
        if (plant.isString() && !plant.toString().isEmpty() && inputs.plantLines.size() < PlantSelection::SlotCount)
            inputs.plantLines.append(plant.toString());
    }
    // The count counts every entry of the array, skipped ones included. With a SlotCount of 10,
    // twelve entries would name 2.
    if (plants.size() > PlantSelection::SlotCount)
        refusals.addText(QCoreApplication::translate("TankFile", "rośliny ponad %1 pierwszych (%2)")
                             .arg(PlantSelection::SlotCount)
                             .arg(plants.size() - PlantSelection::SlotCount));
    return inputs;
}

QJsonObject lightingObject(const LightingSettings &settings)
{
    QJsonArray lamps;
    for (const UserLamp &lamp : settings.lamps)
        lamps.append(lampObject(lamp));
    // The single values by the lighting fields' table, yes and no as JSON's
    // own, whole numbers written whole.
    QJsonObject object{{"lamps"_L1, lamps}};
    for (const LightingField &field : lightingFields()) {
        // Text fields write their stored text, and yes/no fields write a JSON bool that is true
        // for any nonzero value. All others are written as numbers through fileNumber, so 12 hours
        // is written as 12.
        const long double value = field.value(settings);
        if (field.kind == FieldKind::Text)
            object.insert(field.key, field.storedText(settings));
        else
            object.insert(field.key, field.kind == FieldKind::YesNo ? QJsonValue(value != 0)
                                                                    : fileNumber(static_cast<double>(value)));
    }
    return object;
}

LightingSettings lightingOf(const QJsonObject &object, Refusals &refusals)
{
    LightingSettings settings;
    // Each value through the parser of what the user types: one it refuses
    // keeps its default and is named.
    for (const LightingField &field : lightingFields()) {
        if (!object.contains(field.key))
            continue;
        const QJsonValue value = object.value(field.key);
        bool taken = false;
        // A field counts as taken when read returns false. A value of the wrong JSON type is
        // refused without calling read, and a yes/no value goes to read as the text "1" or "0".
        if (field.kind == FieldKind::Text)
            taken = value.isString() && !field.read(settings, value.toString());
        else if (field.kind == FieldKind::YesNo)
            taken = value.isBool() && !field.read(settings, value.toBool() ? u"1"_s : u"0"_s);
        else
            taken = !field.read(settings, numberText(value));
        if (!taken)
            refusals.add(fieldName(field.key), value);
    }
    const QJsonArray lamps = object.value("lamps"_L1).toArray();
    for (int i = 0; i < lamps.size(); ++i) {
        // Lamps past MaxUserLamps stop the loop, and the count named is every entry left: with a
        // limit of 12, fifteen entries stop at i = 12 and name 3.
        if (settings.lamps.size() >= MaxUserLamps) {
            refusals.addText(QCoreApplication::translate("TankFile", "lampy ponad %1 pierwszych (%2)")
                                 .arg(MaxUserLamps)
                                 .arg(lamps.size() - i));
            break;
        }
        // A lamp whose type or power is refused is dropped and named as a whole; i + 1 numbers
        // lamps from 1.
        if (const std::optional<UserLamp> lamp = lampOf(lamps.at(i), i + 1, refusals))
            settings.lamps.append(*lamp);
        else
            refusals.addText(QCoreApplication::translate("TankFile", "lampa %1").arg(i + 1));
    }
    return settings;
}

// Places and depths in centimetres, as the keeper gives them.
QJsonObject meterObject(const TankMeter &meter)
{
    QJsonArray readings;
    for (const MeterReading &reading : meter.readings) {
        // Metres are written as centimetres, for example 0.4 m as 40. A depth is written only when
        // it is not negative, so a reading without one reads back with its default depth.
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
    // Gives a value only for a finite JSON number inside [minimum, maximum]; strings and values
    // out of range give nothing.
    const auto number = [](const QJsonValue &value, double minimum, double maximum) -> std::optional<double> {
        if (!value.isDouble() || !std::isfinite(value.toDouble()) || value.toDouble() < minimum
            || value.toDouble() > maximum)
            return std::nullopt;
        return value.toDouble();
    };
    if (const auto factor = number(object.value("immersionFactor"_L1), MinImmersionFactor, MaxImmersionFactor))
        meter.immersionFactor = *factor;
    // A missing fitFluxScale, or one that is not a bool, reads as false.
    meter.fitFluxScale = object.value("fitFluxScale"_L1).toBool(false);
    for (const QJsonValue &value : object.value("readings"_L1).toArray()) {
        // Readings past MaxMeterReadings are dropped without being named, unlike lamps and plants.
        if (meter.readings.size() >= static_cast<std::size_t>(MaxMeterReadings))
            break;
        const QJsonObject reading = value.toObject();
        // Places and depth are bounded by ten times MaxLampLengthCm. A reading with no valid place
        // or value is skipped, while a bad depth only keeps its default.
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
        // inWater reads as true and corrected as false when the key is absent or not a bool.
        kept.inWater = reading.value("inWater"_L1).toBool(true);
        kept.corrected = reading.value("corrected"_L1).toBool(false);
        meter.readings.push_back(kept);
    }
    return meter;
}

} // namespace

QByteArray tankFileBytes(const KeeperTank &tank)
{
    // The save time is written in UTC in ISO form, the form readTankFile parses back.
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
    // Bytes that do not parse are Damaged; valid JSON that is not an object, or that lacks the
    // mark, is Foreign.
    if (error.error != QJsonParseError::NoError)
        return {TankFileRead::Damaged, {}, {}};
    const QJsonObject root = document.object();
    if (!document.isObject() || root.value("format"_L1).toString() != FormatMark)
        return {TankFileRead::Foreign, {}, {}};
    KeeperTank tank;
    // The name is tidied first, and a name that tidies to nothing makes the whole file Damaged.
    tank.name = tidyTankName(text(root, "name"_L1));
    if (tank.name.isEmpty())
        return {TankFileRead::Damaged, {}, {}};
    tank.saved = QDateTime::fromString(text(root, "saved"_L1), Qt::ISODate);
    Refusals refusals;
    tank.inputs = inputsOf(root.value("tank"_L1).toObject(), refusals);
    tank.lighting = lightingOf(root.value("lighting"_L1).toObject(), refusals);
    // A file without "meter" gives an empty object, so the meter has no readings and keeps its
    // default factor, matching what the writer leaves out.
    tank.meter = meterOf(root.value("meter"_L1).toObject());
    return {TankFileRead::Read, tank, refusals.names()};
}

QByteArray tankFileRenamed(const QByteArray &bytes, const QString &newName)
{
    // Refusals do not stop the rename; only a file that readTankFile does not report as Read gives
    // empty bytes.
    if (readTankFile(bytes).state != TankFileRead::Read)
        return {};
    // The name is set in the parsed object itself, so every other key stays in the file, unknown
    // ones included.
    QJsonObject root = QJsonDocument::fromJson(bytes).object();
    root.insert("name"_L1, tidyTankName(newName));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}
