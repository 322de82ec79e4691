// The lighting settings file: what is saved comes back, what is damaged
// gives defaults without a failure, a folder that cannot be written is
// reported by save, and restoring the defaults forgets the saved values.
// Whatever lies at the file's name, nothing but a regular file is read or
// replaced, and nothing waits for good; two copies of the program sharing the
// file keep each other's changes; what a save does not know stays.

#include "settings_store.h"
#include "light_schedule.h"
#include "tariff.h"
#include "settings_file_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <future>
#include <memory>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

LightingSettings ownSettings()
{
    LightingSettings settings;
    settings.pricePerKwh = 0.6212L;
    settings.hoursPerDay = 10;
    settings.ledEfficacy = 132.5;
    settings.lamps = {{LedLamps, 0, 2500}, {LedLamps, 36, 0}, {FluorescentTubes, 54, 0},
                      {CompactLamps, 11, 0}, {HqiLamps, 150, 0}, {FluorescentTubes, 0.5, 0}};
    return settings;
}

// One lamp for each way of giving its photons and each fitting.
QList<UserLamp> describedLamps()
{
    QList<UserLamp> lamps;
    const auto add = [&lamps](LampType type, double watts, double lumens, const LampDescription &description) {
        UserLamp lamp{type, watts, lumens};
        lamp.photons = description;
        lamps.append(lamp);
    };
    LampDescription colour;
    colour.given = LampGiven::ByColour;
    colour.colourTemperatureK = 4250.5;
    colour.rendering = ColourRendering::Ra95;
    add(LedLamps, 0, 3100, colour);
    LampDescription ppf;
    ppf.given = LampGiven::ByPpf;
    ppf.ppf = 137.25;
    ppf.colourTemperatureK = 3000;
    add(LedLamps, 40, 0, ppf);
    LampDescription efficacy;
    efficacy.given = LampGiven::ByEfficacy;
    efficacy.efficacy = 2.75;
    add(LedLamps, 60, 0, efficacy);
    LampDescription channels;
    channels.given = LampGiven::ByChannels;
    channels.channels = {{LampLight::RedLed, 12, 0, 0}, {LampLight::GreenLed, 0, 8.5, 0},
                         {LampLight::BlueLed, 10.25, 0, 0}, {LampLight::WhiteLed, 20, 0, 6500}};
    add(LedLamps, 52, 0, channels);
    for (const LampFitting fitting : {LampFitting::Reflector, LampFitting::PlainFixture, LampFitting::Bare}) {
        LampDescription fitted;
        fitted.fitting = fitting;
        add(FluorescentTubes, 54, 0, fitted);
    }
    return lamps;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs `work` on a thread of its own and waits for it at most `limit`: a load
// or save that blocks for good fails the test instead of hanging it. The work
// must own what it uses, since a thread that never ends outlives the test.
bool finishesWithin(std::function<void()> work, std::chrono::seconds limit = std::chrono::seconds(10))
{
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    std::thread([work = std::move(work), done] {
        work();
        done->set_value();
    }).detach();
    return finished.wait_for(limit) == std::future_status::ready;
}

// A hand-edited file: three lamps, a price and hours, and a note without '='.
const QByteArray HandEditedFile("[lamps]\n"
                                "1\\type=1\n1\\watts=24\n"
                                "2\\type=3\n2\\lumens=1500\n"
                                "3\\type=2\n3\\watts=150\n"
                                "size=3\n"
                                "\n"
                                "[lighting]\n"
                                "notatka bez znaku rownosci\n"
                                "hoursPerDay=9\n"
                                "pricePerKwh=0.8\n");

LightingSettings handEditedSettings()
{
    LightingSettings settings;
    settings.pricePerKwh = 0.8L;
    settings.hoursPerDay = 9;
    settings.lamps = {{FluorescentTubes, 24, 0}, {LedLamps, 0, 1500}, {HqiLamps, 150, 0}};
    return settings;
}

// One change by one of two copies of the program that share the file.
struct CopyStep {
    enum Action { AddLamp, SetPrice, SetHours, RestoreDefaults };
    int copy = 0; // 0: A, opened first; 1: B
    Action action = AddLamp;
    UserLamp lamp;
    long double value = 0;
};

// Makes the change as the lamps window would, from what the copy shows.
bool applyStep(const CopyStep &step, LightingSettingsStore &store, LightingSettings &shown)
{
    switch (step.action) {
    case CopyStep::AddLamp: shown.lamps.append(step.lamp); break;
    case CopyStep::SetPrice: shown.pricePerKwh = step.value; break;
    case CopyStep::SetHours: shown.hoursPerDay = int(step.value); break;
    case CopyStep::RestoreDefaults: shown = LightingSettings{}; return store.restoreDefaults();
    }
    return store.save(shown);
}

// Another copy of the program, in a process of its own: it loads the settings
// when started, then makes the changes it is sent, one at a time.
class OtherCopy {
public:
    explicit OtherCopy(const QString &path)
    {
        int toChild[2];
        int fromChild[2];
        if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(toChild[1]);
            ::close(fromChild[0]);
            LightingSettingsStore store(path);
            LightingSettings shown = store.load();
            char reply = 1;
            bool replied = ::write(fromChild[1], &reply, 1) == 1;
            CopyStep step;
            while (replied && ::read(toChild[0], &step, sizeof step) == ssize_t(sizeof step)) {
                reply = applyStep(step, store, shown) ? 1 : 0;
                replied = ::write(fromChild[1], &reply, 1) == 1;
            }
            ::_exit(0);
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        m_to = toChild[1];
        m_from = fromChild[0];
        char loaded = 0;
        m_started = m_pid > 0 && ::read(m_from, &loaded, 1) == 1;
    }
    ~OtherCopy()
    {
        ::close(m_to);
        ::close(m_from);
        if (m_pid > 0)
            ::waitpid(m_pid, nullptr, 0);
    }
    OtherCopy(const OtherCopy &) = delete;
    OtherCopy &operator=(const OtherCopy &) = delete;

    bool started() const { return m_started; }
    // True when the copy's save went well.
    bool apply(const CopyStep &step)
    {
        char reply = 0;
        return ::write(m_to, &step, sizeof step) == ssize_t(sizeof step) && ::read(m_from, &reply, 1) == 1
               && reply == 1;
    }

private:
    pid_t m_pid = -1;
    int m_to = -1;
    int m_from = -1;
    bool m_started = false;
};

} // namespace

