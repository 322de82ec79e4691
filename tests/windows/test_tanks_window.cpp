// "Moje akwaria" as a keeper with several tanks uses it: each tank saved
// under its name comes back after a restart with its results at once; a
// plant that left the plant list is named and left out; damaged files are
// named and kept; renaming and deleting ask first.

#include "keeper_actions.h"
#include "lamps_window.h"
#include "plant_file.h"
#include "tank_file.h"
#include "tank_session.h"
#include "tanks_window.h"
#include "window_test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QSignalSpy>
#include <QTimer>

using namespace Qt::StringLiterals;
using windowtest::control;

namespace {

QString plantLine(const QString &name, int lux)
{
    return makePlantLine(name, QString::number(lux));
}

const QStringList Plants{plantLine(u"Cabomba"_s, 1000), plantLine(u"Anubias nana"_s, 300),
                         plantLine(u"Bacopa"_s, 600), plantLine(u"Żabienica"_s, 1500)};

// One tank as the keeper enters it, and what the windows then show.
struct Tank {
    QString name;
    QString length, width, height, lampHeight;
    LampType lampType;
    QStringList plants;
    double price;
    QString watts, cost, yearly; // as shown after "Wylicz"
};

} // namespace

class TestTanksWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<ScopedBoxRecorder> m_boxes;
    std::unique_ptr<MainWindow> m_form;

    QString dataFolder() const { return m_folder->filePath(u"data/fitolum/akwaria"_s); }
    void start()
    {
        m_form.reset();
        m_boxes = std::make_unique<ScopedBoxRecorder>();
        m_form = createFormSet(std::make_unique<LightingSettingsStore>(m_folder->filePath(u"fitolum.ini"_s)));
        m_form->show();
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    }
    QComboBox *combo(const char *name) const { return control<QComboBox>(m_form.get(), name); }
    QString field(const char *name) const { return control<QLineEdit>(m_form.get(), name)->text(); }
    TanksWindow *tanksWindow() const { return windowtest::window<TanksWindow>("Form7"); }
    QListWidget *tankList() const { return control<QListWidget>(tanksWindow(), "ListAkwaria"); }
    QStringList tankLines() const
    {
        QStringList lines;
        for (int i = 0; i < tankList()->count(); ++i)
            lines.append(tankList()->item(i)->text());
        return lines;
    }
    void openTanksWindow()
    {
        m_form->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), m_form.get());
        QTest::keyClick(m_form->windowHandle(), Qt::Key_M, Qt::AltModifier); // "&Moje akwaria"
        // A button's Alt key clicks it a moment later, once it was seen down:
        // the request is handled only then, even when the window is open already.
        QTRY_VERIFY(!control<QToolButton>(m_form.get(), "SBAkwaria")->isDown());
        QTRY_VERIFY(tanksWindow() && tanksWindow()->isVisible());
    }
    // The boxes the user had to read or answer, besides the prompts for a name.
    QStringList messages() const { return m_boxes->texts(); }
    void clickTanks(const char *button) { windowtest::click(tanksWindow(), button); }
    void chooseTank(const QString &name)
    {
        for (int i = 0; i < tankList()->count(); ++i) {
            if (tankList()->item(i)->text().startsWith(name + u" (zapisane"_s)) {
                tankList()->setCurrentRow(i);
                return;
            }
        }
        QFAIL(qPrintable(u"no tank "_s + name));
    }
    void enter(const Tank &tank)
    {
        windowtest::click(m_form.get(), "SBWyczysc");
        windowtest::typeText(combo("CBOswDlug"), tank.length);
        windowtest::typeText(combo("CBOswSzer"), tank.width);
        windowtest::typeText(combo("CBOswWys"), tank.height);
        windowtest::typeText(combo("CBSwiatla"), tank.lampHeight);
        combo("CBOswPrzejrz")->setCurrentIndex(1);
        emit combo("CBOswPrzejrz")->activated(1);
        setRadioGroupItemIndex(control<QGroupBox>(m_form.get(), "RG1"), lampTypeIndex(tank.lampType));
        for (const QString &plant : tank.plants) {
            QComboBox *pick = combo("CBOswRos");
            const int index = pick->findText(plant);
            QVERIFY(index >= 0);
            pick->setCurrentIndex(index);
            emit pick->activated(index);
        }
        windowtest::click(m_form.get(), "SBLampy");
        LightingSettings settings;
        settings.pricePerKwh = tank.price;
        settings.lamps = {UserLamp{LedLamps, 0, 1800}};
        QTRY_VERIFY(windowtest::window<LampsWindow>("Form6"));
        windowtest::window<LampsWindow>("Form6")->useSettings(settings);
        windowtest::window<LampsWindow>("Form6")->hide();
        windowtest::click(m_form.get(), "SBWylicz");
    }
    void saveAs(const QString &name)
    {
        openTanksWindow();
        m_boxes->textAnswers = {name};
        clickTanks("SBZapiszAkwarium");
    }

