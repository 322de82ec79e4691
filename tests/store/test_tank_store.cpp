// The keeper's tanks on disk: what a file holds comes back whole, a damaged
// or foreign file is named and never written over, and every change is whole
// or nothing.

#include "light_schedule.h"
#include "number_text.h"
#include "safe_file.h"
#include "tariff.h"
#include "tank_file.h"
#include "tank_store.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimeZone>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <sys/stat.h>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Builds the one tank most tests compare against. It sets dimensions as text, two lamps of
// different types, a preset schedule that is switched on, and a G12 tariff changed from its
// defaults. Only the name varies between callers, so any field the file drops or resets shows as a
// difference from this tank.
KeeperTank sampleTank(const QString &name)
{
    KeeperTank tank;
    tank.name = name;
    // The saved time is in whole seconds and UTC because fileKeepsEverything compares it for
    // equality after a round trip through the file's text.
    tank.saved = QDateTime(QDate(2026, 12, 17), QTime(14, 2, 11), Qt::UTC);
    tank.inputs.lengthText = u"100"_s;
    tank.inputs.widthText = u"40"_s;
    tank.inputs.heightText = u"50"_s;
    tank.inputs.clarityText = u"Krystalicznie czysta"_s;
    tank.inputs.lampType = LedLamps;
    tank.inputs.lampHeightText = u"15"_s;
    tank.inputs.coverGlass = CoverGlass::NoGlass;
    tank.inputs.luxOption = LuxOption::Averaged;
    // A line with a byte no Polish letter uses, as the plant list decodes it.
    tank.inputs.plantLines = {u"Anubias nana \u0081 \"x\"                500"_s, u"Żabienica        2000"_s};
    tank.lighting.pricePerKwh = 1.1L;
    tank.lighting.hoursPerDay = 10;
    tank.lighting.ledEfficacy = 150.25;
    tank.lighting.dimmerPercent = 70;
    tank.lighting.wallPercent = 60;
    tank.lighting.co2 = true;
    // The LED is given by lumens and length and the tube by watts and beam angle. Between them,
    // both kinds of lamp field pass through the file, and numbersComeBackAsEntered relies on this
    // split.
    UserLamp led;
    led.lampType = LedLamps;
    led.lumens = 2400;
    led.lengthCm = 90;
    UserLamp tube;
    tube.lampType = FluorescentTubes;
    tube.watts = 24.5;
    tube.beamAngleDeg = 100;
    tank.lighting.lamps = {led, tube};
    tank.lighting.scheduleOn = true;
    // A preset day with scheduleOn true, so the schedule keys are written. olderFilesOpenAsTheyDid
    // checks that these keys are present.
    tank.lighting.schedule = presetSchedule(SchedulePreset::Siesta, DayShape{9 * 60, 8, 30, 2, 5, 2});
    tank.lighting.tariff = defaultTariff(TariffKind::G12);
    // The prices and one free-summer entry differ from defaultTariff(G12). This lets
    // badValuesCostOnlyThemselves tell a value read back from one reset to the G12 defaults.
    tank.lighting.tariff.prices = {1.05L, 0.62L, 0};
    tank.lighting.tariff.freeSummer[12] = 0;
    // Set to true because a bad value for this key is expected to read back as false, so its loss
    // is visible.
    tank.lighting.tariff.winterTimeAllYear = true;
    return tank;
}

// Writes the bytes as they are and truncates any existing file. A failed open fails the test but
// returns only from this helper, so the caller goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// An unreadable or missing file gives an empty array, so comparing it with the expected bytes
// fails rather than aborting.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hand-edits one value. It parses the file as an object, sets key inside the named section,
// creating the section if it is absent, and writes the object back. For example, withTank(base,
// "lighting", "hoursPerDay", 25) gives the same tank with lighting.hoursPerDay set to 25. Key
// order in the output follows QJsonObject, not the input.
QByteArray withTank(const QByteArray &base, const char *section, const char *key, const QJsonValue &value)
{
    QJsonObject root = QJsonDocument::fromJson(base).object();
    QJsonObject part = root.value(QLatin1StringView(section)).toObject();
    part.insert(QLatin1StringView(key), value);
    root.insert(QLatin1StringView(section), part);
    return QJsonDocument(root).toJson();
}

} // namespace

// Needed so LampDescription can be a column of damagedDescriptionsCostOnlyThemselves_data.
Q_DECLARE_METATYPE(LampDescription)

class TestTankStore : public QObject {
    Q_OBJECT
private slots:
    void fileKeepsEverything();
    // Each *_data slot adds rows, and Qt Test runs the slot of the same name once per row, with
    // QFETCH reading that row's columns.
    void fileReading_data();
    void fileReading();
    void badValuesCostOnlyThemselves();
    void oddValuesAreRefusedAndNamed_data();
    void oddValuesAreRefusedAndNamed();
    void numbersComeBackAsEntered_data();
    void numbersComeBackAsEntered();
    void olderFilesOpenAsTheyDid();
    void lampsInPhotonsAndReadingsComeBack();
    void damagedDescriptionsCostOnlyThemselves_data();
    void damagedDescriptionsCostOnlyThemselves();
    void savedTanksListByName();
    void damagedAndForeignFilesAreListedAndKept();
    void notARegularFile();
    void renameAndRemove();
    void renameKeepsAHandEditedFile();
    void lastUsed();
    void changesWaitForAnotherCopy();
    void changesActOnTheTankAskedAbout();
    void oneNewNameSavedOnce();
    void failedWriteLeavesNothing();
    void staleTemporariesGoAtTheNextChange();
    void anotherCopysChangesAreSeen();
};

void TestTankStore::fileKeepsEverything()
{
    const KeeperTank tank = sampleTank(u"Salon – 120 l"_s);
    // A full round trip through bytes. Each part is compared on its own so a failure names the
    // part that changed.
    const TankFileContent back = readTankFile(tankFileBytes(tank));
    QCOMPARE(back.state, TankFileRead::Read);
    QCOMPARE(back.tank.inputs, tank.inputs);
    QCOMPARE(back.tank.lighting, tank.lighting);
    QCOMPARE(back.tank.name, tank.name);
    QCOMPARE(back.tank.saved, tank.saved);
    // Readable by a person: the choices by their names.
    const QByteArray bytes = tankFileBytes(tank);
    // The file names its choices as words rather than enum numbers. It also carries the format
    // marker that fileReading's rows depend on: JSON without it reads as Foreign.
    QVERIFY(bytes.contains("\"lampType\": \"led\""));
    QVERIFY(bytes.contains("\"option\": \"averaged\""));
    QVERIFY(bytes.contains("\"format\": \"fitolum-akwarium\""));
}

