// The keeper's tanks on disk: what a file holds comes back whole, a damaged
// or foreign file is named and never written over, and every change is whole
// or nothing.

#include "safe_file.h"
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

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

KeeperTank sampleTank(const QString &name)
{
    KeeperTank tank;
    tank.name = name;
    tank.saved = QDateTime(QDate(2026, 12, 17), QTime(14, 2, 11), Qt::UTC);
    tank.inputs.lengthText = u"100"_s;
    tank.inputs.widthText = u"40"_s;
    tank.inputs.heightText = u"50"_s;
    tank.inputs.clarityText = u"Krystalicznie czysta"_s;
    tank.inputs.lampType = LedLamps;
    tank.inputs.lampHeightText = u"15"_s;
    tank.inputs.coverGlass = NoGlass;
    tank.inputs.luxOption = Averaged;
    // A line with a byte no Polish letter uses, as the plant list decodes it.
    tank.inputs.plantLines = {u"Anubias nana \u0081 \"x\"                500"_s, u"Żabienica        2000"_s};
    tank.lighting.pricePerKwh = 1.1L;
    tank.lighting.hoursPerDay = 10;
    tank.lighting.ledEfficacy = 150.25;
    tank.lighting.dimmerPercent = 70;
    tank.lighting.wallPercent = 60;
    tank.lighting.co2 = true;
    UserLamp led;
    led.lampType = LedLamps;
    led.lumens = 2400;
    led.lengthCm = 90;
    UserLamp tube;
    tube.lampType = FluorescentTubes;
    tube.watts = 24.5;
    tube.beamAngleDeg = 100;
    tank.lighting.lamps = {led, tube};
    return tank;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray withTank(const QByteArray &base, const char *section, const char *key, const QJsonValue &value)
{
    QJsonObject root = QJsonDocument::fromJson(base).object();
    QJsonObject part = root.value(QLatin1StringView(section)).toObject();
    part.insert(QLatin1StringView(key), value);
    root.insert(QLatin1StringView(section), part);
    return QJsonDocument(root).toJson();
}

} // namespace

Q_DECLARE_METATYPE(LampDescription)

class TestTankStore : public QObject {
    Q_OBJECT
private slots:
    void fileKeepsEverything();
    void fileReading_data();
    void fileReading();
    void badValuesCostOnlyThemselves();
    void lampsInPhotonsAndReadingsComeBack();
    void damagedDescriptionsCostOnlyThemselves_data();
    void damagedDescriptionsCostOnlyThemselves();
    void savedTanksListByName();
    void damagedAndForeignFilesAreListedAndKept();
    void notARegularFile();
    void renameAndRemove();
    void lastUsed();
    void changesWaitForAnotherCopy();
    void failedWriteLeavesNothing();
};

void TestTankStore::fileKeepsEverything()
{
    const KeeperTank tank = sampleTank(u"Salon – 120 l"_s);
    const TankFileContent back = readTankFile(tankFileBytes(tank));
    QCOMPARE(back.state, TankFileRead::Read);
    QCOMPARE(back.tank.inputs, tank.inputs);
    QCOMPARE(back.tank.lighting, tank.lighting);
    QCOMPARE(back.tank.name, tank.name);
    QCOMPARE(back.tank.saved, tank.saved);
    // Readable by a person: the choices by their names.
    const QByteArray bytes = tankFileBytes(tank);
    QVERIFY(bytes.contains("\"lampType\": \"led\""));
    QVERIFY(bytes.contains("\"option\": \"averaged\""));
    QVERIFY(bytes.contains("\"format\": \"fitolum-akwarium\""));
}