Q_DECLARE_METATYPE(LightingSettings)
Q_DECLARE_METATYPE(SettingsLoad)
Q_DECLARE_METATYPE(QList<CopyStep>)

class TestLightingSettings : public QObject {
    Q_OBJECT

private slots:
    void init();

    void missingFileGivesDefaults();
    void roundTrip_data();
    void roundTrip();
    void damagedFile_data();
    void damagedFile();
    void unwritableFolder();
    void restoreDefaults();
    void livesInTheUsersConfigurationFolder();

    void notARegularFile_data();
    void notARegularFile();
    void lockFolderIsNoObstacle();
    void lockHeldByAnotherCopy();
    void damagedLines_data();
    void damagedLines();
    void oversizedFile_data();
    void oversizedFile();
    void twoCopies_data();
    void twoCopies();
    void whatTheSaveDoesNotKnowStays_data();
    void whatTheSaveDoesNotKnowStays();
    void linkStaysALink_data();
    void linkStaysALink();
    void replacedInOneStep();
    void staleTemporariesGoAtTheNextSave();

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QString path() const { return m_folder->filePath(u"lighting.ini"_s); }
};

void TestLightingSettings::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void TestLightingSettings::missingFileGivesDefaults()
{
    LightingSettingsStore store(path());
    QCOMPARE(store.load(), LightingSettings{});
    QVERIFY(!QFile::exists(path()));
}

void TestLightingSettings::roundTrip_data()
{
    QTest::addColumn<LightingSettings>("settings");

    QTest::newRow("defaults") << LightingSettings{};
    QTest::newRow("own values and lamps") << ownSettings();
    LightingSettings edges;
    edges.pricePerKwh = 100;
    edges.hoursPerDay = 1;
    edges.ledEfficacy = 40;
    edges.lamps = {{LedLamps, 0, 500000}, {HqiLamps, 2000, 0}, {LedLamps, 0.1, 0}};
    QTest::newRow("range ends") << edges;
    LightingSettings free;
    free.pricePerKwh = 0;
    free.hoursPerDay = 24;
    free.ledEfficacy = 250;
    QTest::newRow("free light, all day") << free;
    // The keeper's day on G12w with own prices and hours; a path that needs
    // quoting and is no Latin-1.
    LightingSettings day = ownSettings();
    day.scheduleOn = true;
    day.schedule = presetSchedule(SchedulePreset::Siesta, DayShape{9 * 60, 8, 30, 2, 5, 2});
    day.tariff = defaultTariff(TariffKind::G12w);
    day.tariff.prices = {1.0512L, 0.5899L, 0};
    day.tariff.workingWinter[21] = 1;
    day.tariff.winterTimeAllYear = true;
    day.hourlyPricesPath = u"/home/żaneta/ceny; \"dzień\".csv"_s;
    QTest::newRow("schedule and zoned tariff") << day;
    LightingSettings hourly;
    hourly.tariff = defaultTariff(TariffKind::Hourly);
    hourly.schedule = presetSchedule(SchedulePreset::Moon, DayShape{});
    QTest::newRow("hourly prices, schedule kept but off") << hourly;
    LightingSettings described;
    described.lamps = describedLamps();
    described.measuredClarity = 0.873;
    described.fluxScale = 0.85;
    QTest::newRow("lamps in photons, the meter's values") << described;
}