void TestTankStore::fileReading_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TankFileRead>("state");
    // An empty file, a truncated one and binary bytes are all Damaged: they are not JSON at all.
    QTest::newRow("empty") << QByteArray() << TankFileRead::Damaged;
    // Cutting at 200 bytes ends the text mid-document, so it no longer parses as JSON.
    QTest::newRow("cut short") << tankFileBytes(sampleTank(u"A"_s)).left(200) << TankFileRead::Damaged;
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe{", 4) << TankFileRead::Damaged;
    // Valid JSON that lacks the format marker, whether an object or an array, belongs to another
    // program and is Foreign rather than Damaged.
    QTest::newRow("another program's JSON") << QByteArray(R"({"name": "A", "tank": {}})") << TankFileRead::Foreign;
    QTest::newRow("an array") << QByteArray("[1, 2]") << TankFileRead::Foreign;
    // The format marker claims the file as a tank, so a missing name makes it Damaged instead of
    // Foreign.
    QTest::newRow("no name") << QByteArray(R"({"format": "fitolum-akwarium", "version": 1})") << TankFileRead::Damaged;
    // A name made only of blanks counts as no name.
    QTest::newRow("blank name") << QByteArray(R"({"format": "fitolum-akwarium", "name": " \t"})")
                                << TankFileRead::Damaged;
    // A higher version number and an unknown key still read, so a file from a later release opens.
    QTest::newRow("a later version") << QByteArray(R"({"format": "fitolum-akwarium", "version": 7, "name": "A",
                                                     "colour": "green"})")
                                     << TankFileRead::Read;
}

void TestTankStore::fileReading()
{
    QFETCH(QByteArray, bytes);
    QFETCH(TankFileRead, state);
    QCOMPARE(readTankFile(bytes).state, state);
}

void TestTankStore::badValuesCostOnlyThemselves()
{
    // One valid file is the base. Each case then spoils exactly one key in it.
    const QByteArray base = tankFileBytes(sampleTank(u"A"_s));
    const KeeperTank defaults;
    struct Case {
        const char *section;
        const char *key;
        QJsonValue value;
    };
    // The bad values include out-of-range numbers, the wrong JSON type, a comma decimal given as
    // text, unknown enum names and a schedule whose times run backwards.
    const Case cases[] = {
        {"lighting", "pricePerKwh", -1},    {"lighting", "pricePerKwh", u"1,1"_s}, {"lighting", "hoursPerDay", 25},
        {"lighting", "ledEfficacy", 1e300}, {"lighting", "dimmerPercent", 0},      {"lighting", "wallPercent", 101},
        {"lighting", "co2", u"tak"_s},      {"tank", "lampType", u"neon"_s},       {"tank", "option", 2},
        {"tank", "coverGlass", u"nie"_s},   {"lighting", "schedule", u"07:00 0;06:00 100"_s},
        {"lighting", "scheduleOn", 1},      {"lighting", "tariffPrices", u"1,05"_s},
        {"lighting", "tariffZones", 7},     {"lighting", "tariff", u"G99"_s},
        {"lighting", "winterTimeAllYear", u"tak"_s},
    };
    // For each case the file must still read, and only the spoiled field may differ from
    // sampleTank.
    for (const Case &c : cases) {
        const TankFileContent read = readTankFile(withTank(base, c.section, c.key, c.value));
        QCOMPARE(read.state, TankFileRead::Read);
        KeeperTank expected = sampleTank(u"A"_s);
        const QByteArrayView key(c.key);
        if (key == "pricePerKwh") expected.lighting.pricePerKwh = defaults.lighting.pricePerKwh;
        if (key == "hoursPerDay") expected.lighting.hoursPerDay = defaults.lighting.hoursPerDay;
        if (key == "ledEfficacy") expected.lighting.ledEfficacy = defaults.lighting.ledEfficacy;
        if (key == "dimmerPercent") expected.lighting.dimmerPercent = defaults.lighting.dimmerPercent;
        if (key == "wallPercent") expected.lighting.wallPercent = defaults.lighting.wallPercent;
        if (key == "co2") expected.lighting.co2 = defaults.lighting.co2;
        if (key == "lampType") expected.inputs.lampType = defaults.inputs.lampType;
        if (key == "option") expected.inputs.luxOption = defaults.inputs.luxOption;
        if (key == "coverGlass") expected.inputs.coverGlass = defaults.inputs.coverGlass;
        if (key == "schedule") expected.lighting.schedule = defaults.lighting.schedule;
        if (key == "scheduleOn") expected.lighting.scheduleOn = defaults.lighting.scheduleOn;
        // A bad price list falls back to the G12 defaults, not to Tariff{}, because the kind is
        // still G12.
        if (key == "tariffPrices") expected.lighting.tariff.prices = defaultTariff(TariffKind::G12).prices;
        // Bad zones restore only G12's freeSummer, and the edited prices are kept.
        if (key == "tariffZones") {
            const Tariff common = defaultTariff(TariffKind::G12);
            expected.lighting.tariff.freeSummer = common.freeSummer;
        }
        if (key == "winterTimeAllYear") expected.lighting.tariff.winterTimeAllYear = false;
        // An unknown kind costs the tariff: its prices and hours mean nothing without it.
        if (key == "tariff") {
            // An unknown kind resets the whole tariff, but winterTimeAllYear is still read from
            // its own key, so it stays true.
            expected.lighting.tariff = Tariff{};
            expected.lighting.tariff.winterTimeAllYear = true;
        }
        // The failure message names the key of the case that broke.
        QVERIFY2(read.tank.inputs == expected.inputs && read.tank.lighting == expected.lighting, c.key);
    }
    // A lamp that cannot be read is left out; a bad length costs the default.
    QJsonObject root = QJsonDocument::fromJson(base).object();
    QJsonObject lighting = root.value("lighting"_L1).toObject();
    // Four entries: a negative lumens value, an unknown type, a tube with an unreadable length,
    // and a value that is not an object.
    lighting.insert("lamps"_L1, QJsonDocument::fromJson(R"([{"type": "led", "lumens": -5}, {"type": "x", "watts": 20},
        {"type": "tubes", "watts": 30, "lengthCm": 9999}, "lamp"])").array());
    root.insert("lighting"_L1, lighting);
    const TankFileContent lamps = readTankFile(QJsonDocument(root).toJson());
    // Only the tube survives. A bad length costs its default length, while a bad lumens value,
    // type or shape costs the whole lamp.
    QCOMPARE(lamps.tank.lighting.lamps.size(), 1);
    QCOMPARE(lamps.tank.lighting.lamps.front().watts, 30.0);
    QCOMPARE(lamps.tank.lighting.lamps.front().lengthCm, UserLamp{}.lengthCm);
    // Each named, by its place in the file.
    QCOMPARE(lamps.refused,
             (QStringList{u"lampa 1"_s, u"lampa 2"_s, u"długość lampy 3 „9999”"_s, u"lampa 4"_s}));
    // Beyond what the windows hold: named, not silently lost.
    QJsonArray many;
    // 53 lamps: the first MaxUserLamps are kept, and one refused entry counts the 3 beyond them.
    for (int i = 0; i < 53; ++i)
        many.append(QJsonObject{{"type"_L1, u"tubes"_s}, {"watts"_L1, 10}});
    lighting.insert("lamps"_L1, many);
    root.insert("lighting"_L1, lighting);
    const TankFileContent manyLamps = readTankFile(QJsonDocument(root).toJson());
    QCOMPARE(manyLamps.tank.lighting.lamps.size(), MaxUserLamps);
    QCOMPARE(manyLamps.refused, QStringList{u"lampy ponad 50 pierwszych (3)"_s});
}

