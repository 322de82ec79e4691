// The day of light and its price as the session works them out: the keeper's
// day of 8 hours with ramps and a siesta on G12, checked against sums worked
// by hand; the old hours under G11 giving the old figures to the bit; a
// schedule kept but off changing no figure and no line of the report; the
// hourly prices read again from their file when the settings are.
#include "day_figures.h"
#include "hourly_prices.h"
#include "settings_store.h"
#include "tank_figures.h"
#include "tank_session.h"
#include "worked_case.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// One LED lamp of 40 W, as the socket sees it.
LightingSettings ledLamp()
{
    LightingSettings settings;
    UserLamp lamp;
    lamp.lampType = LedLamps;
    lamp.watts = 40;
    settings.lamps.append(lamp);
    return settings;
}

// 09:00–17:00 with 30-minute ramps and two hours dark from 12:00, on G12 at
// 1,05 zł by day and 0,62 zł in the cheap hours 13–15 and 22–6.
LightingSettings keepersDay()
{
    LightingSettings settings = ledLamp();
    settings.scheduleOn = true;
    settings.schedule = presetSchedule(SchedulePreset::Siesta, DayShape{9 * 60, 8, 30, 2, 5, 2});
    settings.tariff = defaultTariff(TariffKind::G12);
    settings.tariff.prices = {1.05L, 0.62L, 0};
    return settings;
}

bool near(long double a, long double b)
{
    return std::fabs(a - b) <= 1e-9L * std::max(1.0L, std::fabs(b));
}

} // namespace

class TestDayFigures : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_folder;

    std::unique_ptr<TankSession> newSession()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        auto session = std::make_unique<TankSession>(
            std::make_unique<LightingSettingsStore>(m_folder->filePath(u"fitolum.ini"_s)));
        session->setToday(QDate(2026, 12, 17));
        return session;
    }