void TestLightingSettings::roundTrip()
{
    QFETCH(LightingSettings, settings);
    {
        LightingSettingsStore store(path());
        QVERIFY(store.save(settings));
    }
    // A new store, as at the next start.
    LightingSettingsStore store(path());
    const LightingSettings loaded = store.load();
    QCOMPARE(loaded, settings);
    // The price comes back to the bit, so the costs do too.
    QVERIFY(loaded.pricePerKwh == settings.pricePerKwh);

    // Saving fewer lamps leaves none of the old ones behind.
    LightingSettings fewer = settings;
    fewer.lamps = fewer.lamps.mid(0, 1);
    {
        LightingSettingsStore again(path());
        QVERIFY(again.save(fewer));
    }
    QCOMPARE(LightingSettingsStore(path()).load(), fewer);
}

void TestLightingSettings::damagedFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<LightingSettings>("expected");
    QTest::addColumn<SettingsLoad>("outcome");

    const LightingSettings defaults;
    QTest::newRow("empty") << QByteArray() << defaults << SettingsLoad::Read;
    QTest::newRow("binary garbage") << QByteArray("\x00\xff\xfe[[[\x01=\x02\n\x80\x81", 12) << defaults << SettingsLoad::Damaged;
    QTest::newRow("unclosed section") << QByteArray("[lighting\npricePerKwh=1.15\n") << defaults
                                      << SettingsLoad::Damaged;
    LightingSettings hoursAfterComment;
    hoursAfterComment.hoursPerDay = 8;
    QTest::newRow("comment after a heading") << QByteArray(" [ lighting ] ; mine\nhoursPerDay=8 ; mine too\n")
                                             << hoursAfterComment << SettingsLoad::Read;

    LightingSettings hoursOnly;
    hoursOnly.hoursPerDay = 8;
    QTest::newRow("values out of range keep their defaults")
        << QByteArray("[lighting]\npricePerKwh=150\nhoursPerDay=8\nledEfficacy=300\n") << hoursOnly << SettingsLoad::Read;
    QTest::newRow("no numbers") << QByteArray("[lighting]\npricePerKwh=drogo\nhoursPerDay=12,5\nledEfficacy=\n")
                                << defaults << SettingsLoad::Read;
    LightingSettings price;
    price.pricePerKwh = 1.15L;
    QTest::newRow("comma and blanks") << QByteArray("[lighting]\npricePerKwh=\" 1,15 \"\nhoursPerDay=0\n") << price << SettingsLoad::Read;

    LightingSettings someLamps;
    someLamps.lamps = {{FluorescentTubes, 24, 0}, {LedLamps, 0, 1500}};
    QTest::newRow("damaged lamps left out")
        << QByteArray("[lamps]\nsize=7\n"
                      "1\\type=1\n1\\watts=24\n"
                      "2\\type=9\n2\\watts=24\n"      // no such type
                      "3\\type=3\n3\\lumens=abc\n"    // lumens that are no number
                      "4\\type=3\n4\\lumens=1500\n"
                      "5\\type=0\n5\\watts=-3\n"      // negative watts
                      "6\\type=x\n6\\watts=10\n")     // type that is no number; 7 missing
        << someLamps << SettingsLoad::Read;

    QByteArray many("[lamps]\nsize=100000\n");
    for (int i = 1; i <= 60; ++i)
        many += QByteArray::number(i) + "\\type=1\n" + QByteArray::number(i) + "\\watts=10\n";
    LightingSettings capped;
    capped.lamps = QList<UserLamp>(MaxUserLamps, UserLamp{FluorescentTubes, 10, 0});
    QTest::newRow("more lamps than a tank holds") << many << capped << SettingsLoad::Read;

    // Counted to the entries there are, not to the size: no wait, no message.
    LightingSettings oneLamp;
    oneLamp.lamps = {{FluorescentTubes, 10, 0}};
    QTest::newRow("lamp count far beyond the entries")
        << QByteArray("[lamps]\n1\\type=1\n1\\watts=10\nsize=2147483647\n") << oneLamp << SettingsLoad::Read;
}