// Each row spoils one value in one section and gives the single refusal text expected, in the
// file's own wording with the value quoted.
void TestTankStore::oddValuesAreRefusedAndNamed_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    // Rows with an empty refused text expect the field to hold the value's text exactly as
    // written.
    QTest::addColumn<QString>("refused"); // empty: the value is taken as it is
    const auto row = [](const char *tag, const char *section, const char *key, const QJsonValue &value,
                        const QString &refused) {
        QTest::newRow(tag) << QString::fromLatin1(section) << QString::fromLatin1(key) << value << refused;
    };
    row("NaN length", "tank", "lengthCm", u"NaN"_s, u"długość akwarium „NaN”"_s);
    row("-inf width", "tank", "widthCm", u"-inf"_s, u"szerokość akwarium „-inf”"_s);
    row("1e9 height", "tank", "heightCm", u"1e9"_s, u"wysokość akwarium „1e9”"_s);
    // A JSON number where the file keeps text is refused. It is named by its number text, so 1e9
    // appears as "1e+09".
    row("a number, not text", "tank", "heightCm", 1e9, u"wysokość akwarium „1e+09”"_s);
    // 2147483648 is one past the largest 32-bit int and is refused, while 2147483647 at "largest
    // whole" is taken.
    row("past 32 bits", "tank", "lengthCm", u"2147483648"_s, u"długość akwarium „2147483648”"_s);
    row("many digits", "tank", "lengthCm", u"99999999999999999999999"_s,
        u"długość akwarium „99999999999999999999999”"_s);
    // A sign or a leading blank is refused, but leading zeros are taken and kept as written
    // ("0040").
    row("a sign", "tank", "lengthCm", u"+5"_s, u"długość akwarium „+5”"_s);
    row("a blank", "tank", "lengthCm", u" 5"_s, u"długość akwarium „ 5”"_s);
    // The lamp height must be whole, so the comma decimal "12,5" is refused.
    row("decimal lamp height", "tank", "lampHeightCm", u"12,5"_s, u"wysokość światła nad akwarium „12,5”"_s);
    row("largest whole", "tank", "lengthCm", u"2147483647"_s, QString());
    row("leading zeros", "tank", "widthCm", u"0040"_s, QString());
    // An empty dimension is accepted and stays empty.
    row("empty", "tank", "heightCm", u""_s, QString());
    row("unknown lamp type", "tank", "lampType", u"neon"_s, u"rodzaj oświetlenia „neon”"_s);
    row("price below zero", "lighting", "pricePerKwh", -1, u"cena energii „-1”"_s);
    row("price as text", "lighting", "pricePerKwh", u"1,1"_s, u"cena energii „1,1”"_s);
    row("price NaN text", "lighting", "pricePerKwh", u"NaN"_s, u"cena energii „NaN”"_s);
    row("hours past a day", "lighting", "hoursPerDay", 25, u"godziny świecenia „25”"_s);
    row("dimmer off", "lighting", "dimmerPercent", 0, u"ściemniacz „0”"_s);
}

// An odd value from a hand edit costs only itself: its field is empty or at
// its default, it is named, and the rest of the tank is as the file holds it.
void TestTankStore::oddValuesAreRefusedAndNamed()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QFETCH(QString, refused);
    const KeeperTank sample = sampleTank(u"A"_s);
    const TankFileContent read = readTankFile(
        withTank(tankFileBytes(sample), qPrintable(section), qPrintable(key), value));
    QCOMPARE(read.state, TankFileRead::Read);
    QCOMPARE(read.refused, refused.isEmpty() ? QStringList() : QStringList{refused});
    KeeperTank expected = sample;
    // A refused dimension comes back empty, and a taken one holds its text unchanged. The numeric
    // rows are all refused, so toString() returning empty for a number never matters.
    const QString taken = refused.isEmpty() ? value.toString() : QString();
    if (key == "lengthCm"_L1) expected.inputs.lengthText = taken;
    if (key == "widthCm"_L1) expected.inputs.widthText = taken;
    if (key == "heightCm"_L1) expected.inputs.heightText = taken;
    if (key == "lampHeightCm"_L1) expected.inputs.lampHeightText = taken;
    // A refused lamp type returns to TankInputs' default.
    if (key == "lampType"_L1) expected.inputs.lampType = TankInputs{}.lampType;
    // Only the lighting field under test falls back to LightingSettings' default, and the others
    // keep sampleTank's values.
    if (section == "lighting"_L1) {
        const LightingSettings defaults;
        expected.lighting.pricePerKwh = key == "pricePerKwh"_L1 ? defaults.pricePerKwh : expected.lighting.pricePerKwh;
        expected.lighting.hoursPerDay = key == "hoursPerDay"_L1 ? defaults.hoursPerDay : expected.lighting.hoursPerDay;
        expected.lighting.dimmerPercent =
            key == "dimmerPercent"_L1 ? defaults.dimmerPercent : expected.lighting.dimmerPercent;
    }
    QCOMPARE(read.tank.inputs, expected.inputs);
    QCOMPARE(read.tank.lighting, expected.lighting);
}

// Each field gets values as a person would type them into the lamps window, with comma decimals
// and values up to six digits.
void TestTankStore::numbersComeBackAsEntered_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed");
    const std::pair<const char *, QStringList> fields[] = {
        {"pricePerKwh", {u"0"_s, u"0,0001"_s, u"0,35"_s, u"10"_s, u"99,9999"_s, u"100"_s}},
        {"hoursPerDay", {u"1"_s, u"10"_s, u"24"_s}},
        {"ledEfficacy", {u"40"_s, u"100"_s, u"200"_s, u"249,99"_s, u"250"_s}},
        {"dimmerPercent", {u"1"_s, u"10"_s, u"100"_s}},
        {"wallPercent", {u"0"_s, u"10"_s, u"100"_s}},
        {"watts", {u"0,1"_s, u"10"_s, u"100"_s, u"1000"_s, u"1999,99"_s, u"2000"_s}},
        {"lumens", {u"1"_s, u"10"_s, u"1000"_s, u"100000"_s, u"120000"_s, u"400000"_s, u"500000"_s}},
        {"lengthCm", {u"0"_s, u"10"_s, u"100"_s, u"500"_s}},
        {"beamAngle", {u"10"_s, u"100"_s, u"180"_s}},
    };
    // Each row's tag is the key and the typed text, such as "lumens 100000", so a failure names
    // both.
    for (const auto &[key, values] : fields)
        for (const QString &typed : values)
            QTest::addRow("%s %s", key, qPrintable(typed)) << QString::fromLatin1(key) << typed;
}

