// The window "Lampy i koszty" driven as a user drives it: it follows a
// calculation handed over as a plain record, takes typed prices, hours, LED
// efficacies and lamps, refuses wrong ones with one message each, keeps them
// in its settings file and gives its chart the figures of the calculation.
// Its status line tells what the last load or save of that file met.

#include "day_figures.h"
#include "floor_advice.h"
#include "lamp_chart.h"
#include "floor_csv.h"
#include "floor_map.h"
#include "floor_page.h"
#include "height_plot.h"
#include "lamps_window.h"
#include "settings_store.h"
#include "readable_colours.h"
#include "settings_file_support.h"
#include "shell.h"
#include "tank_session.h"
#include "tariff.h"
#include "worked_case.h"

#include <QAccessible>
#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QSlider>
#include <QSignalSpy>
#include <QTableWidget>
#include <QStackedWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Case A, calculated for the lamp type given.
TankCalculation calculatedCaseA(LampType lampType = FluorescentTubes)
{
    LightDemandInput input = caseA();
    input.lampType = lampType;
    return calculated(input);
}

} // namespace

Q_DECLARE_METATYPE(TankCalculation)
Q_DECLARE_METATYPE(LightingSettings)

class TestLampsWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<ScopedBoxRecorder> m_boxes;
    std::unique_ptr<LampsWindow> m_form;

    QString settingsPath() const { return m_folder->filePath(u"lighting.ini"_s); }
    QString status() const { return control<QLabel>(u"LabStan"_s)->text(); }
    QString notAFile() const
    {
        return u"Plik ustawień %1 nie jest zwykłym plikiem: ustawienia nie są z niego odczytywane ani w nim zapisywane."_s
            .arg(settingsPath());
    }
    void writeSettings(const QByteArray &bytes) const
    {
        QFile file(settingsPath());
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(settingsPath()));
    }

    void open(const QString &settingsFile)
    {
        m_form.reset();
        m_form = std::make_unique<LampsWindow>(nullptr, std::make_unique<LightingSettingsStore>(settingsFile));
        m_form->showWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    }

    template <typename T>
    T *control(const QString &name) const
    {
        T *found = m_form->findChild<T *>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    QString text(const char *field) const { return control<QLineEdit>(QLatin1String(field))->text(); }
    QString oldRuleLine() const { return control<QLabel>(u"LabDawnaRegula"_s)->text(); }
    // The old rule's monthly or yearly cost from its line under "Ilość watów".
    QString oldRuleCost(bool yearly = false) const
    {
        static const QRegularExpression costs(u"– (\\S+) zł miesięcznie, (\\S+) zł rocznie$"_s);
        return costs.match(control<QLabel>(u"LabWatyDawne"_s)->text()).captured(yearly ? 2 : 1);
    }
    LampChart *chart() const { return control<LampChart>(u"PanelWykres"_s); }
    QStringList lampLines() const
    {
        QStringList lines;
        const auto *list = control<QListWidget>(u"ListLampy"_s);
        for (int i = 0; i < list->count(); ++i)
            lines.append(list->item(i)->text());
        return lines;
    }

    // Keys as the keyboard sends them: to the window, which hands them on to
    // its focus widget.
    void type(const char *field, const QString &typed, Qt::Key leaveBy = Qt::Key_Return)
    {
        auto *edit = control<QLineEdit>(QLatin1String(field));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(m_form->windowHandle(), Qt::Key_Backspace);
        for (const QChar c : typed)
            QTest::keyClick(m_form->windowHandle(), c.toLatin1());
        QTest::keyClick(m_form->windowHandle(), leaveBy);
    }
    void addLamp(LampType lampType, const QString &amount, bool lumens)
    {
        auto *typeBox = control<QComboBox>(u"CBTypLampy"_s);
        typeBox->setCurrentIndex(typeBox->findData(lampTypeIndex(lampType)));
        auto *unit = control<QComboBox>(u"CBJednostka"_s);
        if (unit->isEnabled())
            unit->setCurrentIndex(lumens ? 1 : 0);
        auto *field = control<QLineEdit>(u"EMocLampy"_s);
        field->setFocus();
        field->clear();
        QTest::keyClicks(field, amount);
        QTest::mouseClick(control<QToolButton>(u"SBDodajLampe"_s), Qt::LeftButton);
    }

private slots:
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        m_boxes = std::make_unique<ScopedBoxRecorder>();
        open(settingsPath());
    }
    void cleanup()
    {
        m_form.reset();
        m_boxes.reset();
    }

    void followsTheCalculation_data()
    {
        QTest::addColumn<TankCalculation>("calculation");
        QTest::addColumn<QStringList>("texts"); // type, W, month, year, lm, lm/l, PAR
        QTest::addColumn<QString>("oldRule");

        // The watts, costs and lumens for 90 % of the floor by the model, the
        // mean's beside; the old rule's, the main window's, on their own line.
        QTest::newRow("tubes") << calculatedCaseA() << QStringList{u"świetlówki"_s, u"9 (średnia: 8)"_s, u"1,08"_s,
                                                         u"13,14"_s, u"686 (średnia: 659)"_s, u"23,0 – średnie"_s,
                                                         u"13,5 – niskie"_s}
                               << u"Dawna reguła (jak w oknie głównym): 58 W, 4602 lm – 7,25 zł miesięcznie, "
                                  "88,18 zł rocznie"_s;
        QTest::newRow("led") << calculatedCaseA(LedLamps) << QStringList{u"LED"_s, u"6 (średnia: 5)"_s, u"0,71"_s,
                                                               u"8,67"_s, u"679 (średnia: 653)"_s, u"23,0 – średnie"_s,
                                                               u"15,0 – niskie"_s}
                             << u"Dawna reguła (jak w oknie głównym): 38 W, 4602 lm – 4,83 zł miesięcznie, "
                                "58,79 zł rocznie"_s;
        QTest::newRow("hqi") << calculatedCaseA(HqiLamps) << QStringList{u"HQI"_s, u"8 (średnia: 6)"_s, u"0,99"_s,
                                                               u"12,06"_s, u"839 (średnia: 630)"_s, u"23,0 – średnie"_s,
                                                               u"14,1 – niskie"_s}
                             << u"Dawna reguła (jak w oknie głównym): 43 W, 4602 lm – 5,44 zł miesięcznie, "
                                "66,13 zł rocznie"_s;
    }
    void followsTheCalculation()
    {
        QFETCH(TankCalculation, calculation);
        QFETCH(QStringList, texts);
        QFETCH(QString, oldRule);
        const char *fields[] = {"ERodzaj", "EWaty", "EKosztMies", "EKosztRok", "ELumeny", "ELmLitr", "EPAR"};

        // Nothing to show before the first calculation.
        for (const char *field : fields)
            QVERIFY2(text(field).isEmpty(), field);
        QVERIFY(chart()->bars().isEmpty());

        m_form->followCalculation(calculation);
        for (qsizetype i = 0; i < texts.size(); ++i)
            QCOMPARE(text(fields[i]), texts.at(i));
        QCOMPARE(control<QLabel>(u"LabWatyDawne"_s)->text(), oldRule);
        QVERIFY(control<QLabel>(u"LabWatyDawne"_s)->isVisibleTo(m_form.get()));
        QVERIFY(control<QLineEdit>(u"EWaty"_s)->accessibleDescription().startsWith(u"z modelu światła przy dnie"_s));
        // The chart shows the four lamp types in order: the model's watts
        // for 90 % of the floor, the old rule's as the reference.
        const QList<LampTypeNeed> needs = lampTypeNeeds(calculation, LightingSettings{}, calculateLighting(calculation, LightingSettings{}).par);
        const QList<LampTypeFigures> oldBars = compareLampTypes(calculation.input, calculation.result);
        QCOMPARE(chart()->bars().size(), oldBars.size());
        for (qsizetype i = 0; i < oldBars.size(); ++i) {
            QCOMPARE(chart()->bars().at(i).lampType, oldBars.at(i).lampType);
            QCOMPARE(chart()->bars().at(i).watts, needs.at(i).physics.wattsForFloor);
            QCOMPARE(chart()->bars().at(i).monthlyCost, needs.at(i).physics.monthlyCostForFloor);
            QCOMPARE(chart()->referenceWatts().at(i), oldBars.at(i).watts);
        }
        QCOMPARE(chart()->chosenType(), lampTypeIndex(calculation.input.lampType));
        QVERIFY(chart()->accessibleDescription().startsWith(u"Z modelu światła przy dnie"_s));
        QVERIFY(chart()->accessibleDescription().contains(u"; kompakty"_s));
        QVERIFY(chart()->accessibleDescription().contains(u" (dawna reguła: "_s));

        // A calculation that came to nothing clears the figures.
        TankCalculation failed = calculation;
        failed.result.status = LightDemandStatus::NotAWholeNumber;
        m_form->followCalculation(failed);
        for (const char *field : fields)
            QVERIFY2(text(field).isEmpty(), field);
        QVERIFY(chart()->bars().isEmpty());
        QCOMPARE(control<QLabel>(u"LabWerdykt"_s)->text(),
                 u"Brak wyniku obliczeń: naciśnij „Wylicz” w oknie głównym."_s);

        m_form->followCalculation(calculation);
        m_form->clearCalculation();
        QVERIFY(text("EWaty").isEmpty());
        QVERIFY(control<QLabel>(u"LabWatyDawne"_s)->isHidden());
        QVERIFY(m_boxes->calls.isEmpty());
    }

    // "Ilość watów" is what the floor model says one lamp of the
    // calculation's type needs for 90 % of the floor at the plants' need,
    // rounded as shown, the mean's beside; the line under it is the old
    // rule's, the main window's watts. A tank the model cannot take keeps
    // the old rule in the fields, and says so.
    void wattsFollowTheModelAndTheOldRuleStaysBeside_data()
    {
        QTest::addColumn<TankCalculation>("calculation");
        QTest::addColumn<bool>("modelTakes");

        QTest::newRow("case A, tubes") << calculatedCaseA() << true;
        QTest::newRow("case A, LED") << calculatedCaseA(LedLamps) << true;
        LightDemandInput longTank = caseA();
        longTank.lengthCm = 200;
        longTank.widthCm = 60;
        longTank.tankHeightCm = 60;
        longTank.lampHeightCm = 20;
        longTank.lampType = LedLamps;
        QTest::newRow("200 cm, LED 20 cm above, 2500 lx") << calculated(longTank, 2500) << true;
        LightDemandInput nano = caseA();
        nano.lengthCm = 40;
        nano.widthCm = 25;
        nano.tankHeightCm = 30;
        nano.lampHeightCm = 0;
        nano.lampType = CompactLamps;
        nano.coverGlass = CoverGlass::NoGlass;
        QTest::newRow("40 cm, compact lamp on the cover, 400 lx") << calculated(nano, 400) << true;
        LightDemandInput deep = caseA();
        deep.lengthCm = 120;
        deep.widthCm = 50;
        deep.tankHeightCm = 70;
        deep.lampHeightCm = 35;
        deep.lampType = HqiLamps;
        QTest::newRow("120 × 50 × 70 cm, HQI 35 cm above, 1500 lx") << calculated(deep, 1500) << true;
        // A result with no floor to it: the old rule's figures alone.
        TankCalculation noFloor = calculatedCaseA(LedLamps);
        noFloor.result.width = 0;
        QTest::newRow("no floor for the model") << noFloor << false;
    }
    void wattsFollowTheModelAndTheOldRuleStaysBeside()
    {
        QFETCH(TankCalculation, calculation);
        QFETCH(bool, modelTakes);
        m_form->followCalculation(calculation);

        const LightingFigures old = calculateLighting(calculation, LightingSettings{});
        QVERIFY(old.available);
        const QString oldWatts = wattsTextOf(old.watts, u',');
        const QString oldRule = control<QLabel>(u"LabWatyDawne"_s)->text();
        QVERIFY(control<QLabel>(u"LabWatyDawne"_s)->isVisibleTo(m_form.get()));
        if (!modelTakes) {
            QCOMPARE(text("EWaty"), oldWatts);
            QCOMPARE(text("ELumeny"), formatFixed(old.lumensNeeded, 0, u','));
            QCOMPARE(text("EKosztMies"), costTextOf(old.monthlyCost, u','));
            QVERIFY2(oldRule.startsWith(u"Model światła przy dnie nie obliczy tego akwarium"_s), qPrintable(oldRule));
            QVERIFY(control<QLineEdit>(u"EWaty"_s)->accessibleDescription().startsWith(u"według dawnej reguły"_s));
            QVERIFY(chart()->referenceWatts().isEmpty());
            QCOMPARE(chart()->bars(), old.comparison);
            return;
        }

        const QList<LampTypeNeed> needs = lampTypeNeeds(calculation, LightingSettings{}, old.par);
        const auto chosen = std::find_if(needs.cbegin(), needs.cend(), [&](const LampTypeNeed &need) {
            return need.physics.setup.lampType == calculation.input.lampType;
        });
        QVERIFY(chosen != needs.cend() && chosen->physics.available);
        const SetupFigures &physics = chosen->physics;
        QCOMPARE(text("EWaty"), u"%1 (średnia: %2)"_s.arg(wattsTextOf(physics.wattsForFloor, u','),
                                                          wattsTextOf(physics.wattsForMean, u',')));
        QCOMPARE(text("ELumeny"), u"%1 (średnia: %2)"_s.arg(formatFixed(physics.lumensForFloor, 0, u','),
                                                            formatFixed(physics.lumensForMean, 0, u',')));
        QCOMPARE(text("EKosztRok"), costTextOf(physics.yearlyCostForFloor, u','));
        // The old rule's watts are the main window's and the chart's ticks.
        QCOMPARE(chosen->oldRuleWatts, old.watts);
        QVERIFY2(oldRule.startsWith(u"Dawna reguła (jak w oknie głównym): %1 W, "_s.arg(oldWatts)), qPrintable(oldRule));
        QCOMPARE(chart()->referenceWatts().size(), needs.size());
        for (qsizetype i = 0; i < needs.size(); ++i) {
            QCOMPARE(chart()->bars().at(i).watts, needs.at(i).physics.wattsForFloor);
            QCOMPARE(chart()->referenceWatts().at(i), needs.at(i).oldRuleWatts);
        }
        // The floor reached by the sized lamp is what the figure promises:
        // 90 % of the floor at the need with its watts, not with 10 % fewer.
        QVERIFY(physics.wattsForFloor >= physics.wattsForMean);
    }

    void typedSettingsChangeTheFigures()
    {
        const TankCalculation calculation = calculatedCaseA(LedLamps);
        m_form->followCalculation(calculation);
        QSignalSpy changed(m_form.get(), &LampsWindow::settingsChanged);

        type("ECenaKWh", u"1,15"_s);
        type("EGodziny", u"8"_s);
        type("EWydajLED", u"60"_s);
        QVERIFY(m_boxes->calls.isEmpty());
        QCOMPARE(changed.count(), 3);

        LightingSettings expected;
        expected.pricePerKwh = 1.15L;
        expected.hoursPerDay = 8;
        expected.ledEfficacy = 60;
        QCOMPARE(changed.last().at(0).value<LightingSettings>(), expected);
        QCOMPARE(m_form->settings(), expected);
        // Kept for the next run.
        QCOMPARE(LightingSettingsStore(settingsPath()).load(), expected);

        // 60 lm/W instead of 120: twice the watts of LED light, at the new price and hours.
        // By the old rule that is 77 W; by the model the LED lamp needs as
        // many lumens at 60 lm/W as before, so twice its watts too.
        const LightingFigures figures = calculateLighting(calculation, expected);
        const QString oldRule = control<QLabel>(u"LabWatyDawne"_s)->text();
        QVERIFY2(oldRule.startsWith(u"Dawna reguła (jak w oknie głównym): 77 W"_s), qPrintable(oldRule));
        QVERIFY2(oldRule.endsWith(formatFixed(figures.monthlyCost, 2, u',') + u" zł miesięcznie, 257,54 zł rocznie"_s),
                 qPrintable(oldRule));
        QVERIFY2(oldRule.contains(u"21,17 zł miesięcznie"_s), qPrintable(oldRule));
        const QList<LampTypeNeed> needs = lampTypeNeeds(calculation, expected, figures.par);
        const SetupFigures &led = needs.at(LampTypesInOrder.size() - 1).physics;
        QCOMPARE(led.setup.lampType, LedLamps);
        QCOMPARE(text("EWaty"), u"11 (średnia: 11)"_s);
        QCOMPARE(text("EKosztMies"), formatFixed(computeMonthlyCost(led.wattsForFloor, 1.15L, 8), 2, u','));
        QCOMPARE(text("EKosztRok"), formatFixed(computeYearlyCost(led.wattsForFloor, 1.15L, 8), 2, u','));
        QList<double> oldWatts;
        for (const LampTypeFigures &bar : compareLampTypes(withSettings(calculation.input, expected), calculation.result))
            oldWatts.append(bar.watts);
        QCOMPARE(chart()->referenceWatts(), oldWatts);

        // A typed value is shown as the window writes it.
        type("ECenaKWh", u"0.5"_s);
        QCOMPARE(text("ECenaKWh"), u"0,50"_s);
    }

    // Each value is rounded when it is entered to the decimals the field and
    // the settings file keep: the figures never use more than the next start
    // reads back, so the verdict stays what it was.
    void enteredValuesAreUsedAsKept()
    {
        m_form->followCalculation(calculatedCaseA(LedLamps));
        type("EWydajLED", u"133,337"_s);
        addLamp(LedLamps, u"24,125"_s, false);
        QCOMPARE(text("EWydajLED"), u"133,34"_s);
        QCOMPARE(lampLines(), QStringList{u"LED, 24,13 W – 3217 lm"_s});
        const QString verdict = control<QLabel>(u"LabWerdykt"_s)->text();
        const QString oldRule = control<QLabel>(u"LabDawnaRegula"_s)->text();
        QVERIFY2(verdict.startsWith(u"Twoje lampy dają dużo więcej światła, niż potrzeba: 100% dna"_s),
                 qPrintable(verdict));
        QVERIFY2(oldRule.startsWith(u"Dawna reguła lumenów: 70 %"_s), qPrintable(oldRule));
        const LightingSettings used = m_form->settings();
        QCOMPARE(used.ledEfficacy, 133.34);
        QCOMPARE(used.lamps.at(0).watts, 24.13);

        open(settingsPath());
        m_form->followCalculation(calculatedCaseA(LedLamps));
        QCOMPARE(m_form->settings(), used);
        QCOMPARE(control<QLabel>(u"LabWerdykt"_s)->text(), verdict);
        QCOMPARE(control<QLabel>(u"LabDawnaRegula"_s)->text(), oldRule);
        QVERIFY(m_boxes->calls.isEmpty());
    }

    // The window may go, with the program, while a value typed into a field
    // waits for the field to be left: the value is kept as leaving would keep
    // it, a wrong one dropped without a box, and no handler runs on the window
    // that is going (the field ends its editing as the window is hidden).
    void typedValueIsKeptWhenTheWindowGoes_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed"); // null: the field only clicked into
        QTest::addColumn<LightingSettings>("kept");

        LightingSettings price;
        price.pricePerKwh = 0.55L;
        LightingSettings hours;
        hours.hoursPerDay = 10;
        LightingSettings led;
        led.ledEfficacy = 133.34;
        QTest::newRow("price") << u"ECenaKWh"_s << u"0,55"_s << price;
        QTest::newRow("hours") << u"EGodziny"_s << u"10"_s << hours;
        QTest::newRow("led, rounded") << u"EWydajLED"_s << u"133,337"_s << led;
        QTest::newRow("wrong price") << u"ECenaKWh"_s << u"abc"_s << LightingSettings{};
        QTest::newRow("clicked into only") << u"ECenaKWh"_s << QString() << LightingSettings{};
    }
    void typedValueIsKeptWhenTheWindowGoes()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(LightingSettings, kept);

        auto *edit = control<QLineEdit>(field);
        QTest::mouseClick(edit, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), edit);
        if (!typed.isNull()) {
            edit->selectAll();
            QTest::keyClick(m_form->windowHandle(), Qt::Key_Backspace);
            QTest::keyClicks(edit, typed);
        }
        m_form.reset();

        QVERIFY(m_boxes->calls.isEmpty());
        QCOMPARE(LightingSettingsStore(settingsPath()).load(), kept);
        QCOMPARE(QFile::exists(settingsPath()), kept != LightingSettings{});
    }

    void wrongEntriesAreRefusedOnce_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shownAfter");
        QTest::addColumn<int>("leaveBy");

        const QString led = u"Skuteczność świetlna LED musi wynosić od 40 do 250 lm/W !!"_s;
        const QString hours = u"Podaj liczbę godzin świecenia dziennie, od 1 do 24 !!"_s;
        const int enter = Qt::Key_Return;
        const int tab = Qt::Key_Tab;
        QTest::newRow("led above 250") << u"EWydajLED"_s << u"300"_s << led << u"120"_s << enter;
        QTest::newRow("led above 250, Tab") << u"EWydajLED"_s << u"300"_s << led << u"120"_s << tab;
        QTest::newRow("led below 40") << u"EWydajLED"_s << u"39"_s << led << u"120"_s << enter;
        QTest::newRow("price no number") << u"ECenaKWh"_s << u"abc"_s
                                         << u"Podaj cenę energii od 0 do 100 zł za kWh !!"_s << u"0,35"_s << tab;
        QTest::newRow("hours 25") << u"EGodziny"_s << u"25"_s << hours << u"12"_s << enter;
        QTest::newRow("hours emptied") << u"EGodziny"_s << QString() << hours << u"12"_s << tab;
    }
    void wrongEntriesAreRefusedOnce()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, shownAfter);
        QFETCH(int, leaveBy);

        m_form->followCalculation(calculatedCaseA(LedLamps));
        QSignalSpy changed(m_form.get(), &LampsWindow::settingsChanged);
        // A real box takes the focus from the field while it is open.
        m_boxes->onBox = [this](const BoxCall &) { control<QWidget>(u"ERodzaj"_s)->setFocus(); };
        type(field.toLatin1().constData(), typed, Qt::Key(leaveBy));
        // Leaving the field afterwards brings no second message either.
        QTest::keyClick(m_form->windowHandle(), Qt::Key_Tab);

        QCOMPARE(m_boxes->texts(), QStringList{message});
        QCOMPARE(text(field.toLatin1().constData()), shownAfter);
        QCOMPARE(m_form->settings(), LightingSettings{});
        QCOMPARE(text("EWaty"), u"6 (średnia: 5)"_s);
        QVERIFY(control<QLabel>(u"LabWatyDawne"_s)->text().contains(u": 38 W"_s));
        QCOMPARE(changed.count(), 0);
        QVERIFY(!QFile::exists(settingsPath()));
    }

    void ownLamps()
    {
        m_form->followCalculation(calculatedCaseA()); // 4602 lm needed
        QCOMPARE(text("EKosztLamp"), QString());

        addLamp(LedLamps, u"2000"_s, true);
        QCOMPARE(lampLines(), QStringList{u"LED, 2000 lm"_s});
        QCOMPARE(text("EPokrycie"), u"100% dna, średnio 341%"_s);
        QVERIFY(oldRuleLine().startsWith(u"Dawna reguła lumenów: 43 % –"_s));
        // 2000 lm at 120 lm/W draw 16.67 W.
        QCOMPARE(text("EKosztLamp"), u"17 W – 2,10 zł miesięcznie, 25,55 zł rocznie"_s);
        QCOMPARE(control<QLabel>(u"LabWerdykt"_s)->text(),
                 u"Twoje lampy dają dużo więcej światła, niż potrzeba: 100% dna ma dość światła (potrzeba roślin "
                 "13,5 µmol/m²/s)."_s);

        // Tubes are known by their watts only.
        auto *typeBox = control<QComboBox>(u"CBTypLampy"_s);
        typeBox->setCurrentIndex(typeBox->findData(lampTypeIndex(FluorescentTubes)));
        QVERIFY(!control<QComboBox>(u"CBJednostka"_s)->isEnabled());
        QCOMPARE(control<QComboBox>(u"CBJednostka"_s)->currentText(), u"W"_s);
        addLamp(FluorescentTubes, u"24"_s, false);
        addLamp(LedLamps, u"10,5"_s, false);
        QCOMPARE(lampLines(), (QStringList{u"LED, 2000 lm"_s, u"świetlówki, 24 W – 1920 lm"_s,
                                           u"LED, 10,5 W – 1260 lm"_s}));
        QVERIFY(oldRuleLine().startsWith(u"Dawna reguła lumenów: 113 % –"_s));
        QVERIFY(control<QLabel>(u"LabWerdykt"_s)->text().startsWith(u"Twoje lampy dają dużo więcej"_s));

        // A refused lamp changes nothing.
        addLamp(HqiLamps, u"0"_s, false);
        QCOMPARE(m_boxes->texts(), QStringList{u"Podaj moc lampy od 0,1 do 2000 W !!"_s});
        QCOMPARE(lampLines().size(), 3);

        // A watt-rated LED lamp follows the efficacy.
        type("EWydajLED", u"100"_s);
        QCOMPARE(lampLines().at(2), u"LED, 10,5 W – 1050 lm"_s);

        // The Delete key removes the chosen lamp.
        auto *list = control<QListWidget>(u"ListLampy"_s);
        list->setCurrentRow(0);
        list->setFocus();
        QTest::keyClick(m_form->windowHandle(), Qt::Key_Delete);
        QCOMPARE(lampLines(), (QStringList{u"świetlówki, 24 W – 1920 lm"_s, u"LED, 10,5 W – 1050 lm"_s}));
        QVERIFY(oldRuleLine().startsWith(u"Dawna reguła lumenów: 65 % –"_s));

        const QList<UserLamp> kept{{FluorescentTubes, 24, 0}, {LedLamps, 10.5, 0}};
        QCOMPARE(m_form->settings().lamps, kept);
        QCOMPARE(LightingSettingsStore(settingsPath()).load().lamps, kept);

        // A new window, as at the next start, shows them again.
        open(settingsPath());
        QCOMPARE(lampLines(), (QStringList{u"świetlówki, 24 W – 1920 lm"_s, u"LED, 10,5 W – 1050 lm"_s}));
        QCOMPARE(text("EWydajLED"), u"100"_s);
    }

    // A lamp chosen in the list shows its values in the lamp fields; a change
    // there reaches that lamp by "Zmień lampę" or by Enter, and an add leaves
    // the fields at their defaults for the next lamp.
    // A lamp described by its photons keeps its description through a change
    // of its fields; the next lamp added starts without one.
    void editingKeepsTheLampsPhotons()
    {
        m_form->followCalculation(calculatedCaseA());
        LightingSettings settings = m_form->settings();
        UserLamp described{LedLamps, 20, 0};
        described.photons.given = LampGiven::ByPpf;
        described.photons.ppf = 50;
        described.photons.fitting = LampFitting::Reflector;
        settings.lamps = {described};
        m_form->useSettings(settings);
        auto *list = control<QListWidget>(u"ListLampy"_s);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        type("EDlugoscLampy", u"80"_s); // Enter changes the lamp chosen
        QCOMPARE(m_form->settings().lamps.size(), qsizetype(1));
        QCOMPARE(m_form->settings().lamps.at(0).lengthCm, 80.0);
        QVERIFY(m_form->settings().lamps.at(0).photons == described.photons);

        list->clearSelection();
        list->setCurrentRow(-1);
        addLamp(LedLamps, u"10"_s, false);
        QCOMPARE(m_form->settings().lamps.size(), qsizetype(2));
        QVERIFY(m_form->settings().lamps.at(1).photons == LampDescription{});
    }

    void editingALamp()
    {
        m_form->followCalculation(calculatedCaseA()); // a tank 100 cm long
        auto *list = control<QListWidget>(u"ListLampy"_s);
        auto *note = control<QLabel>(u"LabDlugoscUwaga"_s);
        control<QLineEdit>(u"EDlugoscLampy"_s)->setText(u"120"_s);
        control<QLineEdit>(u"EKatLampy"_s)->setText(u"90"_s);
        addLamp(LedLamps, u"2000"_s, true);
        QCOMPARE(text("EMocLampy"), QString());
        QCOMPARE(text("EDlugoscLampy"), QString());
        QCOMPARE(text("EKatLampy"), u"120"_s);
        addLamp(FluorescentTubes, u"24"_s, false);
        QCOMPARE(lampLines(), (QStringList{u"LED, 2000 lm, 120 cm, 90°"_s, u"świetlówki, 24 W – 1920 lm"_s}));
        // Longer than the tank is taken, with a word on what it means.
        QCOMPARE(note->text(), u"Lampa 1 (120 cm) jest dłuższa od akwarium (100 cm): jej część poza akwarium nie "
                               "oświetla dna."_s);

        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QCOMPARE(control<QComboBox>(u"CBTypLampy"_s)->currentData().toInt(), lampTypeIndex(LedLamps));
        QCOMPARE(control<QComboBox>(u"CBJednostka"_s)->currentText(), u"lm"_s);
        QCOMPARE(text("EMocLampy"), u"2000"_s);
        QCOMPARE(text("EDlugoscLampy"), u"120"_s);
        QCOMPARE(text("EKatLampy"), u"90"_s);

        type("EDlugoscLampy", u"80"_s); // Enter
        QCOMPARE(lampLines(), (QStringList{u"LED, 2000 lm, 80 cm, 90°"_s, u"świetlówki, 24 W – 1920 lm"_s}));
        QCOMPARE(note->text(), QString());
        control<QLineEdit>(u"EKatLampy"_s)->setText(u"60"_s);
        QTest::keyClick(m_form->windowHandle(), Qt::Key_Z, Qt::AltModifier); // "&Zmień lampę"
        QTRY_COMPARE(lampLines().at(0), u"LED, 2000 lm, 80 cm, 60°"_s);

        // The other lamp, by its watts, and a wrong value changes nothing.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        QCOMPARE(text("EMocLampy"), u"24"_s);
        QCOMPARE(text("EKatLampy"), u"120"_s);
        type("EMocLampy", u"0"_s);
        QCOMPARE(m_boxes->texts(), QStringList{u"Podaj moc lampy od 0,1 do 2000 W !!"_s});
        type("EMocLampy", u"36"_s);
        QCOMPARE(lampLines(), (QStringList{u"LED, 2000 lm, 80 cm, 60°"_s, u"świetlówki, 36 W – 2880 lm"_s}));
        const QList<UserLamp> kept{{LedLamps, 0, 2000, 80, 60}, {FluorescentTubes, 36, 0}};
        QCOMPARE(LightingSettingsStore(settingsPath()).load().lamps, kept);

        list->setCurrentRow(-1);
        QTest::mouseClick(control<QToolButton>(u"SBZmienLampe"_s), Qt::LeftButton);
        QCOMPARE(m_boxes->texts().last(), u"Zaznacz na liście lampę, którą chcesz zmienić !!"_s);
    }

    void removingWithoutAChoiceSaysSo()
    {
        QTest::mouseClick(control<QToolButton>(u"SBUsunLampe"_s), Qt::LeftButton);
        QCOMPARE(m_boxes->texts(), QStringList{u"Zaznacz na liście lampę, którą chcesz usunąć !!"_s});
    }

    void restoreDefaults_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void restoreDefaults()
    {
        QFETCH(bool, answer);
        m_form->followCalculation(calculatedCaseA());
        type("ECenaKWh", u"1,2"_s);
        type("EGodziny", u"10"_s);
        addLamp(LedLamps, u"3000"_s, true);
        const LightingSettings own = m_form->settings();
        QSignalSpy changed(m_form.get(), &LampsWindow::settingsChanged);

        m_boxes->answers = {answer};
        QTest::mouseClick(control<QToolButton>(u"SBDomyslne"_s), Qt::LeftButton);
        QCOMPARE(m_boxes->calls.size(), 1);
        QCOMPARE(m_boxes->calls.at(0).kind, BoxKind::Question);

        const LightingSettings expected = answer ? LightingSettings{} : own;
        QCOMPARE(m_form->settings(), expected);
        QCOMPARE(LightingSettingsStore(settingsPath()).load(), expected);
        QCOMPARE(changed.count(), answer ? 1 : 0);
        QCOMPARE(text("ECenaKWh"), answer ? u"0,35"_s : u"1,20"_s);
        QCOMPARE(text("EGodziny"), answer ? u"12"_s : u"10"_s);
        QCOMPARE(oldRuleCost(), answer ? u"7,25"_s : u"20,71"_s);
        QCOMPARE(lampLines().isEmpty(), answer);
    }

    void settingsThatCannotBeSavedSayItQuietly()
    {
        const QString blocker = m_folder->filePath(u"not-a-folder"_s);
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        open(blocker + u"/lighting.ini"_s);
        m_form->followCalculation(calculatedCaseA());

        type("ECenaKWh", u"1,15"_s);
        type("EGodziny", u"8"_s);
        QVERIFY(m_boxes->calls.isEmpty());
        QVERIFY(control<QLabel>(u"LabStan"_s)->text().startsWith(u"Nie można zapisać ustawień"_s));
        // The run goes on with what the user typed.
        QCOMPARE(oldRuleCost(), u"15,88"_s);

        // The line is about the last save: one that goes well clears it.
        QVERIFY(QFile::remove(blocker));
        type("EGodziny", u"9"_s);
        QCOMPARE(status(), QString());
        LightingSettings saved;
        saved.pricePerKwh = 1.15L;
        saved.hoursPerDay = 9;
        QCOMPARE(LightingSettingsStore(blocker + u"/lighting.ini"_s).load(), saved);
    }

    void statusLineTellsTheLastLoadOrSave()
    {
        // A hand-written note spoils only itself: the rest is shown.
        writeSettings("[lighting]\nnotatka bez znaku rownosci\npricePerKwh=0.8\n"
                      "[lamps]\n1\\type=1\n1\\watts=24\nsize=1\n");
        open(settingsPath());
        QCOMPARE(status(), u"Plik ustawień %1 jest częściowo uszkodzony: odczytano z niego, co się dało."_s.arg(
                               settingsPath()));
        QCOMPARE(text("ECenaKWh"), u"0,80"_s);
        QCOMPARE(lampLines(), QStringList{u"świetlówki, 24 W – 1920 lm"_s});

        // The first save keeps the damaged file and says so; the next one is
        // a plain save, and the line goes.
        addLamp(FluorescentTubes, u"18"_s, false);
        QCOMPARE(status(), u"Poprzedni plik ustawień, którego nie dało się odczytać w całości, zachowano jako %1.bak."_s
                               .arg(settingsPath()));
        QVERIFY(QFile::exists(settingsPath() + u".bak"_s));
        type("EGodziny", u"10"_s);
        QCOMPARE(status(), QString());

        // A folder in the file's place refuses the save, a save after it is
        // removed goes well again.
        QVERIFY(QFile::remove(settingsPath()));
        QVERIFY(QDir().mkdir(settingsPath()));
        type("EGodziny", u"11"_s);
        QCOMPARE(status(), notAFile());
        QCOMPARE(text("EGodziny"), u"11"_s);
        QVERIFY(QDir().rmdir(settingsPath()));
        type("EGodziny", u"9"_s);
        QCOMPARE(status(), QString());
        QVERIFY(m_boxes->calls.isEmpty());
    }

    void settingsFileThatIsNoFile()
    {
        const QString device = m_folder->filePath(u"device"_s);
        if (!makeNode(Node::Device, device))
            QSKIP("this user cannot make a device node");
        QVERIFY(QFile::link(device, settingsPath()));
        open(settingsPath());
        QCOMPARE(status(), notAFile());
        QCOMPARE(m_form->settings(), LightingSettings{});

        // The window works on with what is typed; the device stays a device.
        m_form->followCalculation(calculatedCaseA());
        type("ECenaKWh", u"1,15"_s);
        QCOMPARE(oldRuleCost(), u"23,81"_s);
        QCOMPARE(status(), notAFile());
        QCOMPARE(fileType(device), mode_t(S_IFCHR));
        QCOMPARE(fileType(settingsPath()), mode_t(S_IFLNK));
        QVERIFY(m_boxes->calls.isEmpty());
    }

    void settingsBusyWithAnotherCopy()
    {
        m_form->followCalculation(calculatedCaseA());
        {
            const FolderLockedElsewhere other(m_folder->path());
            QVERIFY(other.locked());
            type("ECenaKWh", u"1,15"_s);
            QCOMPARE(status(), u"Nie zapisano ustawień w pliku %1, bo zapisuje go inna kopia programu: zmiana "
                               "obowiązuje do końca tej pracy."_s.arg(settingsPath()));
            QCOMPARE(oldRuleCost(), u"23,81"_s);
            QVERIFY(!QFile::exists(settingsPath()));
        }
        // The next save takes the change that could not be saved along.
        type("EGodziny", u"10"_s);
        QCOMPARE(status(), QString());
        LightingSettings expected;
        expected.pricePerKwh = 1.15L;
        expected.hoursPerDay = 10;
        QCOMPARE(LightingSettingsStore(settingsPath()).load(), expected);
    }

    // A screen reader hears the verdict itself, not only the label's name.
    void verdictIsReadAloud_data()
    {
        QTest::addColumn<bool>("calculation");
        QTest::addColumn<QString>("lumens"); // one LED lamp of these lumens; none if empty
        QTest::addColumn<QString>("verdict");
        QTest::newRow("no result") << false << QString() << u"Brak wyniku obliczeń"_s;
        QTest::newRow("no lamps") << true << QString() << u"Dodaj swoje lampy"_s;
        // The floor of case A is even: its share at the need goes from none
        // to all between some 580 and 640 lm.
        QTest::newRow("too little") << true << u"400"_s << u"Za mało światła"_s;
        QTest::newRow("nearly enough") << true << u"590"_s << u"Prawie wystarczy"_s;
        QTest::newRow("enough") << true << u"700"_s << u"Twoje lampy wystarczą"_s;
        QTest::newRow("plenty") << true << u"2000"_s << u"dużo więcej światła"_s;
    }
    void verdictIsReadAloud()
    {
        QFETCH(bool, calculation);
        QFETCH(QString, lumens);
        QFETCH(QString, verdict);
        if (calculation)
            m_form->followCalculation(calculatedCaseA());
        if (!lumens.isEmpty())
            addLamp(LedLamps, lumens, true);
        auto *label = control<QLabel>(u"LabWerdykt"_s);
        QVERIFY2(label->text().contains(verdict), qPrintable(label->text()));
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(label);
        QCOMPARE(reader->text(QAccessible::Description), label->text());
        QCOMPARE(reader->text(QAccessible::Name), u"Ocena lamp"_s);
    }

    // The costs of "Lampy i koszty" under the schedule and tariff: the
    // session's day figures, priced here again over the year from the
    // session's first day, with the hours and tariff said beside them; the
    // report says the same. The schedule off under G11 leaves every text as
    // it always was, and so does the old day of 12 hours written as a
    // schedule, dimmer and all, but for the line that says so.
    void costsFollowTheScheduleAndTariff_data()
    {
        QTest::addColumn<bool>("scheduleOn");
        QTest::addColumn<int>("tariff");
        QTest::addColumn<bool>("siesta"); // the keeper's siesta day, else 12 hours from 10:00
        QTest::addColumn<bool>("oldTexts");
        QTest::newRow("off, G11") << false << int(TariffKind::G11) << false << true;
        QTest::newRow("on, old hours, G11") << true << int(TariffKind::G11) << false << true;
        QTest::newRow("on, siesta, G11") << true << int(TariffKind::G11) << true << false;
        QTest::newRow("off, G12") << false << int(TariffKind::G12) << false << false;
        QTest::newRow("on, siesta, G12") << true << int(TariffKind::G12) << true << false;
        QTest::newRow("on, siesta, G13") << true << int(TariffKind::G13) << true << false;
    }
    void costsFollowTheScheduleAndTariff()
    {
        QFETCH(bool, scheduleOn);
        QFETCH(int, tariff);
        QFETCH(bool, siesta);
        QFETCH(bool, oldTexts);

        const TankCalculation calculation = calculatedCaseA(LedLamps);
        LightingSettings settings;
        settings.pricePerKwh = 0.83L;
        settings.dimmerPercent = 50;
        settings.lamps = {{LedLamps, 40, 0}, {FluorescentTubes, 24, 0}};
        settings.scheduleOn = scheduleOn;
        settings.schedule = siesta ? presetSchedule(SchedulePreset::Siesta, DayShape{9 * 60, 8, 30, 2, 5, 2})
                                   : presetSchedule(SchedulePreset::Constant, DayShape{7 * 60, 12, 0, 0, 5, 0});
        settings.tariff = defaultTariff(TariffKind(tariff), settings.pricePerKwh);
        m_form->useSettings(settings);
        m_form->followCalculation(calculation);

        const LightingFigures old = calculateLighting(calculation, settings);
        const QString oldMonth = formatFixed(old.monthlyCost, 2, u',');
        const QString oldYear = formatFixed(old.yearlyCost, 2, u',');
        const QString oldLamps = userLampsCostText(userLampsCostOf(settings), u',');
        const DayFigures &day = m_form->session().figures().day;
        auto *basis = control<QLabel>(u"LabKosztWedlug"_s);
        const QList<LampTypeNeed> needs = lampTypeNeeds(calculation, settings, old.par);
        QCOMPARE(needs.back().physics.setup.lampType, LedLamps);
        QVERIFY(needs.back().physics.available);
        if (oldTexts) {
            // The old rule's costs as they always were, on their line; the
            // fields the model's for the LED lamp.
            QCOMPARE(oldRuleCost(), oldMonth);
            QCOMPARE(oldRuleCost(true), oldYear);
            QCOMPARE(text("EKosztMies"), costTextOf(needs.back().physics.monthlyCostForFloor, u','));
            QCOMPARE(text("EKosztRok"), costTextOf(needs.back().physics.yearlyCostForFloor, u','));
            QCOMPARE(text("EKosztLamp"), oldLamps);
            QCOMPARE(text("EKosztLamp"), u"44 W – 13,15 zł miesięcznie, 159,96 zł rocznie"_s);
        }
        if (!scheduleOn && tariff == int(TariffKind::G11)) {
            QVERIFY(!day.shown);
            QVERIFY(basis->isHidden());
            QList<double> oldWatts;
            for (qsizetype i = 0; i < old.comparison.size(); ++i) {
                oldWatts.append(old.comparison.at(i).watts);
                QCOMPARE(chart()->bars().at(i).monthlyCost, needs.at(i).physics.monthlyCostForFloor);
            }
            QCOMPARE(chart()->referenceWatts(), oldWatts);
            QVERIFY(control<QLineEdit>(u"EKosztMies"_s)->accessibleDescription().startsWith(u"z modelu"_s));
            QVERIFY(control<QLineEdit>(u"EKosztLamp"_s)->accessibleDescription().isEmpty());
            return;
        }

        // Priced here from the needed watts and the lamps, not from the
        // session's figures.
        QVERIFY(day.shown && day.costed && day.needed);
        const QDate from = m_form->session().today();
        const LightSchedule runs = scheduleOn ? settings.schedule
                                              : presetSchedule(SchedulePreset::Constant,
                                                               DayShape{DefaultDayStart, settings.hoursPerDay, 0, 0, 5, 0});
        const Tariff prices = effectiveTariff(settings);
        const CostFigures oldNeeded = costFigures(lampTypeLoad(LedLamps, old.watts), runs, prices, from);
        const CostFigures needed = costFigures(lampTypeLoad(LedLamps, needs.back().physics.wattsForFloor), runs,
                                               prices, from);
        const CostFigures lamps = costFigures({40 * 0.5 + 24, 40 * 0.5}, runs, prices, from);
        QCOMPARE(text("EKosztMies"), costTextOf(needed.monthCost, u','));
        QCOMPARE(text("EKosztRok"), costTextOf(needed.yearCost, u','));
        QCOMPARE(oldRuleCost(), costTextOf(oldNeeded.monthCost, u','));
        QCOMPARE(oldRuleCost(true), costTextOf(oldNeeded.yearCost, u','));
        // The day prices the need the fields show: the model's watts.
        QCOMPARE(day.neededWatts, needs.back().physics.wattsForFloor);
        QCOMPARE(text("EKosztMies"), costTextOf(day.needed->monthCost, u','));
        QCOMPARE(text("EKosztRok"), costTextOf(day.needed->yearCost, u','));
        QCOMPARE(text("EKosztLamp"), u"44 W – %1 zł miesięcznie, %2 zł rocznie"_s.arg(
                                         costTextOf(lamps.monthCost, u','), costTextOf(lamps.yearCost, u',')));
        if (!oldTexts) {
            QVERIFY(oldRuleCost(true) != oldYear);
            QVERIFY(text("EKosztLamp") != oldLamps);
        }
        // Each bar of the chart, the model's watts priced by the same day,
        // the old rule's watts as its reference.
        QCOMPARE(chart()->bars().size(), old.comparison.size());
        for (qsizetype i = 0; i < old.comparison.size(); ++i) {
            const LampTypeFigures &bar = chart()->bars().at(i);
            QCOMPARE(bar.watts, needs.at(i).physics.wattsForFloor);
            QCOMPARE(chart()->referenceWatts().at(i), old.comparison.at(i).watts);
            QCOMPARE(costTextOf(bar.monthlyCost, u','),
                     costTextOf(costFigures(lampTypeLoad(bar.lampType, bar.watts), runs, prices, from).monthCost, u','));
        }

        // And each type's one lamp by the floor model under the chart.
        QTest::mouseClick(control<QToolButton>(u"SBWykres"_s), Qt::LeftButton);
        const CostFigures oneLamp = costFigures(lampTypeLoad(LedLamps, needs.back().physics.wattsForFloor), runs,
                                                prices, from);
        const QString ledLine = control<QLabel>(u"LabPotrzebaLamp"_s)->text().split(u'\n').back();
        QVERIFY2(ledLine.contains(u" – %1 zł miesięcznie, %2 zł rocznie;"_s.arg(costTextOf(oneLamp.monthCost, u','),
                                                                               costTextOf(oneLamp.yearCost, u','))),
                 qPrintable(ledLine));

        // Beside them, which hours and tariff; for screen readers too.
        QVERIFY(!basis->isHidden());
        QVERIFY2(basis->text().contains(tariffName(TariffKind(tariff))), qPrintable(basis->text()));
        QCOMPARE(basis->text().contains(u"harmonogramu"_s), scheduleOn);
        QCOMPARE(control<QLineEdit>(u"EKosztLamp"_s)->accessibleDescription(), basis->text());
        for (const char *field : {"EKosztMies", "EKosztRok"}) {
            const QString description = control<QLineEdit>(QLatin1String(field))->accessibleDescription();
            QVERIFY2(description.startsWith(u"z modelu światła przy dnie"_s) && description.endsWith(basis->text()),
                     qPrintable(description));
        }
        QVERIFY(chart()->accessibleDescription().endsWith(basis->text()));

        // The report and the clipboard say what the window says.
        const std::optional<TankReport> report = m_form->session().report({}, QDate(2026, 12, 17), u',');
        QVERIFY(report);
        const QString plain = tankReportText(*report);
        for (const QString &line : {u"Koszt miesięczny (model światła przy dnie): %1 zł [%2]"_s.arg(text("EKosztMies"),
                                                                                               basis->text()),
                                    u"Koszt roczny (model światła przy dnie): %1 zł [%2]"_s.arg(text("EKosztRok"),
                                                                                            basis->text()),
                                    u"Koszt miesięczny (dawna reguła): %1 zł [%2]"_s.arg(oldRuleCost(), basis->text()),
                                    u"Moc i koszt Twoich lamp: %1 [%2]"_s.arg(text("EKosztLamp"), basis->text())})
            QVERIFY2(plain.contains(line), qPrintable(line + u"\n in \n"_s + plain));
        for (qsizetype i = 0; i < report->comparison.size(); ++i)
            QCOMPARE(report->comparison.at(i).monthlyCost, chart()->bars().at(i).monthlyCost);
    }

    // The window opens where the user last left it, also after a restart,
    // as long as that place is still wholly on a screen; "Przywróć
    // domyślne" does not forget it.
    void opensWhereItWasLeft_data()
    {
        QTest::addColumn<QPoint>("left");
        QTest::addColumn<bool>("kept");
        QTest::newRow("on the screen") << QPoint(0, 11) << true;
        QTest::newRow("off the screen") << QPoint(5000, 4000) << false;
        QTest::newRow("partly off") << QPoint(-200, 10) << false;
    }
    void opensWhereItWasLeft()
    {
        QFETCH(QPoint, left);
        QFETCH(bool, kept);
        m_form->move(left);
        QTest::mouseClick(control<QToolButton>(u"SBPowrot"_s), Qt::LeftButton);
        QVERIFY(!m_form->isVisible());
        open(settingsPath());
        const QRect screen = m_form->screen()->availableGeometry();
        QVERIFY(screen.contains(m_form->frameGeometry()));
        QCOMPARE(m_form->pos() == left, kept);

        if (kept) {
            m_boxes->answers = {true};
            QTest::mouseClick(control<QToolButton>(u"SBDomyslne"_s), Qt::LeftButton);
            m_form->hide();
            open(settingsPath());
            QCOMPARE(m_form->pos(), left);
        }
    }

    // The keeper's tank: 100 x 40 x 50 cm, clear water, no cover glass, one
    // plant of 2500 lx (37,5 µmol/m²/s under LED), one LED lamp of 20 W at
    // 120 lm/W 15 cm above the water. The old lumens rule finds a fifth of
    // what it asks for; at the floor the lamp is enough, for any walls from
    // half their light back.
    void keeperCaseIsEnoughAtTheFloor_data()
    {
        QTest::addColumn<QString>("walls");
        QTest::newRow("walls 80%") << u"80"_s;
        QTest::newRow("walls 65%") << u"65"_s;
        QTest::newRow("walls 100%") << u"100"_s;
    }
    void keeperCaseIsEnoughAtTheFloor()
    {
        QFETCH(QString, walls);
        LightDemandInput input = caseA();
        input.lampType = LedLamps;
        input.lampHeightCm = 15;
        input.coverGlass = CoverGlass::NoGlass;
        m_form->followCalculation(calculated(input, 2500));
        type("EOdbicie", walls);
        addLamp(LedLamps, u"20"_s, false);
        QCOMPARE(text("EPAR"), u"37,5 – średnie"_s);
        // The floor gives the one verdict; the old rule's share is a line of
        // its own that says why it reads so low.
        QCOMPARE(control<QLabel>(u"LabWerdykt"_s)->text(), control<QLabel>(u"LabWerdyktDna"_s)->text());
        QVERIFY2(text("EPokrycie").endsWith(u"dna, średnio "_s + text("EPokrycieDna")), qPrintable(text("EPokrycie")));
        QVERIFY2(oldRuleLine().startsWith(u"Dawna reguła lumenów: 22 % – zakłada, że do dna dochodzi około 9 % "
                                          "światła lamp; model tego akwarium: "_s),
                 qPrintable(oldRuleLine()));

        const int coverage = text("EPokrycieDna").chopped(1).toInt();
        QVERIFY2(coverage >= 100 && coverage <= 200, qPrintable(text("EPokrycieDna")));
        // Enough, or (with walls that return all) more than enough.
        QVERIFY2(control<QLabel>(u"LabWerdyktDna"_s)->text().startsWith(u"Twoje lampy"_s),
                 qPrintable(control<QLabel>(u"LabWerdyktDna"_s)->text()));
        QCOMPARE(control<QLabel>(u"LabWerdyktDna"_s)->accessibleDescription(),
                 control<QLabel>(u"LabWerdyktDna"_s)->text());
        // The dimmer that would do, and the daily light at 12 hours.
        const QString dimmer = text("ESciemniaczRada");
        const int percent = dimmer.section(u'%', 0, 0).toInt();
        QVERIFY2(percent >= 55 && percent < 100, qPrintable(dimmer));
        QVERIFY(text("EDLI").endsWith(u"mol/m²/dzień przy 12 h świecenia"_s));

        // The map: every cell there for tools, and a cell named by the keys.
        auto *map = control<QWidget>(u"PanelMapa"_s);
        const int columns = map->property("columns").toInt();
        const int rows = map->property("rows").toInt();
        QVERIFY(columns >= 50 && rows >= 20); // cells of 2 cm at most
        QCOMPARE(map->property("ppfd").toList().size(), columns * rows);
        QTest::mouseClick(control<QToolButton>(u"SBMapa"_s), Qt::LeftButton);
        map->setFocus();
        QTest::keyClick(m_form->windowHandle(), Qt::Key_Home);
        QVERIFY2(map->accessibleDescription().startsWith(u"Długość 0–2 cm"_s), qPrintable(map->accessibleDescription()));
        QVERIFY(map->accessibleDescription().contains(u"µmol/m²/s"_s));
    }

    // The keeper's tank as bought: cover glass this time. The first thing the
    // window says of the lamp is the floor's verdict with its share, on the
    // floor map's page; the old rule's line gives both shares; without lamps
    // the chart and the old rule's texts are back.
    void keeperSeesTheFloorVerdictFirst()
    {
        LightDemandInput input = caseA();
        input.lampType = LedLamps;
        input.lampHeightCm = 15;
        m_form->followCalculation(calculated(input, 2500));
        auto *page = control<QStackedWidget>(u"PanelWyniki"_s);
        QCOMPARE(page->currentWidget()->objectName(), u"Panel4"_s);
        addLamp(LedLamps, u"20"_s, false);

        QCOMPARE(page->currentWidget()->objectName(), u"PanelDno"_s);
        QVERIFY(control<QToolButton>(u"SBMapa"_s)->isChecked());
        QVERIFY(!control<QToolButton>(u"SBWykres"_s)->isChecked());
        const QString verdict = control<QLabel>(u"LabWerdykt"_s)->text();
        const QRegularExpressionMatch enough =
            QRegularExpression(u"^Twoje lampy wystarczą: (\\d+)% dna ma dość światła"_s).match(verdict);
        QVERIFY2(enough.hasMatch(), qPrintable(verdict));
        QVERIFY(enough.captured(1).toInt() >= 80);
        QVERIFY(text("EPokrycie").startsWith(enough.captured(1) + u"% dna"_s));
        const QRegularExpressionMatch shares = QRegularExpression(
            u"^Dawna reguła lumenów: (\\d+) % – zakłada, że do dna dochodzi około (\\d+) % światła lamp; model "
            "tego akwarium: (\\d+) %$"_s).match(oldRuleLine());
        QVERIFY2(shares.hasMatch(), qPrintable(oldRuleLine()));
        // The old rule asks far more than the lamp gives because it expects
        // far less of the light at the floor than the model finds.
        QVERIFY(shares.captured(1).toInt() < 50);
        QVERIFY(shares.captured(2).toInt() < shares.captured(3).toInt());
        QCOMPARE(control<QLineEdit>(u"EPokrycie"_s)->accessibleDescription(), u"z modelu światła przy dnie"_s);

        // The chart is one click away, and stays while the lamps do.
        QTest::mouseClick(control<QToolButton>(u"SBWykres"_s), Qt::LeftButton);
        type("ECenaKWh", u"1"_s);
        QCOMPARE(page->currentWidget()->objectName(), u"Panel4"_s);

        control<QListWidget>(u"ListLampy"_s)->setCurrentRow(0);
        QTest::mouseClick(control<QToolButton>(u"SBUsunLampe"_s), Qt::LeftButton);
        QCOMPARE(page->currentWidget()->objectName(), u"Panel4"_s);
        QCOMPARE(oldRuleLine(), u"Dawna reguła lumenów (jak w oknie głównym):"_s);
        QCOMPARE(text("EPokrycie"), QString());
        QCOMPARE(control<QLineEdit>(u"EPokrycie"_s)->accessibleDescription(), u"według dawnej reguły lumenów"_s);
    }

    // Under the chart, which follows the floor model and says so: each lamp
    // type's need by the model, with the old rule's watts of the same window
    // beside; nothing while there is no calculation.
    void chartFollowsTheModelAndNamesTheOldRule()
    {
        auto *label = control<QLabel>(u"LabPotrzebaLamp"_s);
        QVERIFY(!label->isVisible());
        LightDemandInput input = caseA();
        input.lampType = LedLamps;
        input.lampHeightCm = 15;
        m_form->followCalculation(calculated(input, 2500));
        QVERIFY(label->isVisible());
        const QStringList lines = label->text().split(u'\n');
        QCOMPARE(lines.size(), 5);
        QVERIFY2(lines.at(0).startsWith(u"Wykres, „Ilość watów” i koszty z modelu światła przy dnie"_s),
                 qPrintable(lines.at(0)));
        QVERIFY2(lines.at(4).startsWith(u"LED: "_s), qPrintable(lines.at(4)));
        // "LED: 6 W (695 lm) na średnią, 7 W (780 lm) na 90 % dna": the
        // field's figures, and the old rule's watts of its own line.
        const QString floorWatts = text("EWaty").section(u' ', 0, 0);
        const QString meanWatts = text("EWaty").section(u": "_s, 1).chopped(1);
        QVERIFY2(lines.at(4).contains(u": %1 W ("_s.arg(meanWatts)), qPrintable(lines.at(4)));
        QVERIFY2(lines.at(4).contains(u", %1 W ("_s.arg(floorWatts)), qPrintable(lines.at(4)));
        const QString oldWatts = control<QLabel>(u"LabWatyDawne"_s)->text().section(u": "_s, 1).section(u' ', 0, 0);
        QVERIFY2(lines.at(4).endsWith(u"dawna reguła: "_s + oldWatts + u" W"_s), qPrintable(lines.at(4)));
        QCOMPARE(label->accessibleDescription(), label->text());
        // A new price reaches it at once.
        const QString before = lines.at(4);
        type("ECenaKWh", u"1"_s);
        QVERIFY(label->text().split(u'\n').at(4) != before);
    }

    // "Dobór lampy": the set-ups in the order asked for, and the chosen one
    // added to "Twoje lampy" draws, costs and lights the floor as its row said.
    void advisorAddsTheSetupItShows_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("row");
        QTest::newRow("cheapest first, first row") << int(SetupOrder::Cost) << 0;
        QTest::newRow("most even first, third row") << int(SetupOrder::Uniformity) << 2;
        QTest::newRow("fewest lumens first, first row") << int(SetupOrder::Lumens) << 0;
    }
    void advisorAddsTheSetupItShows()
    {
        QFETCH(int, order);
        QFETCH(int, row);
        LightDemandInput input = caseA();
        input.lampType = LedLamps;
        input.lampHeightCm = 15;
        const TankCalculation calculation = calculated(input, 2500);
        m_form->followCalculation(calculation);
        QTest::mouseClick(control<QToolButton>(u"SBDobor"_s), Qt::LeftButton);
        auto *page = control<QStackedWidget>(u"PanelWyniki"_s);
        QCOMPARE(page->currentWidget()->objectName(), u"PanelDobor"_s);
        auto *grid = control<QTableWidget>(u"GridDobor"_s);
        QVERIFY(grid->hasFocus());
        control<QComboBox>(u"CBKolejnosc"_s)->setCurrentIndex(order);

        // Every candidate, worked out as the advisor does, in the order asked for.
        std::vector<SetupFigures> expected = adviseLamps(calculation, LightingSettings{}, 37.5);
        sortSetups(expected, SetupOrder(order));
        QCOMPARE(grid->rowCount(), int(expected.size()));
        for (int i = 0; i < grid->rowCount(); ++i)
            QCOMPARE(grid->item(i, 0)->text(), setupText(expected[std::size_t(i)].setup, u','));
        const SetupFigures &chosen = expected[std::size_t(row)];
        QVERIFY(chosen.available && chosen.fitsForFloor);
        const QString yearly = grid->item(row, 4)->text();
        const QString forFloor = grid->item(row, 2)->text();

        grid->setCurrentCell(row, 0);
        QTest::mouseClick(control<QToolButton>(u"SBDodajZestaw"_s), Qt::LeftButton);
        QVERIFY(m_boxes->calls.isEmpty());
        QCOMPARE(m_form->settings().lamps, setupLamps(chosen, SetupTarget::Floor));
        QCOMPARE(LightingSettingsStore(settingsPath()).load().lamps, m_form->settings().lamps);
        // What the lamps draw and cost is the row's figure, and their lumens too.
        QVERIFY2(text("EKosztLamp").endsWith(u", "_s + yearly + u" zł rocznie"_s), qPrintable(text("EKosztLamp")));
        double lumens = 0;
        for (const UserLamp &lamp : m_form->settings().lamps)
            lumens += userLampLumens(lamp, DefaultLedEfficacy);
        QCOMPARE(forFloor, formatFixed(lumens, 0, u','));
        // The watts stand with the lumens in the cell's tooltip and in what screen readers hear.
        const QString forFloorWhole = grid->item(row, 2)->toolTip();
        QVERIFY2(forFloorWhole.startsWith(forFloor + u" lm ("_s) && forFloorWhole.endsWith(u" W)"_s),
                 qPrintable(forFloorWhole));
        QCOMPARE(grid->item(row, 2)->data(Qt::AccessibleTextRole).toString(), forFloorWhole);
        // Sized for 90 % of the floor, it gives that much.
        const int share = text("EPokrycie").section(u'%', 0, 0).toInt();
        QVERIFY2(share >= 90, qPrintable(text("EPokrycie")));
        // The map shows what the new lamps give; back in the advisor the table
        // is as it was, for the keeper's lamps are no part of it.
        QCOMPARE(page->currentWidget()->objectName(), u"PanelDno"_s);
        QTest::mouseClick(control<QToolButton>(u"SBDobor"_s), Qt::LeftButton);
        QCOMPARE(grid->item(row, 2)->text(), forFloor);
        QCOMPARE(grid->item(row, 4)->text(), yearly);
    }

    // The dimmer scales the LED light, and strong light without CO₂ is
    // warned about until the tank gets CO₂.
    void dimmerAndCo2()
    {
        LightDemandInput input = caseA();
        input.lampType = LedLamps;
        input.coverGlass = CoverGlass::NoGlass;
        m_form->followCalculation(calculated(input, 2500));
        addLamp(LedLamps, u"40"_s, false);
        const auto mean = [this] { return text("EParDna").section(u';', 0, 0).section(u' ', 1).replace(u',', u'.').toDouble(); };
        const double full = mean();
        QVERIFY(full > 50);
        QVERIFY(control<QLabel>(u"LabCO2Uwaga"_s)->text().contains(u"bez CO₂"_s));
        type("ESciemniacz", u"50"_s);
        QVERIFY(qAbs(mean() - full / 2) < 0.1);
        type("ESciemniacz", u"30"_s);
        QVERIFY(mean() < 50);
        QVERIFY(control<QLabel>(u"LabCO2Uwaga"_s)->text().isEmpty());
        type("ESciemniacz", u"100"_s);
        auto *co2 = control<QComboBox>(u"CBCO2"_s);
        co2->setFocus();
        QTest::keyClick(co2, Qt::Key_Down);
        QCOMPARE(m_form->settings().co2, true);
        QVERIFY(control<QLabel>(u"LabCO2Uwaga"_s)->text().isEmpty());
        type("ESciemniacz", u"0"_s);
        QCOMPARE(m_boxes->texts(), QStringList{u"Podaj ustawienie ściemniacza od 1 do 100 % !!"_s});
    }

    // The floor page's live part: each plant listed with its share, the one
    // chosen outlined on exactly the cells at or above its own need; the
    // dimmer slider is the dimmer setting; the height slider previews the
    // floor without touching the main window's height; the held scale stays.
    void floorPageLiveControls()
    {
        LightDemandInput input = caseA();
        input.lampType = LedLamps;
        input.lampHeightCm = 15;
        input.coverGlass = CoverGlass::NoGlass;
        PlantSelection chosen;
        // Needs close together round what the dimmed lamp gives, so that one
        // of them splits the floor.
        const int lux[] = {1600, 1800, 2000, 2200, 2400, 2600, 2800, 3000};
        chosen.selectedCount = int(std::size(lux));
        for (int i = 0; i < chosen.selectedCount; ++i) {
            chosen.selectedNames[std::size_t(i)] = u"Roślina %1"_s.arg(i + 1);
            chosen.selectedLux[std::size_t(i)] = lux[i];
        }
        m_form->followCalculation(calculated(input, 2500), chosen);
        addLamp(LedLamps, u"20"_s, false);
        QTest::keyClick(m_form->windowHandle(), Qt::Key_A, Qt::AltModifier); // "M&apa dna"
        QTest::keyClick(m_form->windowHandle(), Qt::Key_8, Qt::AltModifier); // "Suwaki (&8)"
        QTRY_COMPARE(QApplication::focusWidget(), control<QWidget>(u"SLSciemniacz"_s));

        auto *map = m_form->findChild<FloorMap *>(u"PanelMapa"_s);
        auto *plants = control<QListWidget>(u"ListRosliny"_s);
        QCOMPARE(plants->count(), int(std::size(lux)));
        QVERIFY2(plants->item(0)->text().contains(u"% dna"_s), qPrintable(plants->item(0)->text()));
        const auto *page = m_form->findChild<FloorPage *>(u"PanelDno"_s);
        // A dim lamp, so that the outline splits the floor.
        type("ESciemniacz", u"60"_s);
        int split = -1;
        for (std::size_t i = 0; i < page->plants().size(); ++i)
            if (page->plants()[i].share > 0 && page->plants()[i].share < 1)
                split = int(i);
        QVERIFY(split >= 0);
        plants->setCurrentRow(split);
        const double need = page->plants()[std::size_t(split)].need;
        const std::vector<bool> outline = map->outline();
        QCOMPARE(int(outline.size()), map->columns() * map->rows());
        int inside = 0;
        for (int row = 0; row < map->rows(); ++row) {
            for (int column = 0; column < map->columns(); ++column) {
                const bool reaches = map->figures().map.at(column, row) >= need;
                QVERIFY2(outline[std::size_t(row * map->columns() + column)] == reaches,
                         qPrintable(u"%1,%2"_s.arg(column).arg(row)));
                inside += reaches;
            }
        }
        QVERIFY2(inside > 0 && inside < int(outline.size()), qPrintable(QString::number(inside)));

        auto *dimmer = control<QSlider>(u"SLSciemniacz"_s);
        QCOMPARE(dimmer->value(), 60);
        dimmer->setFocus();
        QTest::keyClick(dimmer, Qt::Key_PageUp);
        QTRY_COMPARE(m_form->settings().dimmerPercent, 70);
        QCOMPARE(text("ESciemniacz"), u"70"_s);

        auto *held = control<QCheckBox>(u"CBStalaSkala"_s);
        held->setChecked(true);
        const double top = map->scaleTop();
        auto *height = control<QSlider>(u"SLWysokosc"_s);
        QCOMPARE(height->value(), 15);
        const double meanAt15 = map->figures().summary.mean;
        height->setValue(0);
        QTRY_VERIFY(map->figures().summary.mean > meanAt15);
        QCOMPARE(map->scaleTop(), top);
        QVERIFY(control<QLabel>(u"LabWysokoscWartosc"_s)->text().contains(u"podgląd"_s));
        // Only a preview: the figures and the calculation keep 15 cm.
        QCOMPARE(m_form->findChild<FloorPage *>()->plants().empty(), false);
        QVERIFY(!control<QWidget>(u"PanelWysokosc"_s)->accessibleDescription().isEmpty());
    }

    // The line under the map reads the cell the keys are on, with the
    // middle of the cell in cm and its value; the map takes the room the
    // window gives it; the height plot's advice names a height that beats the share now
    // by more than ten points on the plot's own curve, and is silent otherwise.
    void floorPageReadoutGrowthAndHeightAdvice()
    {
        LightDemandInput input = caseA();
        input.lampType = LedLamps;
        input.lampHeightCm = 15;
        input.coverGlass = CoverGlass::NoGlass;
        m_form->followCalculation(calculated(input, 1000)); // 15 µmol/m²/s
        addLamp(LedLamps, u"20"_s, false);
        QTest::keyClick(m_form->windowHandle(), Qt::Key_A, Qt::AltModifier); // "M&apa dna"
        auto *map = m_form->findChild<FloorMap *>(u"PanelMapa"_s);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(map));
        QTest::keyClick(m_form->windowHandle(), Qt::Key_Home);
        const auto *readout = control<QLabel>(u"LabOdczyt"_s);
        QVERIFY(readout->isVisible());
        const QPoint cell = map->cursorCell();
        QCOMPARE(cell.x(), 0);
        // "x 1 cm, y 21 cm: 50,2 µmol/m²/s": the middle of the cell and its value.
        const QString expected = u"x %1 cm, y %2 cm: %3 µmol/m²/s"_s.arg(
            QString::number(qRound(100 * 0.5 * map->figures().map.cellLengthM)),
            QString::number(qRound(100 * (cell.y() + 0.5) * map->figures().map.cellWidthM)),
            QString::number(map->figures().map.at(0, cell.y()), 'f', 1).replace(u'.', u','));
        QCOMPARE(readout->text(), expected);
        QTest::keyClick(m_form->windowHandle(), Qt::Key_Right);
        QVERIFY(readout->text() != expected);

        // Room beyond what the whole page asks for, however the screen had
        // its columns arranged.
        const int before = map->height();
        const QSize whole = control<QWidget>(u"PanelTresc"_s)->sizeHint().expandedTo(m_form->size());
        m_form->resize(whole.width() + 200, whole.height() + 200);
        QTRY_VERIFY(map->height() > before + 100);

        const auto *plot = m_form->findChild<HeightPlot *>(u"PanelWysokosc"_s);
        const auto *advice = control<QLabel>(u"LabWysokoscRada"_s);
        for (const QString &dimmer : {u"100"_s, u"30"_s}) {
            type("ESciemniacz", dimmer);
            QTest::mouseClick(control<QToolButton>(u"SBMapa"_s), Qt::LeftButton);
            if (!control<QToolButton>(u"SBDnoSuwaki"_s)->isChecked())
                QTest::mouseClick(control<QToolButton>(u"SBDnoSuwaki"_s), Qt::LeftButton);
            const auto *page = m_form->findChild<FloorPage *>(u"PanelDno"_s);
            QTRY_VERIFY(!page->heightCurvePending());
            QVERIFY(!plot->curve().empty());
            double best = 0;
            double current = -1;
            for (const HeightPoint &point : plot->curve()) {
                best = std::max(best, point.share);
                if (point.heightCm == 15)
                    current = point.share;
            }
            QVERIFY(current >= 0);
            const QString said = advice->text();
            if (!(best - current > HeightAdviceMargin)) {
                QVERIFY2(said.isEmpty(), qPrintable(said));
                continue;
            }
            const int height = said.section(u' ', 2, 2).toInt();
            const auto point = std::find_if(plot->curve().begin(), plot->curve().end(),
                                            [height](const HeightPoint &p) { return p.heightCm == height; });
            QVERIFY2(point != plot->curve().end(), qPrintable(said));
            QCOMPARE(point->share, best);
        }
        // Dimmed to 30 % the keeper's lamp lights too little of the floor at
        // 15 cm, and a lower one more than ten points more: the advice speaks.
        QVERIFY2(advice->text().startsWith(u"Na wysokości "_s), qPrintable(advice->text()));
    }

    // The grid as CSV: a header of the cells' middles in cm, one line per row
    // from the back, decimal points; a folder is never written over.
    void floorGridAsCsv()
    {
        FloorLightMap grid;
        grid.columns = 3;
        grid.rows = 2;
        grid.cellLengthM = 0.1;
        grid.cellWidthM = 0.05;
        grid.ppfd = {1.5, 2, 3, 40.25, 50, 60};
        QCOMPARE(floorMapCsv(grid), QByteArray("y_cm\\x_cm,5.0,15.0,25.0\n7.5,40.25,50.00,60.00\n2.5,1.50,2.00,3.00\n"));
        QTemporaryDir folder;
        const QString path = folder.filePath(u"dno.csv"_s);
        QCOMPARE(writeFloorCsv(path, floorMapCsv(grid)), QString());
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), floorMapCsv(grid));
        QVERIFY(writeFloorCsv(folder.path(), "x").contains(u"folder"_s));
    }

    // Lengths and beams, the dimmer, the walls and CO₂ are kept for the next
    // run; a lamp written by an older version gets the defaults.
    void floorSettingsAreKept()
    {
        auto *length = control<QLineEdit>(u"EDlugoscLampy"_s);
        length->setText(u"60"_s);
        control<QLineEdit>(u"EKatLampy"_s)->setText(u"60"_s);
        addLamp(LedLamps, u"20"_s, false);
        QCOMPARE(lampLines(), QStringList{u"LED, 20 W – 2400 lm, 60 cm, 60°"_s});
        type("ESciemniacz", u"70"_s);
        type("EOdbicie", u"55"_s);
        open(settingsPath());
        QCOMPARE(lampLines(), QStringList{u"LED, 20 W – 2400 lm, 60 cm, 60°"_s});
        QCOMPARE(text("ESciemniacz"), u"70"_s);
        QCOMPARE(text("EOdbicie"), u"55"_s);

        control<QLineEdit>(u"EKatLampy"_s)->setText(u"5"_s);
        addLamp(LedLamps, u"20"_s, false);
        QCOMPARE(m_boxes->texts(), QStringList{u"Podaj kąt świecenia lampy od 10 do 180° !!"_s});
        QCOMPARE(lampLines().size(), 1);

        m_form.reset();
        QFile file(settingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[lamps]\n1\\type=3\n1\\watts=20\n1\\lengthCm=abc\nsize=1\n");
        file.close();
        open(settingsPath());
        QCOMPARE(m_form->settings().lamps.size(), 1);
        QCOMPARE(m_form->settings().lamps.at(0).lengthCm, -1.0);
        QCOMPARE(m_form->settings().lamps.at(0).beamAngleDeg, 120.0);
        QCOMPARE(m_form->settings().dimmerPercent, 100);
    }

    // Escape leaves the window as "Powrót do programu" does.
    void escapeReturns()
    {
        QSignalSpy returned(m_form.get(), &LampsWindow::returnRequested);
        control<QLineEdit>(u"EMocLampy"_s)->setFocus();
        QTest::keyClick(m_form->windowHandle(), Qt::Key_Escape);
        QVERIFY(!m_form->isVisible());
        QCOMPARE(returned.count(), 1);
    }

    void everyControlCanBeFoundAndReached_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("accessibleName");
        QTest::addColumn<int>("mnemonic"); // the key that reaches it with Alt; 0 for none

        QTest::newRow("price") << u"ECenaKWh"_s << u"Cena energii (zł/kWh)"_s << int{Qt::Key_C};
        QTest::newRow("hours") << u"EGodziny"_s << u"Godziny świecenia dziennie"_s << int{Qt::Key_G};
        QTest::newRow("led") << u"EWydajLED"_s << u"Skuteczność lamp LED (lm/W)"_s << int{Qt::Key_S};
        QTest::newRow("lamp type") << u"CBTypLampy"_s << u"Rodzaj lampy"_s << int{Qt::Key_R};
        QTest::newRow("lamp amount") << u"EMocLampy"_s << u"Moc lub strumień"_s << int{Qt::Key_M};
        QTest::newRow("unit") << u"CBJednostka"_s << u"Jednostka"_s << int{Qt::Key_J};
        QTest::newRow("lamp list") << u"ListLampy"_s << u"Twoje lampy"_s << int{Qt::Key_T};
        QTest::newRow("chart") << u"PanelWykres"_s << u"Wykres: moc i koszt dla każdego rodzaju lamp"_s
                               << int{Qt::Key_W};
        QTest::newRow("lamp type used") << u"ERodzaj"_s << u"Rodzaj oświetlenia w obliczeniu"_s << 0;
        QTest::newRow("watts") << u"EWaty"_s << u"Ilość watów"_s << 0;
        QTest::newRow("monthly") << u"EKosztMies"_s << u"Koszt miesięczny (zł)"_s << 0;
        QTest::newRow("yearly") << u"EKosztRok"_s << u"Koszt roczny (zł)"_s << 0;
        QTest::newRow("lumens") << u"ELumeny"_s << u"Potrzebny strumień świetlny (lm)"_s << 0;
        QTest::newRow("per litre") << u"ELmLitr"_s << u"Lumeny na litr (szacunkowo)"_s << 0;
        QTest::newRow("par") << u"EPAR"_s << u"Potrzeba roślin przy dnie (µmol/m²/s)"_s << 0;
        QTest::newRow("coverage") << u"EPokrycie"_s << u"Pokrycie zapotrzebowania"_s << 0;
        QTest::newRow("advisor") << u"SBDobor"_s << u"Dobór lampy: zestawy"_s << 0;
        QTest::newRow("add") << u"SBDodajLampe"_s << u"Dodaj lampę"_s << 0;
        QTest::newRow("remove") << u"SBUsunLampe"_s << u"Usuń lampę"_s << 0;
        QTest::newRow("change") << u"SBZmienLampe"_s << u"Zmień lampę"_s << 0;
        QTest::newRow("defaults") << u"SBDomyslne"_s << u"Przywróć domyślne"_s << 0;
        QTest::newRow("back") << u"SBPowrot"_s << u"Powrót do programu"_s << 0;
    }
    void everyControlCanBeFoundAndReached()
    {
        QFETCH(QString, name);
        QFETCH(QString, accessibleName);
        QFETCH(int, mnemonic);

        QCOMPARE(m_form->objectName(), u"Form6"_s);
        auto *widget = control<QWidget>(name);
        QCOMPARE(widget->accessibleName(), accessibleName);
        if (mnemonic != 0) {
            QVERIFY(widget->focusPolicy() & Qt::TabFocus);
            control<QWidget>(u"ERodzaj"_s)->setFocus();
            QTest::keyClick(m_form->windowHandle(), Qt::Key(mnemonic), Qt::AltModifier);
            QTRY_COMPARE(QApplication::focusWidget(), widget);
        }
    }

    // Tab reaches every button of the window, and the key that shows a page
    // puts the focus in it.
    void tabReachesEveryButtonAndAPageTakesTheKeys()
    {
        m_form->followCalculation(calculatedCaseA());
        // The advisor's page on show, so that its button is there to reach.
        QTest::keyClick(m_form->windowHandle(), Qt::Key_1, Qt::AltModifier); // "Dobór lampy: zestawy (&1)"
        QTRY_COMPARE(QApplication::focusWidget(), control<QWidget>(u"GridDobor"_s));
        QWidget *first = control<QWidget>(u"ECenaKWh"_s);
        QStringList reached;
        const auto walk = [&] {
            first->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), first);
            for (int i = 0; i < 100; ++i) {
                QTest::keyClick(m_form->windowHandle(), Qt::Key_Tab);
                QWidget *now = QApplication::focusWidget();
                QVERIFY(now);
                if (now == first)
                    break;
                reached.append(now->objectName());
            }
        };
        walk();
        // Then the floor with its sliders' part, whose buttons only show there.
        QTest::mouseClick(control<QToolButton>(u"SBMapa"_s), Qt::LeftButton);
        QTest::mouseClick(control<QToolButton>(u"SBDnoSuwaki"_s), Qt::LeftButton);
        QTRY_VERIFY(control<QToolButton>(u"SBDnoSuwaki"_s)->isChecked());
        walk();
        for (const QToolButton *button : m_form->findChildren<QToolButton *>())
            QVERIFY2(reached.contains(button->objectName()), qPrintable(button->objectName()));

        QTest::keyClick(m_form->windowHandle(), Qt::Key_A, Qt::AltModifier); // "M&apa dna"
        QTRY_COMPARE(QApplication::focusWidget(), control<QWidget>(u"PanelMapa"_s));
        QTest::keyClick(m_form->windowHandle(), Qt::Key_Y, Qt::AltModifier); // "W&ykres"
        QTRY_COMPARE(QApplication::focusWidget(), control<QWidget>(u"PanelWykres"_s));
    }

    void buttonsAnswerTheirAltKeys()
    {
        m_form->followCalculation(calculatedCaseA());
        auto *field = control<QLineEdit>(u"EMocLampy"_s);
        field->setFocus();
        QTest::keyClicks(field, u"20"_s);
        QTest::keyClick(m_form->windowHandle(), Qt::Key_L, Qt::AltModifier); // "Dodaj &lampę"
        // A button's Alt key presses it the way a click does, a moment later.
        QTRY_COMPARE(lampLines(), QStringList{u"LED, 20 W – 2400 lm"_s});
        control<QListWidget>(u"ListLampy"_s)->setCurrentRow(0);
        QTest::keyClick(m_form->windowHandle(), Qt::Key_U, Qt::AltModifier); // "&Usuń lampę"
        QTRY_VERIFY(lampLines().isEmpty());
        QTest::keyClick(m_form->windowHandle(), Qt::Key_P, Qt::AltModifier); // "&Powrót do programu"
        QTRY_VERIFY(!m_form->isVisible());
    }

    void textStaysReadableOnADarkFace()
    {
        const auto captions = [this] {
            QList<QWidget *> found;
            for (QLabel *label : m_form->findChildren<QLabel *>())
                found.append(label);
            for (QToolButton *button : m_form->findChildren<QToolButton *>())
                found.append(button);
            return found;
        };
        const auto textColour = [](const QWidget *widget) {
            return widget->palette().color(qobject_cast<const QToolButton *>(widget) ? QPalette::ButtonText
                                                                                     : QPalette::WindowText);
        };
        for (const QWidget *caption : captions())
            QCOMPARE(textColour(caption), QColor(0, 0, 128));

        const QPalette light = QApplication::palette();
        QPalette dark = light;
        dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
        dark.setColor(QPalette::Button, QColor(0x30, 0x30, 0x30));
        dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
        dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
        dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
        dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
        QApplication::setPalette(dark);
        for (const QWidget *caption : captions()) {
            QTRY_VERIFY2(contrastRatio(textColour(caption), QColor(0x30, 0x30, 0x30)) >= MinimumTextContrast,
                         qPrintable(caption->objectName()));
            // Still the program's blue, only lighter.
            QVERIFY(textColour(caption).blue() > textColour(caption).red());
        }
        QApplication::setPalette(light);
        for (const QWidget *caption : captions())
            QTRY_COMPARE(textColour(caption), QColor(0, 0, 128));
    }
};

QTEST_MAIN(TestLampsWindow)
#include "test_lamps_window.moc"