void TestLightingSettings::damagedFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(LightingSettings, expected);
    QFETCH(SettingsLoad, outcome);

    writeFile(path(), bytes);
    auto store = std::make_shared<LightingSettingsStore>(path());
    auto loaded = std::make_shared<LightingSettings>();
    QVERIFY(finishesWithin([store, loaded] { *loaded = store->load(); }));
    QCOMPARE(*loaded, expected);
    QCOMPARE(store->lastLoad(), outcome);
    // Reading changes nothing.
    QCOMPARE(readFile(path()), bytes);
}

void TestLightingSettings::unwritableFolder()
{
    // A plain file where the folder should be: no folder can be made there,
    // not even by root.
    const QString blocker = m_folder->filePath(u"not-a-folder"_s);
    writeFile(blocker, "x");
    const QString inside = blocker + u"/fitolum/lighting.ini"_s;

    LightingSettingsStore store(inside);
    QVERIFY(!store.save(ownSettings()));
    QVERIFY(!store.restoreDefaults());
    QCOMPARE(store.lastSave(), SettingsSave::Failed);
    QCOMPARE(store.load(), LightingSettings{});
    QCOMPARE(QFile(blocker).size(), 1);

    // Once the folder can be made, the next save says it went well.
    QVERIFY(QFile::remove(blocker));
    QVERIFY(store.save(ownSettings()));
    QCOMPARE(store.lastSave(), SettingsSave::Saved);
    QCOMPARE(LightingSettingsStore(inside).load(), ownSettings());
}

void TestLightingSettings::restoreDefaults()
{
    {
        LightingSettingsStore store(path());
        QVERIFY(store.save(ownSettings()));
        QCOMPARE(store.load(), ownSettings());
        QVERIFY(store.restoreDefaults());
        QCOMPARE(store.load(), LightingSettings{});
    }
    QCOMPARE(LightingSettingsStore(path()).load(), LightingSettings{});
}

void TestLightingSettings::livesInTheUsersConfigurationFolder()
{
    const QString config = m_folder->filePath(u"config"_s);
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    {
        LightingSettingsStore store;
        QCOMPARE(QDir::cleanPath(store.fileName()), config + u"/fitolum/fitolum.ini"_s);
        QVERIFY(store.save(ownSettings()));
        QVERIFY(QFile::exists(config + u"/fitolum/fitolum.ini"_s));
    }
    // Nothing in the working folder, where the plant list lives.
    QVERIFY(QDir::current().entryList({u"*.ini"_s}, QDir::Files).isEmpty());
    if (previous.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", previous);
}

void TestLightingSettings::notARegularFile_data()
{
    QTest::addColumn<Node>("node");
    QTest::addColumn<bool>("behindALink");
    QTest::addColumn<bool>("afterTheLoad"); // put there while the program runs

    QTest::newRow("device behind a link") << Node::Device << true << false;
    QTest::newRow("device") << Node::Device << false << false;
    QTest::newRow("named pipe") << Node::NamedPipe << false << false;
    QTest::newRow("named pipe put there later") << Node::NamedPipe << false << true;
    QTest::newRow("named pipe behind a link, put there later") << Node::NamedPipe << true << true;
    QTest::newRow("socket") << Node::Socket << false << false;
    QTest::newRow("folder") << Node::Folder << false << false;
    QTest::newRow("folder put there later") << Node::Folder << false << true;
}

void TestLightingSettings::notARegularFile()
{
    QFETCH(Node, node);
    QFETCH(bool, behindALink);
    QFETCH(bool, afterTheLoad);

    const QString nodePath = behindALink ? m_folder->filePath(u"node"_s) : path();
    auto store = std::make_shared<LightingSettingsStore>(path());
    auto loaded = std::make_shared<LightingSettings>();
    if (afterTheLoad) {
        QVERIFY(store->save(ownSettings()));
        QCOMPARE(store->load(), ownSettings());
        QVERIFY(QFile::remove(path()));
    }
    if (!makeNode(node, nodePath))
        QSKIP("this system or user cannot make such a node here");
    if (behindALink)
        QVERIFY(QFile::link(nodePath, path()));
    const mode_t type = fileType(nodePath);

    // Refused at once: not opened for good, not read, never written to nor
    // renamed over.
    if (!afterTheLoad) {
        QVERIFY(finishesWithin([store, loaded] { *loaded = store->load(); }));
        QCOMPARE(*loaded, LightingSettings{});
        QCOMPARE(store->lastLoad(), SettingsLoad::NotRegularFile);
    }
    auto saved = std::make_shared<bool>(true);
    QVERIFY(finishesWithin([store, saved] { *saved = store->save(ownSettings()) || store->restoreDefaults(); }));
    QVERIFY(!*saved);
    QCOMPARE(store->lastSave(), SettingsSave::NotRegularFile);

    QCOMPARE(fileType(nodePath), type);
    if (behindALink)
        QCOMPARE(fileType(path()), mode_t(S_IFLNK));
    // Nothing left beside it either.
    const QStringList expected = behindALink ? QStringList{u"lighting.ini"_s, u"node"_s} : QStringList{u"lighting.ini"_s};
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             expected);
}