// Every value the lamps window takes comes back from a tank's file as it was
// entered, whether the file was written by this version (whole numbers as
// such) or by one that wrote every number as a double ("1e+05").
void TestTankStore::numbersComeBackAsEntered()
{
    QFETCH(QString, key);
    QFETCH(QString, typed);
    KeeperTank tank = sampleTank(u"A"_s);
    LightingSettings &lighting = tank.lighting;
    // Watts goes on the tube, which is lamps[1], and every other lamp field on the LED, which is
    // lamps[0], matching how sampleTank gives each lamp.
    UserLamp &lamp = key == "watts"_L1 ? lighting.lamps[1] : lighting.lamps[0];
    double asDouble = 0;
    // take stores the parsed value in the field and keeps it as a double for the older form below.
    // A parse that gives no value fails the test.
    const auto take = [&asDouble](auto entry, auto &into) {
        QVERIFY(entry.value);
        into = *entry.value;
        asDouble = static_cast<double>(*entry.value);
    };
    if (key == "pricePerKwh"_L1) take(parsePricePerKwh(typed), lighting.pricePerKwh);
    if (key == "hoursPerDay"_L1) take(parseHoursPerDay(typed), lighting.hoursPerDay);
    if (key == "ledEfficacy"_L1) take(parseLedEfficacy(typed), lighting.ledEfficacy);
    if (key == "dimmerPercent"_L1) take(parseDimmerPercent(typed), lighting.dimmerPercent);
    if (key == "wallPercent"_L1) take(parseWallPercent(typed), lighting.wallPercent);
    if (key == "watts"_L1) take(parseLampWatts(typed), lamp.watts);
    if (key == "lumens"_L1) take(parseLampLumens(typed), lamp.lumens);
    if (key == "lengthCm"_L1) take(parseLampLength(typed), lamp.lengthCm);
    if (key == "beamAngle"_L1) take(parseBeamAngle(typed), lamp.beamAngleDeg);

    // The first round trip uses the file exactly as this version writes it.
    const QByteArray bytes = tankFileBytes(tank);
    QCOMPARE(readTankFile(bytes).tank.lighting, tank.lighting);

    QJsonObject root = QJsonDocument::fromJson(bytes).object();
    QJsonObject settings = root.value("lighting"_L1).toObject();
    // A key found directly under "lighting" is a setting, and any other key belongs to the lamp at
    // the same index as above.
    if (settings.contains(key)) {
        // This rewrites the field as a JSON double, as a file from a version that wrote every
        // number as a double would hold it. For example, lumens 100000 is written as 1e+05.
        settings.insert(key, asDouble);
    } else {
        QJsonArray lamps = settings.value("lamps"_L1).toArray();
        const qsizetype index = key == "watts"_L1 ? 1 : 0;
        QJsonObject object = lamps.at(index).toObject();
        object.insert(key, asDouble);
        lamps.replace(index, object);
        settings.insert("lamps"_L1, lamps);
    }
    root.insert("lighting"_L1, settings);
    // Both forms must read back to the same lighting, so neither form loses or rounds a typed
    // value.
    QCOMPARE(readTankFile(QJsonDocument(root).toJson()).tank.lighting, tank.lighting);
}

void TestTankStore::olderFilesOpenAsTheyDid()
{
    // A file written before the day and the tariff were kept: without their
    // keys, the schedule is off and the tariff G11, all else as written.
    QJsonObject root = QJsonDocument::fromJson(tankFileBytes(sampleTank(u"A"_s))).object();
    QJsonObject lighting = root.value("lighting"_L1).toObject();
    // First this confirms that each key is written, so that removing them below tests something.
    for (const char *key :
         {"scheduleOn", "schedule", "tariff", "tariffPrices", "tariffZones", "winterTimeAllYear", "hourlyPricesFile"})
        QVERIFY(lighting.contains(QLatin1String(key)));
    for (const char *key :
         {"scheduleOn", "schedule", "tariff", "tariffPrices", "tariffZones", "winterTimeAllYear", "hourlyPricesFile"})
        lighting.remove(QLatin1String(key));
    root.insert("lighting"_L1, lighting);
    const TankFileContent read = readTankFile(QJsonDocument(root).toJson());
    QCOMPARE(read.state, TankFileRead::Read);
    // Of the keys removed, the tariff keys all map to the one tariff field, and hourlyPricesFile
    // maps to hourlyPricesPath.
    LightingSettings expected = sampleTank(u"A"_s).lighting;
    const LightingSettings defaults;
    expected.scheduleOn = defaults.scheduleOn;
    expected.schedule = defaults.schedule;
    expected.tariff = defaults.tariff;
    expected.hourlyPricesPath = defaults.hourlyPricesPath;
    QCOMPARE(read.tank.lighting, expected);
    // Removing lighting keys must not disturb the tank section.
    QCOMPARE(read.tank.inputs, sampleTank(u"A"_s).inputs);
}