void TestTankStore::fileReading_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TankFileRead>("state");
    QTest::newRow("empty") << QByteArray() << TankFileRead::Damaged;
    QTest::newRow("cut short") << tankFileBytes(sampleTank(u"A"_s)).left(200) << TankFileRead::Damaged;
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe{", 4) << TankFileRead::Damaged;
    QTest::newRow("another program's JSON") << QByteArray(R"({"name": "A", "tank": {}})") << TankFileRead::Foreign;
    QTest::newRow("an array") << QByteArray("[1, 2]") << TankFileRead::Foreign;
    QTest::newRow("no name") << QByteArray(R"({"format": "fitolum-akwarium", "version": 1})") << TankFileRead::Damaged;
    QTest::newRow("blank name") << QByteArray(R"({"format": "fitolum-akwarium", "name": " \t"})")
                                << TankFileRead::Damaged;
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
    const QByteArray base = tankFileBytes(sampleTank(u"A"_s));
    const KeeperTank defaults;
    struct Case {
        const char *section;
        const char *key;
        QJsonValue value;
    };
    const Case cases[] = {
        {"lighting", "pricePerKwh", -1},    {"lighting", "pricePerKwh", u"1,1"_s}, {"lighting", "hoursPerDay", 25},
        {"lighting", "ledEfficacy", 1e300}, {"lighting", "dimmerPercent", 0},      {"lighting", "wallPercent", 101},
        {"lighting", "co2", u"tak"_s},      {"tank", "lampType", u"neon"_s},       {"tank", "option", 2},
        {"tank", "coverGlass", u"nie"_s},
    };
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
        QVERIFY2(read.tank.inputs == expected.inputs && read.tank.lighting == expected.lighting, c.key);
    }
    // A lamp that cannot be read is left out; a bad length costs the default.
    QJsonObject root = QJsonDocument::fromJson(base).object();
    QJsonObject lighting = root.value("lighting"_L1).toObject();
    lighting.insert("lamps"_L1, QJsonDocument::fromJson(R"([{"type": "led", "lumens": -5}, {"type": "x", "watts": 20},
        {"type": "tubes", "watts": 30, "lengthCm": 9999}, "lamp"])").array());
    root.insert("lighting"_L1, lighting);
    const TankFileContent lamps = readTankFile(QJsonDocument(root).toJson());
    QCOMPARE(lamps.tank.lighting.lamps.size(), 1);
    QCOMPARE(lamps.tank.lighting.lamps.front().watts, 30.0);
    QCOMPARE(lamps.tank.lighting.lamps.front().lengthCm, UserLamp{}.lengthCm);
}

void TestTankStore::lampsInPhotonsAndReadingsComeBack()
{
    KeeperTank tank = sampleTank(u"Pomiary"_s);
    // Every way of giving a lamp's photons, every fitting.
    const auto describe = [&tank](const LampDescription &description, int type = LedLamps) {
        UserLamp lamp{type, 40, 0};
        lamp.photons = description;
        tank.lighting.lamps.append(lamp);
    };
    describe({LampGiven::ByColour, 2950.5, ColourRendering::Ra80, 0, 0, {}, LampFitting::LedBar});
    describe({LampGiven::ByPpf, 0, ColourRendering::Unknown, 98.125, 0, {}, LampFitting::LedBar});
    describe({LampGiven::ByEfficacy, 5000, ColourRendering::Ra90, 0, 2.375, {}, LampFitting::LedBar});
    describe({LampGiven::ByChannels, 0, ColourRendering::Unknown, 0, 0,
              {{LampLight::RedLed, 10, 0, 0}, {LampLight::BlueLed, 0, 22.5, 0}, {LampLight::WhiteLed, 8, 0, 4000}},
              LampFitting::LedBar});
    describe({LampGiven::ByType, 0, ColourRendering::Unknown, 0, 0, {}, LampFitting::Reflector}, FluorescentTubes);
    describe({LampGiven::ByType, 0, ColourRendering::Unknown, 0, 0, {}, LampFitting::PlainFixture}, CompactLamps);
    describe({LampGiven::ByType, 0, ColourRendering::Unknown, 0, 0, {}, LampFitting::Bare}, HqiLamps);
    tank.lighting.measuredClarity = 0.912;
    tank.lighting.fluxScale = 1.125;
    tank.meter.immersionFactor = 1.31;
    tank.meter.fitFluxScale = true;
    tank.meter.readings = {{0.25, 0.125, -1, 61.5, true, false},
                           {0.5, 0.2, 0.15, 120, false, false},
                           {0.875, 0.05, -1, 40.25, true, true}};
    const TankFileContent back = readTankFile(tankFileBytes(tank));
    QCOMPARE(back.state, TankFileRead::Read);
    QCOMPARE(back.tank.lighting.lamps.size(), tank.lighting.lamps.size());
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
    QTest::addColumn<QByteArray>("lamp");
    QTest::addColumn<LampDescription>("expected");
    LampDescription plain;
    QTest::newRow("ppf missing") << QByteArray(R"({"type": "led", "lumens": 900, "photonsBy": "ppf"})") << plain;
    QTest::newRow("ppf negative") << QByteArray(R"({"type": "led", "lumens": 900, "photonsBy": "ppf", "ppf": -4})")
                                  << plain;
    QTest::newRow("an unknown way") << QByteArray(R"({"type": "led", "lumens": 900, "photonsBy": "magic", "ppf": 20})")
                                    << LampDescription{LampGiven::ByType, 0, ColourRendering::Unknown, 20, 0, {},
                                                       LampFitting::LedBar};
    QTest::newRow("colour without rendering")
        << QByteArray(R"({"type": "led", "lumens": 900, "photonsBy": "colour", "colourK": 3000})")
        << LampDescription{LampGiven::ByType, 3000, ColourRendering::Unknown, 0, 0, {}, LampFitting::LedBar};
    QTest::newRow("one channel damaged")
        << QByteArray(R"({"type": "led", "watts": 30, "photonsBy": "channels", "channels": "red:10:0:0 uv:5:0:0 blue:x:0:0"})")
        << LampDescription{LampGiven::ByChannels, 0, ColourRendering::Unknown, 0, 0, {{LampLight::RedLed, 10, 0, 0}},
                           LampFitting::LedBar};
    QTest::newRow("an unknown fitting") << QByteArray(R"({"type": "tubes", "watts": 30, "fitting": "hood"})") << plain;
}