void TestLightingSettings::lockFolderIsNoObstacle()
{
    // The lock file QSettings takes: as a folder it once kept a save
    // retrying for good.
    QVERIFY(QDir().mkdir(path() + u".lock"_s));
    auto store = std::make_shared<LightingSettingsStore>(path());
    auto saved = std::make_shared<bool>(false);
    QVERIFY(finishesWithin([store, saved] {
        store->load();
        *saved = store->save(ownSettings());
    }));
    QVERIFY(*saved);
    QCOMPARE(LightingSettingsStore(path()).load(), ownSettings());
}

void TestLightingSettings::lockHeldByAnotherCopy()
{
    LightingSettings before;
    before.hoursPerDay = 6;
    QVERIFY(LightingSettingsStore(path()).save(before));
    const QByteArray bytes = readFile(path());

    auto store = std::make_shared<LightingSettingsStore>(path());
    QCOMPARE(store->load(), before);
    {
        const FolderLockedElsewhere other(m_folder->path());
        QVERIFY(other.locked());
        // A moment's wait, then the save gives up and says so; the file is
        // as the other copy left it.
        auto saved = std::make_shared<bool>(true);
        QVERIFY(finishesWithin([store, saved] { *saved = store->save(ownSettings()); }));
        QVERIFY(!*saved);
        QCOMPARE(store->lastSave(), SettingsSave::LockBusy);
        QCOMPARE(readFile(path()), bytes);
    }
    // The change is still this copy's to save once the lock is free.
    QVERIFY(store->save(ownSettings()));
    QCOMPARE(store->lastSave(), SettingsSave::Saved);
    QCOMPARE(LightingSettingsStore(path()).load(), ownSettings());
}

void TestLightingSettings::damagedLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<LightingSettings>("readable");

    QTest::newRow("line without =") << HandEditedFile << handEditedSettings();

    // The keys under a heading that is not whole belong to no section anyone
    // can tell; those after the next heading are read.
    LightingSettings afterBrokenHeading;
    afterBrokenHeading.ledEfficacy = 90;
    QTest::newRow("heading without its bracket")
        << QByteArray("[lamps\n1\\type=1\n1\\watts=24\nsize=1\n[lighting]\nledEfficacy=90\n") << afterBrokenHeading;

    LightingSettings hours;
    hours.hoursPerDay = 7;
    QTest::newRow("key left out") << QByteArray("[lighting]\r\n=7\r\nhoursPerDay=7\r\n") << hours;
}

void TestLightingSettings::damagedLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(LightingSettings, readable);

    // A damaged line spoils only itself.
    writeFile(path(), bytes);
    LightingSettingsStore store(path());
    QCOMPARE(store.load(), readable);
    QCOMPARE(store.lastLoad(), SettingsLoad::Damaged);
    QVERIFY(!QFile::exists(store.backupFileName()));

    // The first save keeps the file as it was, and says so.
    LightingSettings changed = readable;
    changed.lamps.append({LedLamps, 20, 0});
    QVERIFY(store.save(changed));
    QCOMPARE(store.lastSave(), SettingsSave::SavedWithBackup);
    QCOMPARE(readFile(store.backupFileName()), bytes);
    LightingSettingsStore next(path());
    QCOMPARE(next.load(), changed);
    QCOMPARE(next.lastLoad(), SettingsLoad::Read);

    // A later save is a plain one.
    changed.pricePerKwh = 1;
    QVERIFY(store.save(changed));
    QCOMPARE(store.lastSave(), SettingsSave::Saved);

    // The backup is the first damaged file for good: a file damaged again
    // is replaced without it.
    writeFile(path(), readFile(path()) + "druga notatka\n");
    LightingSettingsStore again(path());
    QCOMPARE(again.load(), changed);
    QCOMPARE(again.lastLoad(), SettingsLoad::Damaged);
    QVERIFY(again.save(readable));
    QCOMPARE(again.lastSave(), SettingsSave::Saved);
    QCOMPARE(readFile(again.backupFileName()), bytes);
    QCOMPARE(LightingSettingsStore(path()).load(), readable);
}