void TestTankStore::lampsInPhotonsAndReadingsComeBack()
{
    KeeperTank tank = sampleTank(u"Pomiary"_s);
    // Every way of giving a lamp's photons, every fitting.
    const auto describe = [&tank](const LampDescription &description, LampType type = LedLamps) {
        UserLamp lamp{type, 40, 0};
        lamp.photons = description;
        tank.lighting.lamps.append(lamp);
    };
    // Each way of giving photons is used once. The fractional values are exact in binary, so
    // equality after the round trip is a fair test.
    describe({LampGiven::ByColour, 2950.5, ColourRendering::Ra80, 0, 0, {}, LampFitting::LedBar});
    describe({LampGiven::ByPpf, 0, ColourRendering::Unknown, 98.125, 0, {}, LampFitting::LedBar});
    describe({LampGiven::ByEfficacy, 5000, ColourRendering::Ra90, 0, 2.375, {}, LampFitting::LedBar});
    describe({LampGiven::ByChannels, 0, ColourRendering::Unknown, 0, 0,
              {{LampLight::RedLed, 10, 0, 0}, {LampLight::BlueLed, 0, 22.5, 0}, {LampLight::WhiteLed, 8, 0, 4000}},
              LampFitting::LedBar});
    // The ByType lamps cover the remaining fittings on different lamp types.
    describe({LampGiven::ByType, 0, ColourRendering::Unknown, 0, 0, {}, LampFitting::Reflector}, FluorescentTubes);
    describe({LampGiven::ByType, 0, ColourRendering::Unknown, 0, 0, {}, LampFitting::PlainFixture}, CompactLamps);
    describe({LampGiven::ByType, 0, ColourRendering::Unknown, 0, 0, {}, LampFitting::Bare}, HqiLamps);
    tank.lighting.measuredClarity = 0.912;
    tank.lighting.fluxScale = 1.125;
    tank.meter.immersionFactor = 1.31;
    tank.meter.fitFluxScale = true;
    // Three meter readings with different values. Together with the meter settings, they must all
    // come back.
    tank.meter.readings = {{0.25, 0.125, -1, 61.5, true, false},
                           {0.5, 0.2, 0.15, 120, false, false},
                           {0.875, 0.05, -1, 40.25, true, true}};
    const TankFileContent back = readTankFile(tankFileBytes(tank));
    QCOMPARE(back.state, TankFileRead::Read);
    QCOMPARE(back.tank.lighting.lamps.size(), tank.lighting.lamps.size());
    // Lamps are compared one at a time first, so a failure names the index before the whole
    // comparison runs.
    for (qsizetype i = 0; i < tank.lighting.lamps.size(); ++i)
        QVERIFY2(back.tank.lighting.lamps.at(i) == tank.lighting.lamps.at(i), qPrintable(QString::number(i)));
    QCOMPARE(back.tank.lighting, tank.lighting);
    QVERIFY(back.tank.meter == tank.meter);

    // A tank of before keeps its file as it was, and reads as before.
    const KeeperTank plain = sampleTank(u"A"_s);
    const QByteArray plainBytes = tankFileBytes(plain);
    QVERIFY(!plainBytes.contains("meter"));
    QVERIFY(!plainBytes.contains("photonsBy"));
    QVERIFY(!plainBytes.contains("fitting"));
    QJsonObject root = QJsonDocument::fromJson(plainBytes).object();
    QJsonObject lighting = root.value("lighting"_L1).toObject();
    // This drops the two newer lighting keys as an older file would lack them. Reading must still
    // give the plain tank, which holds their defaults.
    lighting.remove("measuredClarity"_L1);
    lighting.remove("fluxScale"_L1);
    root.insert("lighting"_L1, lighting);
    const TankFileContent old = readTankFile(QJsonDocument(root).toJson());
    QVERIFY(old.tank == plain);
    for (const UserLamp &lamp : old.tank.lighting.lamps)
        QVERIFY(lamp.photons.isPlain());
}

void TestTankStore::damagedDescriptionsCostOnlyThemselves_data()
{
    // Each row is one lamp object as JSON text, with the description expected after it is read.
    QTest::addColumn<QByteArray>("lamp");
    QTest::addColumn<LampDescription>("expected");
    LampDescription plain;
    // A missing or negative ppf costs the whole description, which falls back to the plain
    // default.
    QTest::newRow("ppf missing") << QByteArray(R"({"type": "led", "lumens": 900, "photonsBy": "ppf"})") << plain;
    QTest::newRow("ppf negative") << QByteArray(R"({"type": "led", "lumens": 900, "photonsBy": "ppf", "ppf": -4})")
                                  << plain;
    // An unknown way falls back to ByType but keeps the ppf given. A colour with no rendering
    // keeps its colourK in the same way.
    QTest::newRow("an unknown way") << QByteArray(R"({"type": "led", "lumens": 900, "photonsBy": "magic", "ppf": 20})")
                                    << LampDescription{LampGiven::ByType, 0, ColourRendering::Unknown, 20, 0, {},
                                                       LampFitting::LedBar};
    QTest::newRow("colour without rendering")
        << QByteArray(R"({"type": "led", "lumens": 900, "photonsBy": "colour", "colourK": 3000})")
        << LampDescription{LampGiven::ByType, 3000, ColourRendering::Unknown, 0, 0, {}, LampFitting::LedBar};
    // In the channel text, the uv entry and the blue entry with an unreadable value are dropped,
    // and the red channel is kept.
    QTest::newRow("one channel damaged")
        << QByteArray(R"({"type": "led", "watts": 30, "photonsBy": "channels", "channels": "red:10:0:0 uv:5:0:0 blue:x:0:0"})")
        << LampDescription{LampGiven::ByChannels, 0, ColourRendering::Unknown, 0, 0, {{LampLight::RedLed, 10, 0, 0}},
                           LampFitting::LedBar};
    // An unknown fitting costs the description, which falls back to plain.
    QTest::newRow("an unknown fitting") << QByteArray(R"({"type": "tubes", "watts": 30, "fitting": "hood"})") << plain;
}

void TestTankStore::damagedDescriptionsCostOnlyThemselves()
{
    QFETCH(QByteArray, lamp);
    QFETCH(LampDescription, expected);
    QJsonObject root = QJsonDocument::fromJson(tankFileBytes(sampleTank(u"A"_s))).object();
    QJsonObject lighting = root.value("lighting"_L1).toObject();
    // Parsing the lamp inside brackets gives the one value, which then replaces the sample's whole
    // lamp list.
    lighting.insert("lamps"_L1, QJsonArray{QJsonDocument::fromJson("[" + lamp + "]").array().at(0)});
    root.insert("lighting"_L1, lighting);
    const TankFileContent read = readTankFile(QJsonDocument(root).toJson());
    QCOMPARE(read.tank.lighting.lamps.size(), 1);
    QVERIFY(read.tank.lighting.lamps.front().photons == expected);
}

void TestTankStore::savedTanksListByName()
{
    QTemporaryDir dir;
    TankStore store(dir.path() + u"/fitolum/akwaria"_s);
    QVERIFY(store.list().isEmpty()); // no folder yet, and none made by looking
    QVERIFY(!QDir(store.folder()).exists());
    // The names cover Polish letters, a case difference, a number and a slash.
    for (const QString &name : {u"Żółwie"_s, u"akwarium 10"_s, u"Akwarium 9"_s, u"Salon/kuchnia"_s})
        QCOMPARE(store.saveNew(sampleTank(name)).state, TankChange::Done);
    // The same name again is another tank: a file of its own.
    const TankChangeOutcome again = store.saveNew(sampleTank(u"Żółwie"_s));
    // A second tank with the same name gets its own file, numbered "(2)".
    QCOMPARE(again.fileName, u"Żółwie (2).json"_s);
    QStringList names;
    for (const TankListing &listing : store.list())
        names << listing.tank.name;
    // The list is sorted by tank name, ignoring case and comparing numbers by value (9 before 10),
    // with Ż after S.
    QCOMPARE(names, (QStringList{u"Akwarium 9"_s, u"akwarium 10"_s, u"Salon/kuchnia"_s, u"Żółwie"_s, u"Żółwie"_s}));
    // A slash in the name becomes an underscore in the file name, so the file stays in the folder.
    QVERIFY(QFileInfo::exists(store.folder() + u"/Salon_kuchnia.json"_s));

    // Replacing writes over that tank's file only.
    KeeperTank changed = sampleTank(u"Akwarium 9"_s);
    changed.inputs.lengthText = u"60"_s;
    // By the order above, the first listed is "Akwarium 9".
    const QString fileName = store.list().front().fileName;
    QCOMPARE(store.replace(fileName, changed).state, TankChange::Done);
    QCOMPARE(store.read(fileName).tank.inputs.lengthText, u"60"_s);
    // Still five entries: a replace writes over the existing file and never adds one.
    QCOMPARE(store.list().size(), 5);
}