void TestTankStore::damagedDescriptionsCostOnlyThemselves()
{
    QFETCH(QByteArray, lamp);
    QFETCH(LampDescription, expected);
    QJsonObject root = QJsonDocument::fromJson(tankFileBytes(sampleTank(u"A"_s))).object();
    QJsonObject lighting = root.value("lighting"_L1).toObject();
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
    for (const QString &name : {u"Żółwie"_s, u"akwarium 10"_s, u"Akwarium 9"_s, u"Salon/kuchnia"_s})
        QCOMPARE(store.saveNew(sampleTank(name)).state, TankChange::Done);
    // The same name again is another tank: a file of its own.
    const TankChangeOutcome again = store.saveNew(sampleTank(u"Żółwie"_s));
    QCOMPARE(again.fileName, u"Żółwie (2).json"_s);
    QStringList names;
    for (const TankListing &listing : store.list())
        names << listing.tank.name;
    QCOMPARE(names, (QStringList{u"Akwarium 9"_s, u"akwarium 10"_s, u"Salon/kuchnia"_s, u"Żółwie"_s, u"Żółwie"_s}));
    QVERIFY(QFileInfo::exists(store.folder() + u"/Salon_kuchnia.json"_s));

    // Replacing writes over that tank's file only.
    KeeperTank changed = sampleTank(u"Akwarium 9"_s);
    changed.inputs.lengthText = u"60"_s;
    const QString fileName = store.list().front().fileName;
    QCOMPARE(store.replace(fileName, changed).state, TankChange::Done);
    QCOMPARE(store.read(fileName).tank.inputs.lengthText, u"60"_s);
    QCOMPARE(store.list().size(), 5);
}