void TestLightingSettings::oversizedFile_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("sparse");

    QTest::newRow("a byte over 1 MB") << MaxSettingsFileSize + 1 << false;
    QTest::newRow("300 MB") << qint64(300) * 1024 * 1024 << true;
}

void TestLightingSettings::oversizedFile()
{
    QFETCH(qint64, size);
    QFETCH(bool, sparse);

    // Readable settings at the start of it, so that a read would show.
    QByteArray start("[lighting]\nhoursPerDay=8\n");
    {
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(start), start.size());
        if (sparse)
            QVERIFY(file.resize(size));
        else
            QCOMPARE(file.write(QByteArray(size - start.size(), ';')), size - start.size());
    }

    auto store = std::make_shared<LightingSettingsStore>(path());
    auto loaded = std::make_shared<LightingSettings>();
    QVERIFY(finishesWithin([store, loaded] { *loaded = store->load(); }));
    QCOMPARE(*loaded, LightingSettings{});
    QCOMPARE(store->lastLoad(), SettingsLoad::TooLarge);
    QCOMPARE(QFileInfo(path()).size(), size);

    // A change replaces it, kept first.
    LightingSettings changed;
    changed.hoursPerDay = 10;
    QVERIFY(store->save(changed));
    QCOMPARE(store->lastSave(), SettingsSave::SavedWithBackup);
    QCOMPARE(QFileInfo(store->backupFileName()).size(), size);
    QVERIFY(QFileInfo(path()).size() < 1024);
    QCOMPARE(LightingSettingsStore(path()).load(), changed);
}

void TestLightingSettings::twoCopies_data()
{
    QTest::addColumn<QList<CopyStep>>("steps");
    QTest::addColumn<LightingSettings>("expected"); // at the next start

    const int a = 0;
    const int b = 1;
    LightingSettings aLamp;
    aLamp.lamps = {{LedLamps, 20, 0}};
    // The lamp list is one value: the last copy to change it wrote it whole.
    QTest::newRow("both add a lamp") << QList<CopyStep>{{b, CopyStep::AddLamp, {LedLamps, 0, 500}, 0},
                                                        {a, CopyStep::AddLamp, {LedLamps, 20, 0}, 0}}
                                     << aLamp;

    LightingSettings lampsAndPrice;
    lampsAndPrice.pricePerKwh = 0.8L;
    lampsAndPrice.lamps = {{FluorescentTubes, 24, 0}, {HqiLamps, 150, 0}};
    QTest::newRow("lamps by one, price by the other")
        << QList<CopyStep>{{a, CopyStep::AddLamp, {FluorescentTubes, 24, 0}, 0},
                           {a, CopyStep::AddLamp, {HqiLamps, 150, 0}, 0},
                           {b, CopyStep::SetPrice, {}, 0.8L}}
        << lampsAndPrice;

    LightingSettings priceAndHours;
    priceAndHours.pricePerKwh = 0.55L;
    priceAndHours.hoursPerDay = 14;
    QTest::newRow("each its own value") << QList<CopyStep>{{a, CopyStep::SetPrice, {}, 0.55L},
                                                           {b, CopyStep::SetHours, {}, 14}}
                                        << priceAndHours;

    QTest::newRow("defaults after lamps added by the other")
        << QList<CopyStep>{{a, CopyStep::SetPrice, {}, 0.9L},
                           {b, CopyStep::AddLamp, {FluorescentTubes, 24, 0}, 0},
                           {b, CopyStep::AddLamp, {LedLamps, 0, 900}, 0},
                           {a, CopyStep::RestoreDefaults, {}, 0}}
        << LightingSettings{};
}