void TestTankStore::damagedAndForeignFilesAreListedAndKept()
{
    QTemporaryDir dir;
    TankStore store(dir.path());
    // JSON cut off after the name, so the marker is there but the text does not parse.
    const QByteArray damaged = "{\"format\": \"fitolum-akwarium\", \"name\": \"Salon\", ";
    const QByteArray foreign = R"({"theme": "dark"})";
    writeFile(dir.filePath(u"Salon.json"_s), damaged);
    writeFile(dir.filePath(u"ustawienia.json"_s), foreign);
    // A file whose name starts with a dot is hidden and is never listed, even when it holds a
    // valid tank. A .txt file is not listed either.
    writeFile(dir.filePath(u".ukryty.json"_s), tankFileBytes(sampleTank(u"Ukryty"_s)));
    writeFile(dir.filePath(u"notatki.txt"_s), "x");
    // A name whose file is damaged or foreign is treated as taken, so the new tank goes to "(2)"
    // and the unreadable file is not written over.
    QCOMPARE(store.saveNew(sampleTank(u"Salon"_s)).fileName, u"Salon (2).json"_s);
    QCOMPARE(store.saveNew(sampleTank(u"ustawienia"_s)).fileName, u"ustawienia (2).json"_s);

    const QList<TankListing> listed = store.list();
    // Two saved tanks plus the damaged and the foreign file. The hidden file and the text file are
    // not counted.
    QCOMPARE(listed.size(), 4);
    QCOMPARE(listed.at(0).tank.name, u"Salon"_s);
    QCOMPARE(listed.at(1).tank.name, u"ustawienia"_s);
    QCOMPARE(listed.at(2).fileName, u"Salon.json"_s);
    QCOMPARE(listed.at(2).problem, TankProblem::Damaged);
    QCOMPARE(listed.at(3).problem, TankProblem::Foreign);
    // The problem text names the file, so the user can find it.
    QVERIFY(tankProblemText(listed.at(2)).contains(u"Salon.json"_s));
    QVERIFY(tankProblemText(listed.at(3)).contains(u"ustawienia.json"_s));
    // Renaming a tank to the damaged file's name does not take its file.
    QVERIFY(store.rename(u"Salon (2).json"_s, u"Salon"_s).state == TankChange::Done);
    QCOMPARE(fileBytes(dir.filePath(u"Salon.json"_s)), damaged);
    QCOMPARE(fileBytes(dir.filePath(u"ustawienia.json"_s)), foreign);
}

void TestTankStore::notARegularFile()
{
    QTemporaryDir dir;
    TankStore store(dir.path());
    // A named pipe, a directory and a link to a device, each with a .json name.
    QVERIFY(::mkfifo(QFile::encodeName(dir.filePath(u"rura.json"_s)).constData(), 0600) == 0);
    QVERIFY(QDir(dir.path()).mkdir(u"folder.json"_s));
    QVERIFY(QFile::link(u"/dev/zero"_s, dir.filePath(u"zero.json"_s)));
    // The directory is not listed. The pipe and the link are both listed as NotRegular.
    QList<TankListing> listed = store.list(); // never waits on the pipe nor reads the device
    QCOMPARE(listed.size(), 2);
    for (const TankListing &listing : listed)
        QCOMPARE(listing.problem, TankProblem::NotRegular);
    // A replace is refused for both, so nothing is written through the link or into the pipe.
    QCOMPARE(store.replace(u"rura.json"_s, sampleTank(u"A"_s)).state, TankChange::NotRegular);
    QCOMPARE(store.replace(u"zero.json"_s, sampleTank(u"A"_s)).state, TankChange::NotRegular);
    QVERIFY(QFileInfo(dir.filePath(u"rura.json"_s)).isSymLink() == false);
    // The pipe's name counts as taken, so the new tank goes to "(2)".
    QCOMPARE(store.saveNew(sampleTank(u"rura"_s)).fileName, u"rura (2).json"_s);
    // Names that would lead out of the folder are refused.
    for (const QString &name : {u"../x.json"_s, u".."_s, u""_s, u".ukryty.json"_s})
        QCOMPARE(store.remove(name).state, TankChange::Missing);
}

void TestTankStore::renameAndRemove()
{
    QTemporaryDir dir;
    TankStore store(dir.path());
    const QString first = store.saveNew(sampleTank(u"Stary"_s)).fileName;
    // Blanks are trimmed at both ends and runs of blanks inside collapse to one, so "  Nowy  dom "
    // becomes "Nowy dom".
    const TankChangeOutcome renamed = store.rename(first, u"  Nowy  dom "_s);
    QCOMPARE(renamed.state, TankChange::Done);
    QCOMPARE(renamed.fileName, u"Nowy dom.json"_s);
    // The rename moves the file: the old name is gone, and the tank's inputs travel with it.
    QVERIFY(!QFileInfo::exists(dir.filePath(first)));
    const TankListing listing = store.read(renamed.fileName);
    QCOMPARE(listing.tank.name, u"Nowy dom"_s);
    QCOMPARE(listing.tank.inputs, sampleTank(u"x"_s).inputs);
    // A name that differs only in case is written in place: on a file system
    // that ignores case a second file would be the first.
    QCOMPARE(store.rename(renamed.fileName, u"nowy dom"_s).fileName, u"Nowy dom.json"_s);
    QCOMPARE(store.read(u"Nowy dom.json"_s).tank.name, u"nowy dom"_s);
    // After the case-only rename, one file is left.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);

    QCOMPARE(store.remove(u"Nowy dom.json"_s).state, TankChange::Done);
    QVERIFY(store.list().isEmpty());
    // Once the file is gone, both a second remove and a rename report Missing.
    QCOMPARE(store.remove(u"Nowy dom.json"_s).state, TankChange::Missing);
    QCOMPARE(store.rename(u"Nowy dom.json"_s, u"X"_s).state, TankChange::Missing);
}

