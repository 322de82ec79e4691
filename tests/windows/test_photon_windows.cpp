// "Pomiary" and "Opis lampy": the meter window fits readings the model
// itself made and puts the fitted values into the tank through the session;
// readings that cannot carry a fit change nothing. The description dialog
// takes a lamp's photons on Enter, refuses a value out of range and keeps
// the old description on Escape.
#include "lamp_description_dialog.h"
#include "meter_window.h"
#include "screen_place.h"
#include "settings_store.h"
#include "tank_session.h"
#include "worked_case.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Builds lighting settings that hold exactly one lamp, so that every test session starts from the
// same single light source.
LightingSettings oneLamp()
{
    LightingSettings settings;
    UserLamp lamp{LedLamps, 0, 2400};
    settings.lamps = {lamp};
    return settings;
}

// One place where a reading is taken, in centimetres. A negative depth is carried through as a
// reading that has no depth.
struct Place {
    double xCm, yCm, depthCm;
};

// Readings where the model, with these walls and this water, puts them.
TankMeter readingsOfModel(const TankCalculation &calculation, const LightingSettings &settings,
                          const std::vector<Place> &places, double wallFactor, double clarity)
{
    TankMeter meter;
    for (const Place &place : places) {
        // A negative depth passes through as -1 rather than being divided by 100, so the marker
        // stays -1 in metres instead of becoming -0.01. A depth of 20 cm becomes 0.2 m.
        const double depthM = place.depthCm < 0 ? -1 : place.depthCm / 100;
        // The value starts at 1 and both flags are set true. The value is overwritten below by
        // what the model predicts for that place.
        meter.readings.push_back({place.xCm / 100, place.yCm / 100, depthM, 1, true, true});
    }
    // The readings are modelled with the given wall and clarity factors and the last factor held
    // at 1.0. The check after applying the fit passes the same 1.0.
    const std::vector<double> values =
        modelledReadings(calibrationInputOf(calculation, settings, meter), wallFactor, clarity, 1.0);
    // Each modelled value is written back into the reading at the same index, which relies on one
    // value per reading in order.
    for (std::size_t i = 0; i < values.size(); ++i)
        meter.readings[i].value = values[i];
    return meter;
}

} // namespace

// TankMeter must be registered as a metatype so QTest::addColumn and QFETCH can carry it in data
// rows.
Q_DECLARE_METATYPE(TankMeter)

class TestPhotonWindows : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_folder;

    // Each call replaces m_folder, and the previous temporary folder goes with it, so no test
    // reads settings written by another. Lighting is set before the calculation.
    std::unique_ptr<TankSession> newSession()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        auto session = std::make_unique<TankSession>(
            std::make_unique<LightingSettingsStore>(m_folder->filePath(u"fitolum.ini"_s)));
        session->setLighting(oneLamp());
        session->setCalculation(calculated(caseA()), onePlant(1000), {});
        return session;
    }