void TestLightingSettings::twoCopies()
{
    QFETCH(QList<CopyStep>, steps);
    QFETCH(LightingSettings, expected);

    // A starts first, B after it, as a program of its own; both before
    // either changes anything.
    LightingSettingsStore a(path());
    LightingSettings shownByA = a.load();
    OtherCopy b(path());
    QVERIFY(b.started());

    for (const CopyStep &step : steps)
        QVERIFY(step.copy == 0 ? applyStep(step, a, shownByA) : b.apply(step));
    QCOMPARE(LightingSettingsStore(path()).load(), expected);
    // No lamp records left behind for another version to count.
    if (expected.lamps.isEmpty()) {
        const QByteArray bytes = readFile(path());
        QVERIFY2(!bytes.contains("size=") && !bytes.contains("\\type"), bytes.constData());
    }
}

void TestLightingSettings::whatTheSaveDoesNotKnowStays_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<LightingSettings>("changed");
    QTest::addColumn<QByteArray>("after");

    // As a later version might write it: its own section, key, comment and
    // a field of each lamp.
    const QByteArray later("; fitolum 2\n"
                           "[window]\n"
                           "x=10\n"
                           "y=20\n"
                           "\n"
                           "[lighting]\n"
                           "pricePerKwh=0.5\n"
                           "dimmer=80 ; per cent\n"
                           "hoursPerDay=10\n"
                           "\n"
                           "[lamps]\n"
                           "1\\type=1\n"
                           "1\\watts=24\n"
                           "1\\length=60\n"
                           "2\\type=3\n"
                           "2\\lumens=900\n"
                           "2\\length=90\n"
                           "size=2\n");
    LightingSettings read;
    read.pricePerKwh = 0.5L;
    read.hoursPerDay = 10;
    read.lamps = {{FluorescentTubes, 24, 0}, {LedLamps, 0, 900}};

    LightingSettings hours = read;
    hours.hoursPerDay = 8;
    QByteArray hoursAfter = later;
    hoursAfter.replace("hoursPerDay=10", "hoursPerDay=8");
    QTest::newRow("one value") << later << hours << hoursAfter;

    LightingSettings efficacy = read;
    efficacy.ledEfficacy = 95.5;
    QByteArray efficacyAfter = later;
    efficacyAfter.replace("hoursPerDay=10\n", "hoursPerDay=10\nledEfficacy=95.5\n");
    QTest::newRow("a value not there yet") << later << efficacy << efficacyAfter;

    LightingSettings added = read;
    added.lamps.append({HqiLamps, 70, 0});
    QByteArray addedAfter = later;
    addedAfter.replace("size=2\n", "3\\type=2\n3\\watts=70\nsize=3\n");
    QTest::newRow("a lamp added") << later << added << addedAfter;

    LightingSettings removed = read;
    removed.lamps.removeFirst();
    QByteArray removedAfter = later;
    removedAfter.replace("1\\type=1\n1\\watts=24\n1\\length=60\n2\\type=3\n2\\lumens=900\n2\\length=90\nsize=2\n",
                         "1\\type=3\n1\\lumens=900\n1\\length=90\nsize=1\n");
    QTest::newRow("a lamp removed") << later << removed << removedAfter;

    LightingSettings price;
    price.pricePerKwh = 0.42L;
    QTest::newRow("line ends of the file, a section not there yet")
        << QByteArray("\xEF\xBB\xBF[window]\r\nx=1\r\n") << price
        << QByteArray("\xEF\xBB\xBF[window]\r\nx=1\r\n\r\n[lighting]\r\npricePerKwh=0.42\r\n");
    QTest::newRow("no line end at the end")
        << QByteArray("[lighting]\nhoursPerDay=12") << price << QByteArray("[lighting]\nhoursPerDay=12\npricePerKwh=0.42\n");
    // The CR stays the line's own rather than becoming half a line end.
    QTest::newRow("a CR ends the last line")
        << QByteArray("[window]\nnote=a\r") << price
        << QByteArray("[window]\nnote=a\r\r\n\n[lighting]\npricePerKwh=0.42\n");
    // A damaged first line goes; the key after it keeps the bytes it starts
    // with, which at the very start would read as a byte order mark.
    QTest::newRow("a key that starts like a byte order mark")
        << QByteArray("\x0c\n\xEF\xBB\xBF" "e=1\n") << price
        << QByteArray("\n\xEF\xBB\xBF" "e=1\n\n[lighting]\npricePerKwh=0.42\n");
}

void TestLightingSettings::whatTheSaveDoesNotKnowStays()
{
    QFETCH(QByteArray, before);
    QFETCH(LightingSettings, changed);
    QFETCH(QByteArray, after);

    writeFile(path(), before);
    LightingSettingsStore store(path());
    store.load();
    QVERIFY(store.save(changed));
    QCOMPARE(readFile(path()), after);
    QCOMPARE(LightingSettingsStore(path()).load(), changed);
}