// A rename changes the name alone: keys this version does not know, plant
// lines beyond the selection's 30, lamps beyond 50 and numbers as written
// stay, whether the new name takes a new file or the old one.
void TestTankStore::renameKeepsAHandEditedFile()
{
    QTemporaryDir dir;
    TankStore store(dir.path());
    QJsonObject root = QJsonDocument::fromJson(tankFileBytes(sampleTank(u"Ręczny"_s))).object();
    root.insert("notes"_L1, u"karmić rano"_s);
    QJsonObject tank = root.value("tank"_L1).toObject();
    QJsonArray plants;
    for (int i = 0; i < 35; ++i)
        plants.append(u"Roślina %1          500"_s.arg(i));
    tank.insert("plants"_L1, plants);
    tank.insert("substrate"_L1, QJsonObject{{"kind"_L1, u"żwir"_s}, {"depthCm"_L1, 6}});
    root.insert("tank"_L1, tank);
    QJsonObject lighting = root.value("lighting"_L1).toObject();
    QJsonArray lamps;
    for (int i = 0; i < 55; ++i)
        lamps.append(QJsonObject{{"type"_L1, u"led"_s}, {"lumens"_L1, 1000 + i}, {"colour"_L1, u"6500 K"_s}});
    lighting.insert("lamps"_L1, lamps);
    lighting.insert("sunrise"_L1, u"08:00"_s);
    root.insert("lighting"_L1, lighting);
    writeFile(dir.filePath(u"Ręczny.json"_s), QJsonDocument(root).toJson());

    // The third argument is the name the caller saw. It matches the file here, so the rename
    // proceeds.
    const TankChangeOutcome moved = store.rename(u"Ręczny.json"_s, u"Ogród"_s, u"Ręczny"_s);
    QCOMPARE(moved.state, TankChange::Done);
    root.insert("name"_L1, u"Ogród"_s);
    // The whole object must equal the hand-edited one with only "name" changed, so nothing beyond
    // the known fields is dropped or rewritten.
    QCOMPARE(QJsonDocument::fromJson(fileBytes(dir.filePath(moved.fileName))).object(), root);
    // In place, when only the case changes.
    const TankChangeOutcome inPlace = store.rename(moved.fileName, u"ogród"_s, u"Ogród"_s);
    QCOMPARE(inPlace.fileName, moved.fileName);
    root.insert("name"_L1, u"ogród"_s);
    QCOMPARE(QJsonDocument::fromJson(fileBytes(dir.filePath(moved.fileName))).object(), root);
}

void TestTankStore::lastUsed()
{
    QTemporaryDir dir;
    TankStore store(dir.path());
    // Empty until set.
    QCOMPARE(store.lastUsed(), QString());
    const QString first = store.saveNew(sampleTank(u"A"_s)).fileName;
    store.setLastUsed(first);
    QCOMPARE(store.lastUsed(), first);
    // It follows a rename and is forgotten when its file goes.
    const QString renamed = store.rename(first, u"B"_s).fileName;
    // After a rename, it gives the new file name.
    QCOMPARE(store.lastUsed(), renamed);
    store.remove(renamed);
    // After its file is removed, it is empty.
    QCOMPARE(store.lastUsed(), QString());
    // Never taken as a tank, nor as a way out of the folder.
    writeFile(dir.filePath(u"ostatnie"_s), "../../etc/passwd.json\n");
    QCOMPARE(store.lastUsed(), QString());
    // "ostatnie" has no .json name, so it is not listed as a tank.
    QVERIFY(store.list().isEmpty());
}

void TestTankStore::changesWaitForAnotherCopy()
{
    QTemporaryDir dir;
    TankStore store(dir.path());
    const QString fileName = store.saveNew(sampleTank(u"A"_s)).fileName;
    // A zero wait takes the folder's lock at once, as another running copy would hold it.
    const safefile::FolderLock held(QFile::encodeName(dir.path()), std::chrono::milliseconds(0));
    QCOMPARE(held.state(), safefile::FolderLock::State::Locked);
    // flock locks belong to the open file description, so the other copy is a child process.
    const pid_t child = ::fork();
    if (child == 0) {
        // The child's store must see the lock held, so both a save and a remove report Busy.
        TankStore other(dir.path());
        const bool busy = other.saveNew(sampleTank(u"B"_s)).state == TankChange::Busy
            && other.remove(fileName).state == TankChange::Busy;
        ::_exit(busy ? 0 : 1);
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Nothing was added or removed while the lock was held.
    QCOMPARE(store.list().size(), 1);
}

// Copy B asked the user about "Salon"; copy A changed the folder before the
// answer. B changes nothing it did not ask about, and says why.
void TestTankStore::changesActOnTheTankAskedAbout()
{
    QTemporaryDir dir;
    TankStore a(dir.path());
    TankStore b(dir.path());
    QCOMPARE(a.saveNew(sampleTank(u"Salon"_s)).fileName, u"Salon.json"_s);
    // b lists the folder first, so "Salon" is the tank it has seen.
    QCOMPARE(b.list().size(), 1);
    QCOMPARE(a.rename(u"Salon.json"_s, u"Salon nowy"_s).state, TankChange::Done);

    // The file b asked about is gone after a's rename, so the remove reports Missing.
    const TankChangeOutcome removed = b.remove(u"Salon.json"_s, u"Salon"_s);
    QCOMPARE(removed.state, TankChange::Missing);
    // The message names the tank and the file, and says that another copy may have renamed or
    // removed it.
    QCOMPARE(tankChangeFailureText(TankAction::Delete, u"Salon"_s, removed, u"Salon.json"_s),
             u"Nie usunięto akwarium „Salon”. Pliku Salon.json już nie ma: inna kopia programu mogła zmienić jego "
             "nazwę albo go usunąć."_s);
    // The third argument is the name b asked about. Salon.json is still missing, so nothing is
    // written.
    const TankChangeOutcome replaced = b.replace(u"Salon.json"_s, sampleTank(u"Salon"_s), u"salon"_s);
    QCOMPARE(replaced.state, TankChange::Missing);
    QVERIFY(tankChangeFailureText(TankAction::Save, u"salon"_s, replaced, u"Salon.json"_s)
                .startsWith(u"Nie zapisano akwarium „salon”. "_s));
    QCOMPARE(b.rename(u"Salon.json"_s, u"Pokój"_s, u"Salon"_s).state, TankChange::Missing);
    // Only a's renamed file remains, so none of b's refused changes created a file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"Salon nowy.json"_s});

    // The file name now holds another tank ("Salon." is kept as "Salon.json").
    QCOMPARE(a.saveNew(sampleTank(u"Salon."_s)).fileName, u"Salon.json"_s);
    // The file now holds a different tank from the one asked about, so both changes report Changed
    // and the file is left alone.
    QCOMPARE(b.remove(u"Salon.json"_s, u"Salon"_s).state, TankChange::Changed);
    QCOMPARE(b.replace(u"Salon.json"_s, sampleTank(u"Salon"_s), u"Salon"_s).state, TankChange::Changed);
    QCOMPARE(b.read(u"Salon.json"_s).tank.name, u"Salon."_s);
    // A change of case only is the same tank.
    QCOMPARE(b.remove(u"Salon nowy.json"_s, u"SALON NOWY"_s).state, TankChange::Done);
    // A rename onto a name another tank took meanwhile is refused.
    QCOMPARE(a.saveNew(sampleTank(u"Kuchnia"_s)).state, TankChange::Done);
    // "salon." maps to Salon.json, which another tank holds. The rename reports NameTaken with
    // that file name.
    const TankChangeOutcome onto = b.rename(u"Kuchnia.json"_s, u"salon."_s, u"Kuchnia"_s);
    QCOMPARE(onto.state, TankChange::NameTaken);
    QCOMPARE(onto.fileName, u"Salon.json"_s);
    // The refused rename leaves Kuchnia's file and name as they were.
    QCOMPARE(b.read(u"Kuchnia.json"_s).tank.name, u"Kuchnia"_s);
}

// Copy A holds the folder's lock while it writes "X"; copy B saves a new tank
// "X" meanwhile. B's look for the name waits for A to finish, so it finds
// A's tank instead of saving a second one beside it.
void TestTankStore::oneNewNameSavedOnce()
{
    QTemporaryDir dir;
    TankStore b(dir.path());
    // An existing tank Y, which must stay untouched.
    QCOMPARE(b.saveNewName(sampleTank(u"Y"_s)).state, TankChange::Done);
    // Held in an optional so the lock can be released at a chosen moment with reset().
    std::optional<safefile::FolderLock> a;
    a.emplace(QFile::encodeName(dir.path()), std::chrono::milliseconds(0));
    QCOMPARE(a->state(), safefile::FolderLock::State::Locked);
    TankChangeOutcome outcome;
    // b asks for "x" and a writes "X": the check counts the names as the same regardless of case.
    std::thread copyB([&b, &outcome] { outcome = b.saveNewName(sampleTank(u"x"_s)); });
    // Gives the thread time to reach the lock and wait on it.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // a writes its tank while it still holds the lock.
    writeFile(dir.filePath(u"X.json"_s), tankFileBytes(sampleTank(u"X"_s)));
    a.reset();
    copyB.join();
    // Once the lock is released, b finds X.json and reports it as taken instead of writing a
    // second file.
    QCOMPARE(outcome.state, TankChange::NameTaken);
    QCOMPARE(outcome.fileName, u"X.json"_s);
    QCOMPARE(QDir(dir.path()).entryList({u"*.json"_s}, QDir::Files), (QStringList{u"X.json"_s, u"Y.json"_s}));
}

void TestTankStore::failedWriteLeavesNothing()
{
    // The superuser ignores folder permissions, so the write would not fail and the test would
    // prove nothing.
    if (::geteuid() == 0)
        QSKIP("the superuser writes into read-only folders");
    QTemporaryDir dir;
    TankStore store(dir.path());
    const QString fileName = store.saveNew(sampleTank(u"A"_s)).fileName;
    const QByteArray before = fileBytes(dir.filePath(fileName));
    // A read-only folder means no temporary file can be created beside the target.
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0500) == 0);
    const TankChangeOutcome outcome = store.replace(fileName, sampleTank(u"Z"_s));
    ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
    QCOMPARE(outcome.state, TankChange::Failed);
    QVERIFY(!tankChangeText(outcome, fileName).isEmpty());
    QCOMPARE(fileBytes(dir.filePath(fileName)), before);
    // Hidden files are included, so a temporary left behind would be counted.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// A copy killed mid-save left its temporaries in the tanks folder; the next