private slots:
    void fitsReadingsOfTheModelAndAppliesThem()
    {
        const auto session = newSession();
        const std::vector<Place> places = {{10, 5, -1}, {50, 20, -1}, {90, 35, -1}, {20, 30, -1},
                                           {50, 4, -1}, {80, 20, -1}, {50, 20, 20}, {10, 5, 30}};
        // The readings come from the session's own calculation and lighting. A correct fit can
        // therefore recover the 0.4 and 0.7 that produced them.
        const TankMeter meter = readingsOfModel(*session->calculation(), session->lighting(), places, 0.4, 0.7);
        session->setMeter(meter);
        MeterWindow window(*session, u',');
        auto *grid = window.findChild<QTableWidget *>(u"GridPomiary"_s);
        QVERIFY(grid);
        // One table row appears for each reading put into the session.
        QCOMPARE(grid->rowCount(), int(places.size()));
        // Apply stays disabled until a fit has succeeded.
        QVERIFY(!window.findChild<QToolButton *>(u"SBZastosuj"_s)->isEnabled());

        window.findChild<QToolButton *>(u"SBDopasuj"_s)->click();
        QVERIFY(window.fit());
        QVERIFY2(window.fit()->fitted(), qPrintable(window.fit()->message));
        // The wall factor may be off by up to 0.02 and clarity by up to 0.01.
        QVERIFY(qAbs(window.fit()->wallFactor.value - 0.4) < 0.02);
        QVERIFY(qAbs(window.fit()->clarityFactor.value - 0.7) < 0.01);
        // After fitting, column 8 of each row is filled in.
        QVERIFY(!grid->item(0, 8)->text().isEmpty());
        QVERIFY(window.findChild<QLabel *>(u"LabWynik"_s)->text().contains(u"±"_s));
        // Shown, it lies whole in the screen's free area.
        window.showWindow();
        // The test waits for exposure before comparing, so frameGeometry includes the frame that
        // the window system adds.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY2(freeAreaOf(&window).contains(window.frameGeometry()), "meter window off the screen");
        window.hide();
        // The README's picture, when asked for.
        if (const QString folder = qEnvironmentVariable("FITOLUM_PICTURES_DIR"); !folder.isEmpty()) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QVERIFY(window.grab().save(folder + u"/meter-window.png"_s));
        }

        window.findChild<QToolButton *>(u"SBZastosuj"_s)->click();
        const LightingSettings &applied = session->lighting();
        // The fitted wall factor, near 0.4, is stored as the whole percent 40. Clarity is stored
        // as a fraction.
        QCOMPARE(applied.wallPercent, 40);
        QVERIFY(qAbs(applied.measuredClarity - 0.7) < 0.01);
        // Fitting leaves the flux scale at exactly 1.0.
        QCOMPARE(applied.fluxScale, 1.0);
        // The tank now gives what the meter read.
        const CalibrationInput input = calibrationInputOf(*session->calculation(), applied, meter);
        const std::vector<double> now =
            modelledReadings(input, input.model.floor.wallFactor, input.clarityFactor, 1.0);
        QCOMPARE(now.size(), meter.readings.size());
        for (std::size_t i = 0; i < now.size(); ++i)
            QVERIFY2(qAbs(now[i] / meter.readings[i].value - 1) < 0.02, qPrintable(QString::number(i)));
        // The readings stay with the tank.
        QVERIFY(session->tank().meter == meter);
    }

    // There are three refused cases. The first has only two readings. The second has four readings
    // all within 1 cm of (0.5, 0.2). The third is that same cluster plus two distant places, with
    // one reading in the cluster raised to 120 against neighbours near 40.
    void refusedReadingsChangeNothing_data()
    {
        QTest::addColumn<TankMeter>("meter");
        TankMeter two;
        two.readings = {{0.5, 0.2, -1, 40, true, true}, {0.1, 0.05, -1, 30, true, true}};
        QTest::newRow("too few") << two;
        TankMeter onePlace;
        onePlace.readings = {{0.5, 0.2, -1, 40, true, true}, {0.5, 0.2, -1, 41, true, true},
                             {0.505, 0.2, -1, 40, true, true}, {0.5, 0.21, -1, 39, true, true}};
        QTest::newRow("one place only") << onePlace;
        TankMeter contradicting = onePlace;
        contradicting.readings.push_back({0.1, 0.05, -1, 20, true, true});
        contradicting.readings.push_back({0.9, 0.35, -1, 20, true, true});
        contradicting.readings[1].value = 120;
        QTest::newRow("contradicting") << contradicting;
    }
    void refusedReadingsChangeNothing()
    {
        QFETCH(TankMeter, meter);
        const auto session = newSession();
        session->setMeter(meter);
        const LightingSettings before = session->lighting();
        MeterWindow window(*session, u',');
        window.findChild<QToolButton *>(u"SBDopasuj"_s)->click();
        // A refused fit still yields a fit object; it just does not report fitted.
        QVERIFY(window.fit());
        QVERIFY(!window.fit()->fitted());
        QVERIFY(!window.fit()->message.isEmpty());
        // The result label shows exactly the reason the fit gives.
        QCOMPARE(window.findChild<QLabel *>(u"LabWynik"_s)->text(), window.fit()->message);
        QVERIFY(!window.findChild<QToolButton *>(u"SBZastosuj"_s)->isEnabled());
        // Clicking a disabled button does nothing, so the slot is called directly to show that it
        // applies nothing by itself without a successful fit.
        window.sbZastosujClick();
        QVERIFY(session->lighting() == before);
    }

    // What is typed into the table is the tank's: an uncorrected sensor in
    // water, a depth, and the immersion factor the keeper gives.
    void typedReadingsGoIntoTheSession()
    {
        const auto session = newSession();
        // The window uses a comma as the decimal separator, so "25,5" cm reads as 0.255 m.
        MeterWindow window(*session, u',');
        window.findChild<QToolButton *>(u"SBDodajPomiar"_s)->click();
        auto *grid = window.findChild<QTableWidget *>(u"GridPomiary"_s);
        QCOMPARE(grid->rowCount(), 1);
        grid->setItem(0, 0, new QTableWidgetItem(u"25,5"_s));
        grid->setItem(0, 1, new QTableWidgetItem(u"10"_s));
        // With x and y entered but no value in column 3, no reading reaches the session yet.
        QVERIFY(session->meter().readings.empty()); // no value yet
        grid->setItem(0, 2, new QTableWidgetItem(u"12"_s));
        grid->setItem(0, 3, new QTableWidgetItem(u"48,5"_s));
        auto *factor = window.findChild<QLineEdit *>(u"EZanurzenie"_s);
        factor->setText(u"1,3"_s);
        // setText does not emit editingFinished, so the test emits it itself to hand the factor to
        // the session.
        emit factor->editingFinished();
        QCOMPARE(session->meter().readings.size(), 1u);
        const MeterReading reading = session->meter().readings.front();
        QCOMPARE(reading.xM, 0.255);
        QCOMPARE(reading.yM, 0.10);
        QCOMPARE(reading.depthM, 0.12);
        QCOMPARE(reading.value, 48.5);
        QVERIFY(reading.inWater);
        QVERIFY(!reading.corrected);
        QCOMPARE(session->meter().immersionFactor, 1.3);
        // The model's value stands beside it.
        QVERIFY(grid->item(0, 6) && !grid->item(0, 6)->text().isEmpty() && grid->item(0, 6)->text() != u"—"_s);

        // A row half typed stays as it is between whole readings, and each
        // model value stands beside its own reading.
        window.findChild<QToolButton *>(u"SBDodajPomiar"_s)->click();
        // Row 1 gets only x. It stays in the table but is not a whole reading, so it adds nothing
        // to the session.
        grid->setItem(1, 0, new QTableWidgetItem(u"70"_s));
        window.findChild<QToolButton *>(u"SBDodajPomiar"_s)->click();
        grid->setItem(2, 0, new QTableWidgetItem(u"90"_s));
        // Row 2 has no depth column filled but does have x, y and a value. This is enough for a
        // reading, which becomes the session's second reading.
        grid->setItem(2, 1, new QTableWidgetItem(u"30"_s));
        grid->setItem(2, 3, new QTableWidgetItem(u"20"_s));
        QCOMPARE(grid->rowCount(), 3);
        QCOMPARE(grid->item(1, 0)->text(), u"70"_s);
        QCOMPARE(session->meter().readings.size(), 2u);
        QCOMPARE(session->meter().readings.back().xM, 0.9);
        // The half-typed row has no model value, while row 2 has one. Each model value therefore
        // follows its own row, not its position among the readings.
        QVERIFY(grid->item(1, 6)->text().isEmpty());
        QVERIFY(!grid->item(2, 6)->text().isEmpty());
        // Adding later rows leaves the first reading unchanged.
        QCOMPARE(session->meter().readings.front(), reading);
    }

    void descriptionDialogTakesEnterAndEscape()
    {
        LampDescription start;
        start.fitting = LampFitting::Bare;
        {
            // The description dialog also parses with a comma as the decimal separator.
            LampDescriptionDialog dialog(start, u',');
            dialog.show();
            auto *way = dialog.findChild<QComboBox *>(u"CBSposob"_s);
            // Entries are picked by their data rather than their position. Choosing ByPpf enables
            // the EPPF field.
            way->setCurrentIndex(way->findData(int(LampGiven::ByPpf)));
            auto *ppf = dialog.findChild<QLineEdit *>(u"EPPF"_s);
            QVERIFY(ppf->isEnabled());
            ppf->setText(u"99999"_s);
            ppf->setFocus();
            // Pressing Enter in the field tries to accept. Because 99999 is out of range, the
            // dialog stays open and fills LabBlad.
            QTest::keyClick(ppf, Qt::Key_Return);
            QVERIFY(dialog.isVisible()); // refused, with the reason
            QVERIFY(!dialog.findChild<QLabel *>(u"LabBlad"_s)->text().isEmpty());
            // The second Enter accepts, and "120,5" parses to 120.5. The fitting chosen at the
            // start, Bare, is kept.
            ppf->setText(u"120,5"_s);
            QTest::keyClick(ppf, Qt::Key_Return);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(dialog.description().given, LampGiven::ByPpf);
            QCOMPARE(dialog.description().ppf, 120.5);
            QCOMPARE(dialog.description().fitting, LampFitting::Bare);
        }
        {
            // Channels come back as they were given, the white one with its
            // colour temperature; a field cleared drops its channel.
            LampDescription bar;
            // Each channel's second field is shown in its W box and the third in its PPF box. This
            // matches red 12.5 in ECzerwonyW and blue 30 in ENiebieskiPPF.
            bar.given = LampGiven::ByChannels;
            bar.channels = {{LampLight::RedLed, 12.5, 0, 0}, {LampLight::BlueLed, 0, 30, 0},
                            {LampLight::WhiteLed, 20, 0, 4000}};
            LampDescriptionDialog dialog(bar, u',');
            dialog.show();
            QCOMPARE(dialog.findChild<QLineEdit *>(u"ECzerwonyW"_s)->text(), u"12,5"_s);
            QCOMPARE(dialog.findChild<QLineEdit *>(u"ENiebieskiPPF"_s)->text(), u"30"_s);
            // Clearing red's only filled field drops the red channel. The other channels return in
            // their original order, with the white one keeping its 4000.
            dialog.findChild<QLineEdit *>(u"ECzerwonyW"_s)->clear();
            // accept() is called directly, which goes through the same validation that accepting
            // by key would use.
            dialog.accept();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            const std::vector<LampChannel> expected = {{LampLight::BlueLed, 0, 30, 0},
                                                       {LampLight::WhiteLed, 20, 0, 4000}};
            QVERIFY(dialog.description().channels == expected);
        }
        {
            LampDescriptionDialog dialog(start, u',');
            dialog.show();
            auto *fitting = dialog.findChild<QComboBox *>(u"CBOprawa"_s);
            // The fitting is changed in the dialog before Escape, so the test shows that the
            // change is thrown away.
            fitting->setCurrentIndex(fitting->findData(int(LampFitting::Reflector)));
            QTest::keyClick(&dialog, Qt::Key_Escape);
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            // On rejection, description() returns the description the dialog was given, unchanged.
            QVERIFY(dialog.description() == start);
        }
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TestPhotonWindows)
#include "test_photon_windows.moc"