private slots:
    void keepersDayOnG12()
    {
        const auto session = newSession();
        session->setCalculation(calculated(caseA()), onePlant(1000), {});
        session->setLighting(ledLamp());
        const double steadyDli = session->figures().floor.dli; // 12 h at full light
        session->setLighting(keepersDay());
        const DayFigures &day = session->figures().day;
        QVERIFY(day.shown && day.costed);
        QCOMPARE(formatSchedule(day.schedule),
                 u"09:00 0;09:30 100;11:30 100;12:00 0;14:00 0;14:30 100;16:30 100;17:00 0"_s);
        // Four ramps of half an hour at half light and four hours at full: five
        // hours at full light in six hours on.
        QCOMPARE(day.integrals.fullLightHours, 5.0);
        QCOMPARE(day.integrals.onHours, 6.0);
        // LED lamps alone scale with the brightness: the floor gets 5/12 of
        // the light of twelve hours at full.
        QVERIFY(day.floor.available);
        QVERIFY2(near(day.floor.dli, steadyDli * 5 / 12), qPrintable(QString::number(day.floor.dli)));

        // 40 W × 5 h = 0,2 kWh a day, 365 days from 17 December 2026. In the
        // cheap zone: the ramp from 14:00 (a quarter hour's light) and 14:30–15:00.
        const CostFigures &cost = day.cost;
        QCOMPARE(cost.calendarYear.days, 365);
        QVERIFY(near(cost.dayKwh, 0.2));
        QVERIFY(near(cost.yearKwh, 73.0));
        QVERIFY(near(cost.calendarYear.zones[1].kwh, 40 * 0.75 * 365 / 1000.0));
        QVERIFY(near(cost.calendarYear.zones[0].kwh, 40 * 4.25 * 365 / 1000.0));
        QVERIFY(near(cost.calendarYear.zones[0].cost, 62.05L * 1.05L));
        QVERIFY(near(cost.calendarYear.zones[1].cost, 10.95L * 0.62L));
        QVERIFY(near(cost.yearCost, 62.05L * 1.05L + 10.95L * 0.62L));

        // The whole day fits the night's cheap eight hours from 22:00.
        QCOMPARE(day.advice.bestStart, 22 * 60);
        QVERIFY(near(day.advice.saving, 62.05L * (1.05L - 0.62L)));
        QVERIFY(day.advice.worthMoving);

        const QStringList lines = dayFigureLines(day, u',');
        const QStringList expected{
            u"Harmonogram: 09:00 0; 09:30 100; 11:30 100; 12:00 0; 14:00 0; 14:30 100; 16:30 100; 17:00 0"_s,
            u"Światło: 6,0 h włączone, 5,0 h pełnego światła"_s,
            u"Taryfa: G12"_s,
            u"Twoje lampy: 40 W"_s,
            u"Energia: 0,20 kWh dziennie, 6,00 kWh miesięcznie, 73,00 kWh rocznie"_s,
            u"Koszt: 0,20 zł dziennie, 5,91 zł miesięcznie, 71,94 zł rocznie"_s,
            u"  %1: 62,05 kWh, 65,15 zł rocznie"_s.arg(zoneName(TariffKind::G12, 0)),
            u"  %1: 10,95 kWh, 6,79 zł rocznie"_s.arg(zoneName(TariffKind::G12, 1)),
        };
        for (const QString &line : expected)
            QVERIFY2(lines.contains(line), qPrintable(line + u"\n in \n"_s + lines.join(u'\n')));
        QVERIFY(lines.filter(u"DLI przy dnie: "_s).size() == 1);
        QCOMPARE(lines.back(), u"Przesunięcie startu na 22:00 oszczędza 26,68 zł rocznie"_s);
        // Each lamp type of the comparison, priced by the same day.
        QCOMPARE(day.types.size(), session->figures().lighting.comparison.size());

        // The report and the clipboard text carry the same lines.
        const std::optional<TankReport> report = session->report({}, QDate(2026, 12, 17), u',');
        QVERIFY(report);
        const QString text = tankReportText(*report);
        QVERIFY(text.contains(u"\nHarmonogram i taryfa\n"_s));
        for (const QString &line : lines)
            QVERIFY2(text.contains(u"- "_s + line + u'\n'), qPrintable(line));
    }

    // Without the keeper's lamps the day prices what "Ilość watów" shows:
    // the floor model's watts for the calculation's type, or the old rule's
    // where the model has no floor to work on, and then the line says so.
    void theNeedIsPricedAsTheLampsWindowShowsIt_data()
    {
        QTest::addColumn<TankCalculation>("calculation");
        QTest::addColumn<bool>("modelTakes");
        QTest::newRow("tubes, case A") << calculated(caseA()) << true;
        TankCalculation noFloor = calculated(caseA());
        noFloor.result.width = 0;
        QTest::newRow("no floor for the model") << noFloor << false;
    }
    void theNeedIsPricedAsTheLampsWindowShowsIt()
    {
        QFETCH(TankCalculation, calculation);
        QFETCH(bool, modelTakes);
        const auto session = newSession();
        LightingSettings settings = keepersDay();
        settings.lamps.clear();
        session->setLighting(settings);
        session->setCalculation(calculation, onePlant(1000), {});
        const TankFigures &figures = session->figures();
        const DayFigures &day = figures.day;
        QVERIFY(day.shown && day.costed && !day.ownLamps);
        QCOMPARE(day.neededFromModel, modelTakes);
        const LampsNeedTexts texts = lampsNeedTextsOf(figures, session->lighting(), u',');
        QCOMPARE(texts.fromModel, modelTakes);
        const double oldWatts = figures.lighting.watts;
        const QStringList lines = dayFigureLines(day, u',');
        if (modelTakes) {
            // The watts, their cost and the advice are the model's, not the
            // old rule's several times as many.
            QCOMPARE(wattsTextOf(day.load.watts, u','), texts.floorWatts);
            QVERIFY2(day.load.watts < oldWatts / 2, qPrintable(QString::number(day.load.watts)));
            QCOMPARE(costTextOf(day.cost.monthCost, u','), texts.monthlyCost);
            QCOMPARE(costTextOf(day.cost.yearCost, u','), texts.yearlyCost);
            QVERIFY(lines.contains(u"Potrzebne lampy: %1 W (model światła przy dnie, 90 % dna)"_s.arg(texts.floorWatts)));
            // The old rule's line keeps the old rule's cost by the same day.
            const std::optional<CostFigures> old = typeCostAt(day, figures.lighting.lampType, oldWatts);
            QVERIFY(old);
            QVERIFY2(texts.oldRule.endsWith(u"%1 zł miesięcznie, %2 zł rocznie"_s.arg(
                         costTextOf(old->monthCost, u','), costTextOf(old->yearCost, u','))),
                     qPrintable(texts.oldRule));
            QVERIFY(old->yearCost > day.cost.yearCost);
            // The types of the schedule's list are the chart's bars.
            QCOMPARE(day.types.size(), texts.costs.bars.size());
            for (qsizetype i = 0; i < day.types.size(); ++i) {
                QCOMPARE(day.types.at(i).watts, texts.costs.bars.at(i).watts);
                QCOMPARE(day.types.at(i).cost.monthCost, texts.costs.bars.at(i).monthlyCost);
            }
        } else {
            QCOMPARE(day.load.watts, oldWatts);
            QCOMPARE(costTextOf(day.cost.monthCost, u','), texts.monthlyCost);
            QVERIFY(lines.contains(u"Potrzebne lampy: %1 W (dawna reguła, jak w oknie głównym: model światła przy "
                                   "dnie nie obliczy tego akwarium)"_s.arg(wattsTextOf(oldWatts, u','))));
        }
        // The cheapest start is sought for the same load.
        const StartAdvice advice = cheapestStart(day.load, day.schedule, day.tariff, day.from, daysOfYearFrom(day.from));
        QCOMPARE(day.advice.bestStart, advice.bestStart);
        QCOMPARE(day.advice.saving, advice.saving);
    }

    // Under G11 a schedule that runs the old hours at full light costs what
    // the old hours always cost, to the last bit.
    void theOldHoursCostTheOldFigures()
    {
        LightingSettings settings = ledLamp();
        settings.hoursPerDay = 10;
        settings.pricePerKwh = 0.83L;
        settings.scheduleOn = true;
        settings.schedule = presetSchedule(SchedulePreset::Constant, DayShape{7 * 60, 10, 0, 0, 5, 0});
        const DayFigures day = dayFiguresOf(settings, {}, {}, QDate(2027, 3, 1));
        const UserLampsCost old = userLampsCostOf(settings);
        QVERIFY(day.costed);
        QCOMPARE(day.cost.monthCost, old.monthlyCost);
        QCOMPARE(day.cost.yearCost, old.yearlyCost);
        // With it off, under a zoned tariff, the old hours run from 10:00.
        settings.scheduleOn = false;
        settings.tariff = defaultTariff(TariffKind::G12);
        const DayFigures zoned = dayFiguresOf(settings, {}, {}, QDate(2027, 3, 1));
        QCOMPARE(formatSchedule(zoned.schedule), u"10:00 0;10:00 100;20:00 100;20:00 0"_s);
        // Two hours of it in the cheap zone 13–15, over the 366 days to 29 February 2028.
        QCOMPARE(zoned.cost.calendarYear.days, 366);
        QVERIFY(near(zoned.cost.calendarYear.zones[1].kwh, 40 * 2 * 366 / 1000.0));
    }

    // A schedule kept but off, under G11: no figure, no window text and no
    // line of the report changes.
    void offAndG11ChangeNothing()
    {
        const auto session = newSession();
        session->setCalculation(calculated(caseA()), onePlant(1000), {});
        session->setLighting(ledLamp());
        const TankFigures before = session->figures();
        const QString reportBefore = tankReportText(*session->report({}, QDate(2026, 12, 17), u','));

        LightingSettings kept = keepersDay();
        kept.scheduleOn = false;
        kept.tariff = Tariff{};
        session->setLighting(kept);
        const TankFigures &after = session->figures();
        QVERIFY(!after.day.shown);
        QCOMPARE(lightingTextsOf(after.lighting, u',').monthlyCost, lightingTextsOf(before.lighting, u',').monthlyCost);
        QCOMPARE(after.lighting.comparison, before.lighting.comparison);
        QCOMPARE(after.floor.dli, before.floor.dli);
        QCOMPARE(after.floor.map.ppfd, before.floor.map.ppfd);
        QCOMPARE(tankReportText(*session->report({}, QDate(2026, 12, 17), u',')), reportBefore);
    }

    // The seller's prices come back from their file with the settings; a file
    // gone leaves the tariff without prices, which the figures say.
    void hourlyPricesFollowTheirFile()
    {
        const auto session = newSession();
        const QString path = m_folder->filePath(u"ceny.csv"_s);
        QList<HourlyPrice> prices;
        for (int day = 0; day < 400; ++day) {
            const QDate date = QDate(2026, 12, 1).addDays(day);
            for (int hour = 0; hour < dayLengthMinutes(date) / 60; ++hour)
                prices.append({date, hour, 0.5});
        }
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(hourlyPricesCsv(prices));
        }
        LightingSettings settings = ledLamp();
        settings.tariff = defaultTariff(TariffKind::Hourly);
        settings.hourlyPricesPath = path;
        session->keepLighting(settings);
        QVERIFY(!session->lighting().tariff.hourlyPrices.isEmpty());
        const DayFigures &day = session->figures().day;
        QVERIFY2(day.costed, qPrintable(day.tariffProblem));
        // 40 W × 12 h × 365 days at 0,50 zł.
        QVERIFY(near(day.cost.calendarYear.cost, 0.48L * 365 * 0.5L));

        // The next start reads the file again.
        auto again = std::make_unique<TankSession>(
            std::make_unique<LightingSettingsStore>(m_folder->filePath(u"fitolum.ini"_s)));
        QCOMPARE(again->lighting().tariff.hourlyPrices, session->lighting().tariff.hourlyPrices);
        QVERIFY(QFile::remove(path));
        auto gone = std::make_unique<TankSession>(
            std::make_unique<LightingSettingsStore>(m_folder->filePath(u"fitolum.ini"_s)));
        QVERIFY(gone->lighting().tariff.hourlyPrices.isEmpty());
        QVERIFY(!gone->figures().day.costed);
        QVERIFY(!gone->figures().day.tariffProblem.isEmpty());
        QVERIFY(dayFigureLines(gone->figures().day, u',').contains(gone->figures().day.tariffProblem));
    }
};

QTEST_MAIN(TestDayFigures)
#include "test_day_figures.moc"