// change clears the old ones of its own files, and nothing else.
void TestTankStore::staleTemporariesGoAtTheNextChange()
{
    QTemporaryDir dir;
    TankStore store(dir.path());
    // These are stale: hidden temporaries of a .json file or of "ostatnie", an hour old.
    const QStringList stale{u".Salon.json.k3x9a0b1.tmp"_s, u".ostatnie.5zq.tmp"_s, u".Ż 2.0.json.a.tmp"_s};
    // These are kept: one only 30 seconds old, one belonging to a non-tank file, and one without
    // the leading dot.
    const QStringList kept{u".Kuchnia.json.young1.tmp"_s, u".notatki.txt.k3x9a0b1.tmp"_s, u"Salon.json.k3x.tmp"_s};
    for (const QString &name : stale + kept) {
        writeFile(dir.filePath(name), "{\"format\": ");
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::ReadWrite));
        const int age = name.contains(u"young"_s) ? 30 : 3600;
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-age), QFileDevice::FileModificationTime));
    }
    // Even a remove of a name that does not exist counts as a change and clears the stale
    // temporaries.
    QCOMPARE(store.remove(u"Nic.json"_s).state, TankChange::Missing);
    QStringList expected = kept;
    expected.sort();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), expected);
}

// The store does not read a file again while it stays as it was; whatever
// another copy or a hand edit does to it is seen at the next look, even a
// change of the same size, in place.
void TestTankStore::anotherCopysChangesAreSeen()
{
    QTemporaryDir dir;
    TankStore a(dir.path());
    TankStore b(dir.path());
    const QString fileName = a.saveNew(sampleTank(u"A"_s)).fileName;
    // b reads the file first.
    QCOMPARE(b.list().front().tank.inputs.lengthText, u"100"_s);
    KeeperTank changed = sampleTank(u"A"_s);
    changed.inputs.lengthText = u"120"_s;
    QCOMPARE(a.replace(fileName, changed).state, TankChange::Done);
    // b sees a's replace at its next list.
    QCOMPARE(b.list().front().tank.inputs.lengthText, u"120"_s);

    // In place, the same number of bytes, with the time set back as it was.
    const QString path = dir.filePath(fileName);
    // This edit keeps the size and restores the modification time, so the file looks unchanged by
    // size and time alone.
    const QDateTime before = QFileInfo(path).lastModified();
    QByteArray bytes = fileBytes(path);
    bytes.replace("\"120\"", "\"130\"");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QCOMPARE(file.write(bytes), bytes.size());
    QVERIFY(file.setFileTime(before, QFileDevice::FileModificationTime));
    file.close();
    // Both read and list must give the new text.
    QCOMPARE(b.read(fileName).tank.inputs.lengthText, u"130"_s);
    QCOMPARE(b.list().front().tank.inputs.lengthText, u"130"_s);

    // Damaged by hand, then gone.
    writeFile(path, "{");
    // A damaged file shows as Damaged and stops reading as the old tank.
    QCOMPARE(b.list().front().problem, TankProblem::Damaged);
    QVERIFY(QFile::remove(path));
    QVERIFY(b.list().isEmpty());
    // Once the file is removed, the list is empty and read reports Missing.
    QCOMPARE(b.read(fileName).problem, TankProblem::Missing);
}

// Runs the tests with a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestTankStore)
#include "test_tank_store.moc"