private slots:
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir::setCurrent(m_folder->path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_folder->filePath(u"data"_s)));
        windowtest::writePlantFile(Plants);
        start();
    }
    void cleanup()
    {
        m_form.reset();
        m_boxes.reset();
        QDir::setCurrent(QDir::tempPath());
        m_folder.reset();
    }

    void threeTanksComeBackAfterARestart()
    {
        QList<Tank> tanks{
            {u"Salon"_s, u"100"_s, u"40"_s, u"50"_s, u"10"_s, FluorescentTubes, {Plants[0], Plants[1]}, 0.35, {}, {}, {}},
            {u"Krewetkarium 30 l"_s, u"40"_s, u"30"_s, u"30"_s, u"15"_s, LedLamps, {Plants[2]}, 1.1, {}, {}, {}},
            {u"Żółwie – duże"_s, u"120"_s, u"50"_s, u"60"_s, u"20"_s, HqiLamps, {Plants[3], Plants[1]}, 0.8, {}, {}, {}},
        };
        for (Tank &tank : tanks) {
            enter(tank);
            tank.watts = field("EOsw");
            tank.cost = field("EKoszt");
            tank.yearly = control<QLineEdit>(windowtest::window<QWidget>("Form6"), "EKosztRok")->text();
            QVERIFY(!tank.watts.isEmpty());
            saveAs(tank.name);
            QCOMPARE(tanksWindow()->currentTankName(), tank.name);
        }
        QCOMPARE(messages(), QStringList());
        QCOMPARE(QDir(dataFolder()).entryList({u"*.json"_s}, QDir::Files).size(), 3);

        // Quit, start again: the fields are empty, as at every start.
        m_form.reset();
        start();
        QCOMPARE(field("EOsw"), QString());
        QCOMPARE(combo("CBOswDlug")->currentText(), QString());
        openTanksWindow();
        QCOMPARE(tankList()->count(), 3);
        QVERIFY(tankLines().at(0).startsWith(u"Krewetkarium 30 l (zapisane "_s));
        QVERIFY(tankLines().at(2).startsWith(u"Żółwie – duże (zapisane "_s));
        // The last one saved is a step away.
        QCOMPARE(control<QToolButton>(tanksWindow(), "SBOstatnie")->text(), u"Otwórz os&tatnie: Żółwie – duże"_s);

        for (const Tank &tank : {tanks[1], tanks[0]}) {
            openTanksWindow();
            chooseTank(tank.name);
            QTest::keyClick(tankList(), Qt::Key_Return);
            QTRY_VERIFY(!tanksWindow()->isVisible());
            QCOMPARE(field("EOsw"), tank.watts);
            QCOMPARE(field("EKoszt"), tank.cost);
            QCOMPARE(combo("CBOswDlug")->currentText(), tank.length);
            QCOMPARE(combo("CBSwiatla")->currentText(), tank.lampHeight);
            QCOMPARE(radioGroupItemIndex(control<QGroupBox>(m_form.get(), "RG1")), lampTypeIndex(tank.lampType));
            QCOMPARE(m_form->tankInputs().plantLines, tank.plants);
            auto *lamps = windowtest::window<LampsWindow>("Form6");
            QCOMPARE(double(lamps->settings().pricePerKwh), tank.price);
            QCOMPARE(control<QLineEdit>(lamps, "EKosztRok")->text(), tank.yearly);
            QCOMPARE(tanksWindow()->currentTankName(), tank.name);
        }
        QCOMPARE(messages(), QStringList());
        // Opening in one step, by the last one used.
        openTanksWindow();
        QCOMPARE(control<QToolButton>(tanksWindow(), "SBOstatnie")->text(), u"Otwórz os&tatnie: Salon"_s);
        windowtest::click(m_form.get(), "SBWyczysc");
        clickTanks("SBOstatnie");
        QCOMPARE(field("EOsw"), tanks[0].watts);
    }

    // Opening puts the tank into the session first, calculated there; the
    // main window then shows what the session holds. By the time any of its
    // fields changes the session holds the tank's inputs and calculation, so
    // nothing was typed into the fields to be read back, and "Wylicz" is not
    // pressed.
    void openingFillsTheSessionBeforeTheFields()
    {
        enter({u"Salon"_s, u"100"_s, u"40"_s, u"50"_s, u"10"_s, HqiLamps, {Plants[0], Plants[1]}, 0.35, {}, {}, {}});
        const QString watts = field("EOsw");
        const QString plant = field("ERos");
        saveAs(u"Salon"_s);
        const TankInputs saved = m_form->session().inputs();
        windowtest::click(m_form.get(), "SBWyczysc");
        QVERIFY(!m_form->session().calculation());

        QList<bool> sessionReady;
        QList<QMetaObject::Connection> watching;
        for (const char *name : {"CBOswDlug", "CBOswSzer", "CBOswWys", "CBSwiatla", "CBOswPrzejrz"}) {
            const auto note = [this, &sessionReady, saved] {
                const TankSession &session = m_form->session();
                sessionReady.append(session.calculation().has_value() && session.inputs() == saved);
            };
            watching.append(connect(combo(name), &QComboBox::currentTextChanged, m_form.get(), note));
        }
        QSignalSpy wylicz(control<QToolButton>(m_form.get(), "SBWylicz"), &QToolButton::clicked);
        openTanksWindow();
        chooseTank(u"Salon"_s);
        clickTanks("SBOtworzAkwarium");
        for (const QMetaObject::Connection &connection : watching)
            disconnect(connection);

        QCOMPARE(sessionReady.size(), 5);
        QVERIFY(!sessionReady.contains(false));
        QCOMPARE(wylicz.count(), 0);
        QCOMPARE(messages(), QStringList());
        QCOMPARE(field("EOsw"), watts);
        QCOMPARE(field("ERos"), plant);
        QCOMPARE(m_form->tankInputs(), saved);
        QCOMPARE(control<QListWidget>(m_form.get(), "ListOsw")->count(), 2);
        QCOMPARE(m_form->pickBoxText(), Plants[1]);
    }

    void sameNameAsksBeforeReplacing()
    {
        enter({u"Salon"_s, u"100"_s, u"40"_s, u"50"_s, u"10"_s, FluorescentTubes, {Plants[0]}, 0.35, {}, {}, {}});
        saveAs(u"Salon"_s);
        combo("CBOswDlug")->setEditText(u"60"_s);
        m_boxes->answers = {false};
        saveAs(u" salon "_s);
        QCOMPARE(m_boxes->calls.back().text, u"Akwarium „salon” jest już zapisane. Zastąpić je bieżącym?"_s);
        TankStore store(dataFolder());
        QCOMPARE(store.list().size(), 1);
        QCOMPARE(store.list().front().tank.inputs.lengthText, u"100"_s);
        m_boxes->answers = {true};
        saveAs(u"Salon"_s);
        QCOMPARE(store.list().size(), 1);
        QCOMPARE(store.list().front().tank.inputs.lengthText, u"60"_s);
        // A cancelled or empty name saves nothing.
        m_boxes->textAnswers.clear();
        clickTanks("SBZapiszAkwarium");
        saveAs(u"   "_s);
        QCOMPARE(messages().back(), u"Podaj nazwę akwarium."_s);
        QCOMPARE(store.list().size(), 1);
    }

    void plantGoneFromTheListIsNamedAndLeftOut()
    {
        enter({u"Salon"_s, u"100"_s, u"40"_s, u"50"_s, u"10"_s, FluorescentTubes, {Plants[0], Plants[3]}, 0.35, {}, {}, {}});
        saveAs(u"Salon"_s);
        m_form.reset();
        windowtest::writePlantFile({Plants[1], Plants[3]});
        start();
        openTanksWindow();
        chooseTank(u"Salon"_s);
        clickTanks("SBOtworzAkwarium");
        QCOMPARE(messages(),
                 QStringList{u"Tych roślin nie ma już w liście roślin, więc pominięto je: „%1”"_s.arg(Plants[0].trimmed())});
        QCOMPARE(m_form->tankInputs().plantLines, QStringList{Plants[3]});
        // Calculated for the plant that is left.
        QVERIFY(!field("EOsw").isEmpty());
        QVERIFY(field("ERos").startsWith(u"Żabienica"_s));
    }

    void damagedFilesAreNamedAndKept()
    {
        QVERIFY(QDir().mkpath(dataFolder()));
        const QByteArray damaged = "{\"format\": \"fitolum-akwarium\", \"name\": \"Salon\"";
        windowtest::writeBytes(dataFolder() + u"/Salon.json"_s, damaged);
        windowtest::writeBytes(dataFolder() + u"/motyw.json"_s, R"({"theme": "dark"})");
        enter({u"Salon"_s, u"100"_s, u"40"_s, u"50"_s, u"10"_s, FluorescentTubes, {Plants[0]}, 0.35, {}, {}, {}});
        saveAs(u"Salon"_s);
        QCOMPARE(messages(), QStringList());
        QCOMPARE(tankList()->count(), 3);
        QVERIFY(tankLines().contains(u"Salon.json – nie do otwarcia"_s));
        QVERIFY(tankLines().contains(u"motyw.json – nie do otwarcia"_s));
        // Opening one says what is wrong; the others still open.
        tankList()->setCurrentRow(int(tankLines().indexOf(u"Salon.json – nie do otwarcia"_s)));
        clickTanks("SBOtworzAkwarium");
        QCOMPARE(messages().back(),
                 u"Plik Salon.json jest uszkodzony: nie da się z niego odczytać akwarium. Pozostaje nietknięty."_s);
        QCOMPARE(windowtest::readBytes(dataFolder() + u"/Salon.json"_s), damaged);
        chooseTank(u"Salon"_s);
        clickTanks("SBOtworzAkwarium");
        QCOMPARE(messages().size(), 1);
        QCOMPARE(field("EOsw").isEmpty(), false);
        QVERIFY(QFileInfo::exists(dataFolder() + u"/Salon (2).json"_s));
    }

    // Opening a kept tank over inputs that were not saved asks first, No
    // being the answer that keeps them; the window says which tank is open
    // and whether it changed since it was saved or opened.
    void openingOverUnsavedChangesAsksFirst()
    {
        const auto openLine = [this] { return control<QLabel>(tanksWindow(), "LabOtwarte")->text(); };
        enter({u"Salon"_s, u"100"_s, u"40"_s, u"50"_s, u"10"_s, FluorescentTubes, {Plants[0]}, 0.35, {}, {}, {}});
        saveAs(u"Salon"_s);
        QCOMPARE(openLine(), u"Otwarte akwarium: „Salon”, bez zmian od zapisania."_s);
        enter({u"Kuchnia"_s, u"60"_s, u"30"_s, u"35"_s, u"15"_s, LedLamps, {Plants[2]}, 0.35, {}, {}, {}});
        openTanksWindow();
        QCOMPARE(openLine(), u"Otwarte akwarium: „Salon”, zmienione od zapisania."_s);

        const QString question
            = u"Zmian w bieżącym akwarium nie zapisano: otwarcie akwarium „Salon” je zastąpi. Otworzyć je?"_s;
        QVERIFY(messages().isEmpty());
        chooseTank(u"Salon"_s);
        m_boxes->answers = {false};
        clickTanks("SBOtworzAkwarium");
        QCOMPARE(messages(), QStringList{question});
        QCOMPARE(combo("CBOswDlug")->currentText(), u"60"_s);
        m_boxes->answers = {true};
        clickTanks("SBOtworzAkwarium");
        QCOMPARE(messages(), (QStringList{question, question}));
        QCOMPARE(combo("CBOswDlug")->currentText(), u"100"_s);
        openTanksWindow();
        QCOMPARE(openLine(), u"Otwarte akwarium: „Salon”, bez zmian od otwarcia."_s);
        // Opened again unchanged: nothing to ask.
        clickTanks("SBOstatnie");
        QCOMPARE(messages().size(), 2);

        // The lighting is part of the tank too.
        LightingSettings settings = windowtest::window<LampsWindow>("Form6")->settings();
        settings.hoursPerDay = 6;
        windowtest::window<LampsWindow>("Form6")->useSettings(settings);
        openTanksWindow();
        QCOMPARE(openLine(), u"Otwarte akwarium: „Salon”, zmienione od otwarcia."_s);

        // After a restart nothing is open: any entered tank is unsaved, a
        // blank one has nothing to lose.
        m_form.reset();
        start();
        openTanksWindow();
        QCOMPARE(openLine(), u"Żadne zapisane akwarium nie jest otwarte."_s);
        windowtest::typeText(combo("CBOswDlug"), u"80"_s);
        m_boxes->answers = {false};
        clickTanks("SBOstatnie");
        QCOMPARE(messages(), QStringList{question});
        QCOMPARE(combo("CBOswDlug")->currentText(), u"80"_s);
        windowtest::click(m_form.get(), "SBWyczysc");
        openTanksWindow();
        clickTanks("SBOstatnie");
        QCOMPARE(messages(), QStringList{question});
        QCOMPARE(combo("CBOswDlug")->currentText(), u"100"_s);
    }

    void renameAndDeleteAskFirst()
    {
        enter({u"Salon"_s, u"100"_s, u"40"_s, u"50"_s, u"10"_s, FluorescentTubes, {Plants[0]}, 0.35, {}, {}, {}});
        saveAs(u"Salon"_s);
        saveAs(u"Kuchnia"_s);
        chooseTank(u"Salon"_s);
        // A name another tank has is refused.
        m_boxes->textAnswers = {u"kuchnia"_s};
        clickTanks("SBZmienNazwe");
        QCOMPARE(messages().back(), u"Akwarium „kuchnia” już jest. Wybierz inną nazwę."_s);
        m_boxes->textAnswers = {u"Sypialnia"_s};
        clickTanks("SBZmienNazwe");
        QVERIFY(tankList()->currentItem()->text().startsWith(u"Sypialnia (zapisane"_s));
        QVERIFY(QFileInfo::exists(dataFolder() + u"/Sypialnia.json"_s));
        QVERIFY(!QFileInfo::exists(dataFolder() + u"/Salon.json"_s));
        // Asking for the open window again keeps the tank chosen in it, not
        // the one last saved.
        openTanksWindow();
        QVERIFY(tankList()->currentItem()->text().startsWith(u"Sypialnia (zapisane"_s));

        // Delete in the list asks; No keeps the tank.
        tanksWindow()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), tanksWindow());
        m_boxes->answers = {false};
        windowtest::pressKey(tankList(), Qt::Key_Delete);
        QCOMPARE(m_boxes->texts().back(), u"Usunąć akwarium „Sypialnia”? Tego nie da się cofnąć."_s);
        QCOMPARE(tankList()->count(), 2);
        m_boxes->answers = {true};
        windowtest::pressKey(tankList(), Qt::Key_Delete);
        QCOMPARE(m_boxes->texts().back(), u"Usunąć akwarium „Sypialnia”? Tego nie da się cofnąć."_s);
        QCOMPARE(tankList()->count(), 1);
        QVERIFY(QFileInfo::exists(dataFolder() + u"/Kuchnia.json"_s));
        QVERIFY(!QFileInfo::exists(dataFolder() + u"/Sypialnia.json"_s));
        // Escape goes back to the main window.
        QTest::keyClick(tanksWindow()->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(!tanksWindow()->isVisible());
    }

    // Another copy renames "Salon" while this one asks about it: neither the
    // delete nor the replacing save claims to have happened.
    void changeAnotherCopyOvertookIsNotReported()
    {
        enter({u"Salon"_s, u"100"_s, u"40"_s, u"50"_s, u"10"_s, FluorescentTubes, {Plants[0]}, 0.35, {}, {}, {}});
        saveAs(u"Salon"_s);
        const auto renameMeanwhile = [this](const BoxCall &) {
            TankStore(dataFolder()).rename(u"Salon.json"_s, u"Salon nowy"_s);
        };
        m_boxes->onBox = renameMeanwhile;
        chooseTank(u"Salon"_s);
        m_boxes->answers = {true};
        clickTanks("SBUsunAkwarium");
        QCOMPARE(messages(), (QStringList{u"Usunąć akwarium „Salon”? Tego nie da się cofnąć."_s,
                                          u"Nie usunięto akwarium „Salon”. Pliku Salon.json już nie ma: inna kopia "
                                          "programu mogła zmienić jego nazwę albo go usunąć."_s}));
        QVERIFY(QFileInfo::exists(dataFolder() + u"/Salon nowy.json"_s));
        QVERIFY(!control<QLabel>(tanksWindow(), "LabStan")->text().startsWith(u"Usunięto"_s));
        QVERIFY(tankLines().at(0).startsWith(u"Salon nowy (zapisane"_s));

        m_boxes->onBox = {};
        saveAs(u"Salon"_s);
        m_boxes->calls.clear();
        m_boxes->onBox = [this](const BoxCall &) {
            TankStore(dataFolder()).rename(u"Salon.json"_s, u"Salon stary"_s);
        };
        m_boxes->answers = {true};
        saveAs(u"Salon"_s);
        QCOMPARE(messages(), (QStringList{u"Akwarium „Salon” jest już zapisane. Zastąpić je bieżącym?"_s,
                                          u"Nie zapisano akwarium „Salon”. Pliku Salon.json już nie ma: inna kopia "
                                          "programu mogła zmienić jego nazwę albo go usunąć."_s}));
        QVERIFY(!QFileInfo::exists(dataFolder() + u"/Salon.json"_s));
    }

    // Sizes a hand edit made odd never reach the digit-only fields: each is
    // named as the tank opens, and the calculation asks for them as for
    // fields left empty.
    void oddSizesFromAFileAreNamed()
    {
        QVERIFY(QDir().mkpath(dataFolder()));
        QJsonObject file = QJsonDocument::fromJson(R"({"format": "fitolum-akwarium", "name": "Dziwny",
            "saved": "2026-12-17T14:02:11Z",
            "tank": {"lengthCm": "NaN", "widthCm": "-inf", "heightCm": "1e9", "lampHeightCm": "10",
                     "clarity": "Krystalicznie czysta"},
            "lighting": {"pricePerKwh": 0.5}})").object();
        QJsonObject tank = file.value(u"tank"_s).toObject();
        tank.insert(u"plants"_s, QJsonArray{Plants[0]});
        file.insert(u"tank"_s, tank);
        windowtest::writeBytes(dataFolder() + u"/Dziwny.json"_s, QJsonDocument(file).toJson());
        openTanksWindow();
        chooseTank(u"Dziwny"_s);
        clickTanks("SBOtworzAkwarium");
        QCOMPARE(messages().value(0), u"Z pliku Dziwny.json pominięto wartości, których program nie przyjmuje: "
                                      "długość akwarium „NaN”, szerokość akwarium „-inf”, wysokość akwarium „1e9”."_s);
        QCOMPARE(messages().value(1), u"Należy podać długość akwarium !??"_s);
        for (const QString &message : messages())
            QVERIFY2(!message.contains(u"valid integer"_s), qPrintable(message));
        QCOMPARE(combo("CBOswDlug")->currentText(), QString());
        QCOMPARE(combo("CBOswSzer")->currentText(), QString());
        QCOMPARE(combo("CBOswWys")->currentText(), QString());
        QCOMPARE(combo("CBSwiatla")->currentText(), u"10"_s);
        QCOMPARE(double(windowtest::window<LampsWindow>("Form6")->settings().pricePerKwh), 0.5);
        // The session holds the tank opened, though it could not be calculated,
        // and the windows show what it holds.
        QCOMPARE(m_form->session().inputs().lampHeightText, u"10"_s);
        QCOMPARE(m_form->session().inputs().plantLines, QStringList{Plants[0]});
        QCOMPARE(m_form->session().inputs(), m_form->tankInputs());
    }

    // Lamps of round figures, as an earlier version wrote them ("1e+05"),
    // come back whole, and the settings file gets all of them.
    void roundLampFiguresReachTheSettings()
    {
        QVERIFY(QDir().mkpath(dataFolder()));
        windowtest::writeBytes(dataFolder() + u"/Sala.json"_s, R"({"format": "fitolum-akwarium", "name": "Sala", "saved": "2026-12-17T14:02:11Z",
            "tank": {"lengthCm": "100", "widthCm": "40", "heightCm": "50", "lampHeightCm": "10",
                     "plants": []},
            "lighting": {"lamps": [{"type": "led", "lumens": 1e+05}, {"type": "led", "lumens": 500000},
                                   {"type": "tubes", "watts": 2e+03, "lengthCm": 1e+02}]}})");
        openTanksWindow();
        chooseTank(u"Sala"_s);
        clickTanks("SBOtworzAkwarium");
        const QList<UserLamp> lamps = windowtest::window<LampsWindow>("Form6")->settings().lamps;
        QCOMPARE(lamps.size(), 3);
        QCOMPARE(lamps.at(0).lumens, 100000.0);
        QCOMPARE(lamps.at(1).lumens, 500000.0);
        QCOMPARE(lamps.at(2).watts, 2000.0);
        QCOMPARE(lamps.at(2).lengthCm, 100.0);
        LightingSettingsStore settings(m_folder->filePath(u"fitolum.ini"_s));
        QCOMPARE(settings.load().lamps, lamps);
    }

    // Saving the report, printing it and copying the result say on the last
    // line what they did; the line above the list names the tank they are
    // named after.
    void resultActionsSayWhatHappened()
    {
        enter({u"Salon"_s, u"100"_s, u"40"_s, u"50"_s, u"10"_s, FluorescentTubes, {Plants[0]}, 0.35, {}, {}, {}});
        openTanksWindow();
        auto *opened = control<QLabel>(tanksWindow(), "LabOtwarte");
        auto *status = control<QLabel>(tanksWindow(), "LabStan");
        QCOMPARE(opened->text(), u"Żadne zapisane akwarium nie jest otwarte."_s);
        saveAs(u"Salon"_s);
        QCOMPARE(opened->text(), u"Otwarte akwarium: „Salon”, bez zmian od zapisania."_s);

        clickTanks("SBKopiujWynik");
        QCOMPARE(status->text(), u"Wynik skopiowano do schowka."_s);
        QVERIFY(QGuiApplication::clipboard()->text().contains(u"Salon"_s));

        // The file dialog answered as the keeper would: a file, or Cancel.
        const QString path = m_folder->filePath(u"raport Salon.pdf"_s);
        QString chosen = path;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&chosen] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (auto *dialog = qobject_cast<QFileDialog *>(window); dialog && dialog->isVisible()) {
                    if (chosen.isEmpty()) {
                        dialog->reject();
                    } else {
                        // Typed and accepted in one step, as the dialog may
                        // still be filling in its own suggestion on a busy
                        // machine.
                        if (auto *name = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s)) {
                            name->setText(chosen);
                            QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
                        }
                    }
                }
            }
        });
        answer.start(20);
        clickTanks("SBZapiszPDF");
        QCOMPARE(status->text(), u"Zapisano raport w pliku %1."_s.arg(path));
        QVERIFY(QFileInfo(path).size() > 0);
        status->clear();
        chosen.clear();
        clickTanks("SBZapiszPDF"); // given up: nothing to say
        QCOMPARE(status->text(), QString());
        answer.stop();

        // The print dialog sends the page to a printer or to a file.
        const std::optional<TankReport> report = reportOf(*m_form, u"Salon"_s);
        QVERIFY(report);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_folder->filePath(u"druk.pdf"_s));
        QCOMPARE(printReportOn(printer, *report), u"Zapisano raport w pliku %1."_s.arg(printer.outputFileName()));

        // Ctrl+Shift+C in the main window says it there too.
        status->clear();
        m_form->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), m_form.get());
        QTest::keyClick(m_form->windowHandle(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(status->text(), u"Wynik skopiowano do schowka."_s);

        // A tank deleted is no longer the one open.
        openTanksWindow();
        chooseTank(u"Salon"_s);
        m_boxes->answers = {true};
        clickTanks("SBUsunAkwarium");
        QCOMPARE(opened->text(), u"Żadne zapisane akwarium nie jest otwarte."_s);
        QCOMPARE(messages(), QStringList{u"Usunąć akwarium „Salon”? Tego nie da się cofnąć."_s});
    }

    void namedForScreenReaders()
    {
        openTanksWindow();
        for (const char *name : {"ListAkwaria", "SBZapiszAkwarium", "SBOtworzAkwarium", "SBOstatnie", "SBZmienNazwe",
                                 "SBUsunAkwarium", "SBZapiszPDF", "SBDrukuj", "SBKopiujWynik", "SBPomoc",
                                 "SBOProgramie", "SBPowrot"}) {
            auto *widget = control<QWidget>(tanksWindow(), name);
            QVERIFY2(!widget->accessibleName().isEmpty(), name);
            QVERIFY2(!widget->accessibleName().contains(u'&'), name);
            QVERIFY2(widget->focusPolicy() & Qt::TabFocus, name);
        }
        QCOMPARE(control<QLabel>(tanksWindow(), "LabStan")->text(),
                 u"Nie ma jeszcze zapisanych akwariów. Będą w folderze %1."_s.arg(dataFolder()));
    }
};

QTEST_MAIN(TestTanksWindow)
#include "test_tanks_window.moc"