void TestTankStore::damagedAndForeignFilesAreListedAndKept()
{
    QTemporaryDir dir;
    TankStore store(dir.path());
    const QByteArray damaged = "{\"format\": \"fitolum-akwarium\", \"name\": \"Salon\", ";
    const QByteArray foreign = R"({"theme": "dark"})";
    writeFile(dir.filePath(u"Salon.json"_s), damaged);
    writeFile(dir.filePath(u"ustawienia.json"_s), foreign);
    writeFile(dir.filePath(u".ukryty.json"_s), tankFileBytes(sampleTank(u"Ukryty"_s)));
    writeFile(dir.filePath(u"notatki.txt"_s), "x");
    QCOMPARE(store.saveNew(sampleTank(u"Salon"_s)).fileName, u"Salon (2).json"_s);
    QCOMPARE(store.saveNew(sampleTank(u"ustawienia"_s)).fileName, u"ustawienia (2).json"_s);

    const QList<TankListing> listed = store.list();
    QCOMPARE(listed.size(), 4);
    QCOMPARE(listed.at(0).tank.name, u"Salon"_s);
    QCOMPARE(listed.at(1).tank.name, u"ustawienia"_s);
    QCOMPARE(listed.at(2).fileName, u"Salon.json"_s);
    QCOMPARE(listed.at(2).problem, TankProblem::Damaged);
    QCOMPARE(listed.at(3).problem, TankProblem::Foreign);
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
    QVERIFY(::mkfifo(QFile::encodeName(dir.filePath(u"rura.json"_s)).constData(), 0600) == 0);
    QVERIFY(QDir(dir.path()).mkdir(u"folder.json"_s));
    QVERIFY(QFile::link(u"/dev/zero"_s, dir.filePath(u"zero.json"_s)));
    QList<TankListing> listed = store.list(); // never waits on the pipe nor reads the device
    QCOMPARE(listed.size(), 2);
    for (const TankListing &listing : listed)
        QCOMPARE(listing.problem, TankProblem::NotRegular);
    QCOMPARE(store.replace(u"rura.json"_s, sampleTank(u"A"_s)).state, TankChange::NotRegular);
    QCOMPARE(store.replace(u"zero.json"_s, sampleTank(u"A"_s)).state, TankChange::NotRegular);
    QVERIFY(QFileInfo(dir.filePath(u"rura.json"_s)).isSymLink() == false);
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
    const TankChangeOutcome renamed = store.rename(first, u"  Nowy  dom "_s);
    QCOMPARE(renamed.state, TankChange::Done);
    QCOMPARE(renamed.fileName, u"Nowy dom.json"_s);
    QVERIFY(!QFileInfo::exists(dir.filePath(first)));
    const TankListing listing = store.read(renamed.fileName);
    QCOMPARE(listing.tank.name, u"Nowy dom"_s);
    QCOMPARE(listing.tank.inputs, sampleTank(u"x"_s).inputs);
    // A name that differs only in case is written in place: on a file system
    // that ignores case a second file would be the first.
    QCOMPARE(store.rename(renamed.fileName, u"nowy dom"_s).fileName, u"Nowy dom.json"_s);
    QCOMPARE(store.read(u"Nowy dom.json"_s).tank.name, u"nowy dom"_s);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);

    QCOMPARE(store.remove(u"Nowy dom.json"_s).state, TankChange::Done);
    QVERIFY(store.list().isEmpty());
    QCOMPARE(store.remove(u"Nowy dom.json"_s).state, TankChange::Missing);
    QCOMPARE(store.rename(u"Nowy dom.json"_s, u"X"_s).state, TankChange::Missing);
}

void TestTankStore::lastUsed()
{
    QTemporaryDir dir;
    TankStore store(dir.path());
    QCOMPARE(store.lastUsed(), QString());
    const QString first = store.saveNew(sampleTank(u"A"_s)).fileName;
    store.setLastUsed(first);
    QCOMPARE(store.lastUsed(), first);
    // It follows a rename and is forgotten when its file goes.
    const QString renamed = store.rename(first, u"B"_s).fileName;
    QCOMPARE(store.lastUsed(), renamed);
    store.remove(renamed);
    QCOMPARE(store.lastUsed(), QString());
    // Never taken as a tank, nor as a way out of the folder.
    writeFile(dir.filePath(u"ostatnie"_s), "../../etc/passwd.json\n");
    QCOMPARE(store.lastUsed(), QString());
    QVERIFY(store.list().isEmpty());
}

void TestTankStore::changesWaitForAnotherCopy()
{
    QTemporaryDir dir;
    TankStore store(dir.path());
    const QString fileName = store.saveNew(sampleTank(u"A"_s)).fileName;
    const safefile::FolderLock held(QFile::encodeName(dir.path()), std::chrono::milliseconds(0));
    QCOMPARE(held.state(), safefile::FolderLock::State::Locked);
    // flock locks belong to the open file description, so the other copy is a child process.
    const pid_t child = ::fork();
    if (child == 0) {
        TankStore other(dir.path());
        const bool busy = other.saveNew(sampleTank(u"B"_s)).state == TankChange::Busy
            && other.remove(fileName).state == TankChange::Busy;
        ::_exit(busy ? 0 : 1);
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    QCOMPARE(store.list().size(), 1);
}

void TestTankStore::failedWriteLeavesNothing()
{
    if (::geteuid() == 0)
        QSKIP("the superuser writes into read-only folders");
    QTemporaryDir dir;
    TankStore store(dir.path());
    const QString fileName = store.saveNew(sampleTank(u"A"_s)).fileName;
    const QByteArray before = fileBytes(dir.filePath(fileName));
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0500) == 0);
    const TankChangeOutcome outcome = store.replace(fileName, sampleTank(u"Z"_s));
    ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
    QCOMPARE(outcome.state, TankChange::Failed);
    QVERIFY(!tankChangeText(outcome, fileName).isEmpty());
    QCOMPARE(fileBytes(dir.filePath(fileName)), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

QTEST_GUILESS_MAIN(TestTankStore)
#include "test_tank_store.moc"