void TestLightingSettings::linkStaysALink_data()
{
    QTest::addColumn<QStringList>("links"); // the link at the settings file's name first
    QTest::addColumn<bool>("targetThere");

    QTest::newRow("relative") << QStringList{u"real/settings.ini"_s} << true;
    QTest::newRow("absolute") << QStringList{u"@/real/settings.ini"_s} << true;
    QTest::newRow("a chain of two") << QStringList{u"real/link.ini"_s, u"settings.ini"_s} << true;
    QTest::newRow("to a file not there yet") << QStringList{u"real/settings.ini"_s} << false;
}

void TestLightingSettings::linkStaysALink()
{
    QFETCH(QStringList, links);
    QFETCH(bool, targetThere);

    QVERIFY(QDir(m_folder->path()).mkdir(u"real"_s));
    const QString target = m_folder->filePath(u"real/settings.ini"_s);
    if (targetThere)
        QVERIFY(LightingSettingsStore(target).save(ownSettings()));
    // Each link's text relative to its own folder, or absolute.
    QString from = path();
    for (QString to : links) {
        to.replace(u"@"_s, m_folder->path());
        QVERIFY(::symlink(QFile::encodeName(to).constData(), QFile::encodeName(from).constData()) == 0);
        from = QFileInfo(from).dir().filePath(to);
    }

    LightingSettingsStore store(path());
    QCOMPARE(store.load(), targetThere ? ownSettings() : LightingSettings{});
    LightingSettings changed;
    changed.hoursPerDay = 5;
    QVERIFY(store.save(changed));

    QCOMPARE(fileType(path()), mode_t(S_IFLNK));
    QCOMPARE(fileType(target), mode_t(S_IFREG));
    QCOMPARE(LightingSettingsStore(target).load(), changed);
    // The new file was made beside the target, and nothing is left of it.
    const auto filter = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    QCOMPARE(QDir(m_folder->path()).entryList(filter), (QStringList{u"lighting.ini"_s, u"real"_s}));
    QCOMPARE(QDir(m_folder->filePath(u"real"_s)).entryList(filter),
             (links.size() == 2 ? QStringList{u"link.ini"_s, u"settings.ini"_s} : QStringList{u"settings.ini"_s}));
}

void TestLightingSettings::replacedInOneStep()
{
    QVERIFY(LightingSettingsStore(path()).save(ownSettings()));
    const QByteArray old = readFile(path());
    QCOMPARE(::chmod(QFile::encodeName(path()).constData(), 0640), 0);
    // A reader that opened the old file goes on reading it whole: the new
    // one is written beside it and takes its name in one step.
    QFile reader(path());
    QVERIFY(reader.open(QIODevice::ReadOnly));

    LightingSettingsStore store(path());
    store.load();
    LightingSettings changed = ownSettings();
    changed.lamps.clear();
    QVERIFY(store.save(changed));
    QCOMPARE(reader.readAll(), old);
    QCOMPARE(LightingSettingsStore(path()).load(), changed);
    // The file made private stays private.
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(path()).constData(), &info), 0);
    QCOMPARE(info.st_mode & 07777, mode_t(0640));
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{u"lighting.ini"_s});
}

// A copy that died mid-save left its temporaries; the next save clears those
// of this file and its backup once they are old, and nothing else.
void TestLightingSettings::staleTemporariesGoAtTheNextSave()
{
    const QStringList stale{u".lighting.ini.k3x9a0b1.tmp"_s, u".lighting.ini.bak.77.tmp"_s};
    const QStringList kept{u".lighting.ini.young1.tmp"_s, u".other.ini.k3x9a0b1.tmp"_s};
    for (const QString &name : stale + kept) {
        writeFile(m_folder->filePath(name), "[Lighting]\nPrice=0.");
        QFile file(m_folder->filePath(name));
        QVERIFY(file.open(QIODevice::ReadWrite));
        const int age = name.contains(u"young"_s) ? 30 : 3600;
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-age), QFileDevice::FileModificationTime));
    }
    QVERIFY(LightingSettingsStore(path()).save(ownSettings()));
    QStringList expected = kept + QStringList{u"lighting.ini"_s};
    expected.sort();
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), expected);
}

QTEST_GUILESS_MAIN(TestLightingSettings)
#include "test_settings_store.moc"
