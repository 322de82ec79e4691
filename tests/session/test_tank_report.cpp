// The report of a tank as a record and as plain text: it exists only for a
// calculated tank, names the plants without their list padding, and holds
// every figure the two windows show for the same tank, in the same words.

#include "tank_report.h"

#include "worked_case.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(LightDemandInput)
Q_DECLARE_METATYPE(LightingSettings)

namespace {

// A plant line as the list holds it: the name, blanks, the lux value.
QString listLine(const QString &name, int lux)
{
    return name.leftJustified(47) + QString::number(lux).rightJustified(4);
}

TankReportInput reportInput(const LightDemandInput &demand, const LightingSettings &lighting, int lux)
{
    TankReportInput input;
    input.plants = onePlant(lux);
    input.plants.selectedNames[0] = listLine(u"Anubias barteri var. nana"_s, lux);
    input.lighting = lighting;
    input.clarityText = u"Krystalicznie czysta"_s;
    const LightDemandInput priced = withSettings(demand, lighting);
    input.calculation = {priced, calculateLightDemand(priced, input.plants, u',')};
    input.figures = tankFiguresOf(input.calculation, lighting);
    input.date = QDate(2025, 3, 7);
    input.decimalSeparator = u',';
    return input;
}

QStringList textLines(const TankReport &report)
{
    return tankReportText(report).split(u'\n');
}

} // namespace

class TestTankReport : public QObject {
    Q_OBJECT
private slots:
    void plantNamesLoseTheListPadding_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("lux");
        QTest::addColumn<QString>("name");
        QTest::newRow("built-in line") << listLine(u"Cabomba caroliniana"_s, 1500) << 1500 << u"Cabomba caroliniana"_s;
        QTest::newRow("quotes and inner blanks")
            << u"Alternanthera reineckii   \"Lilacina\"     2500"_s << 2500 << u"Alternanthera reineckii \"Lilacina\""_s;
        // Only a value standing apart is the lux; digits of the name stay.
        QTest::newRow("name ending in digits") << u"Nymphaea 1000"_s << 400 << u"Nymphaea 1000"_s;
        QTest::newRow("long hand-edited line")
            << (u"Ż"_s.repeated(70) + u" 300"_s) << 300 << (u"Ż"_s.repeated(59) + u'…');
        QTest::newRow("Polish letters") << listLine(u"Żabienica źródlana"_s, 800) << 800 << u"Żabienica źródlana"_s;
    }
    void plantNamesLoseTheListPadding()
    {
        QFETCH(QString, line);
        QFETCH(int, lux);
        QFETCH(QString, name);
        QCOMPARE(reportPlantName(line, lux), name);
    }

    void noReportWithoutAResult()
    {
        // An average of nothing is what the calculation itself can stop on.
        LightDemandInput averaged = caseA();
        averaged.luxOption = LuxOption::Averaged;
        const TankReportInput undefined = reportInput(averaged, {}, 0);
        QCOMPARE(undefined.calculation.result.status, LightDemandStatus::AverageUndefined);
        QVERIFY(!makeTankReport(undefined));
        // The fields' refusals never reach it, but a result saying so makes no report either.
        for (const LightDemandStatus status : {LightDemandStatus::InputMissing, LightDemandStatus::NotAWholeNumber}) {
            TankReportInput input = reportInput(caseA(), {}, 1000);
            input.calculation.result.status = status;
            QVERIFY(!makeTankReport(input));
        }
    }

    // The figures below are those the windows show for the same tanks (see
    // test_lamps_window and the README's keeper's tank).
    void textHoldsEveryFigure_data()
    {
        QTest::addColumn<LightDemandInput>("demand");
        QTest::addColumn<LightingSettings>("lighting");
        QTest::addColumn<int>("lux");
        QTest::addColumn<QStringList>("lines"); // each the start of a line of the text

        const QStringList tubes{
            u"Wymiary (długość × szerokość × wysokość): 100 × 40 × 50 cm"_s,
            u"Pojemność: 200 l"_s,
            u"Przejrzystość wody: Krystalicznie czysta"_s,
            u"Rodzaj oświetlenia: świetlówki"_s,
            u"Szyby nakrywowe: tak"_s,
            u"Wysokość światła nad akwarium: 10 cm"_s,
            u"- Anubias barteri var. nana – 1000 lx"_s,
            u"Cena energii: 0,35 zł/kWh"_s,
            u"Godziny świecenia dziennie: 12 h"_s,
            u"Ilość watów (dla światła białego): 58 W [reguła programu: 1000 lx na 0,4 m² dna"_s,
            u"Z wybranych roślin jest to: Anubias barteri var. nana 1000 ["_s,
            u"Przybliżony koszt miesięczny: 7,25 zł [12 h dziennie × 30 dni po 0,35 zł/kWh]"_s,
            // "Lampy i koszty": the floor model's figures, then the old rule's,
            // each row named by its rule.
            u"Ilość watów (model światła przy dnie): 9 W (średnia: 8 W) [jedna lampa o domyślnej długości"_s,
            u"Koszt miesięczny (model światła przy dnie): 1,08 zł [12 h dziennie × 30 dni po 0,35 zł/kWh]"_s,
            u"Koszt roczny (model światła przy dnie): 13,14 zł [12 h dziennie × 365 dni po 0,35 zł/kWh]"_s,
            u"Potrzebny strumień świetlny (model światła przy dnie): 686 lm (średnia: 659 lm)"_s,
            u"Ilość watów (dawna reguła): 58 W [jak w oknie głównym]"_s,
            u"Koszt miesięczny (dawna reguła): 7,25 zł [12 h dziennie × 30 dni po 0,35 zł/kWh]"_s,
            u"Koszt roczny (dawna reguła): 88,18 zł [12 h dziennie × 365 dni po 0,35 zł/kWh]"_s,
            u"Potrzebny strumień świetlny (dawna reguła): 4602 lm [moc × 80 lm/W, świetlówki]"_s,
            u"Lumeny na litr (lm/l, szacunkowo): 23,0 – średnie"_s,
            u"Potrzeba roślin przy dnie (µmol/m²/s, szacunkowo): 13,5 – niskie [1000 lx × 0,0135"_s,
            u"Ocena Twoich lamp: Dodaj swoje lampy, aby sprawdzić, czy wystarczą."_s,
            u"Ocena światła przy dnie: Dodaj swoje lampy, aby zobaczyć, ile światła dochodzi do dna."_s,
            u"Porównanie rodzajów lamp: moc (W) i koszt miesięczny (zł) – model światła przy dnie, 90 % dna; "
            "dawna reguła dla porównania"_s,
            u"świetlówki: 9 W, 1,08 zł; dawna reguła: 58 W (w obliczeniu)"_s,
        };
        QTest::newRow("tubes, no lamps") << caseA() << LightingSettings{} << 1000 << tubes;

        LightDemandInput led = caseA();
        led.lampType = LedLamps;
        QTest::newRow("LED, no lamps") << led << LightingSettings{} << 1000
                                       << QStringList{u"Rodzaj oświetlenia: LED"_s,
                                                      u"Ilość watów (dla światła białego): 38 W"_s,
                                                      u"Ilość watów (model światła przy dnie): 6 W (średnia: 5 W)"_s,
                                                      u"Koszt roczny (model światła przy dnie): 8,67 zł"_s,
                                                      u"Koszt roczny (dawna reguła): 58,79 zł"_s,
                                                      u"Potrzebny strumień świetlny (dawna reguła): 4602 lm [moc × 120 lm/W, LED]"_s,
                                                      u"Potrzeba roślin przy dnie (µmol/m²/s, szacunkowo): 15,0 – niskie"_s,
                                                      u"LED: 6 W, 0,71 zł; dawna reguła: 38 W (w obliczeniu)"_s};

        // The keeper's tank: one plant of 2500 lx, one 20 W LED lamp 15 cm
        // above the water; the lamp's light and the floor model's figures.
        LightDemandInput keeper = caseA();
        keeper.lampType = LedLamps;
        keeper.lampHeightCm = 15;
        LightingSettings lamp;
        lamp.lamps = {UserLamp{LedLamps, 20, 0}};
        lamp.pricePerKwh = 1.15L;
        lamp.hoursPerDay = 8;
        QTest::newRow("keeper's tank")
            << keeper << lamp << 2500
            << QStringList{u"- LED, 20 W – 2400 lm"_s,
                           u"Cena energii: 1,15 zł/kWh"_s,
                           u"Godziny świecenia dziennie: 8 h"_s,
                           u"Pokrycie zapotrzebowania (model światła przy dnie): 100% dna, średnio "_s,
                           u"Ocena Twoich lamp: Twoje lampy wystarczą: 100% dna ma dość światła (potrzeba roślin 37,5 µmol/m²/s)."_s,
                           u"Dawna reguła lumenów: 21 % – zakłada, że do dna dochodzi około "_s,
                           u"- Anubias barteri var. nana: 100 % dna"_s,
                           u"Moc i koszt Twoich lamp: 20 W – 5,52 zł miesięcznie, 67,16 zł rocznie"_s,
                           u"PAR przy dnie z Twoich lamp (µmol/m²/s): średnio "_s,
                           u"Ocena światła przy dnie: Twoje lampy wystarczą: 100% dna ma dość światła (potrzeba roślin 37,5 µmol/m²/s)."_s,
                           u"Dzienna dawka światła (DLI): "_s,
                           u"Ściemniacz lamp LED: 100%"_s,
                           u"Dozowanie CO₂: nie"_s};
    }
    void textHoldsEveryFigure()
    {
        QFETCH(LightDemandInput, demand);
        QFETCH(LightingSettings, lighting);
        QFETCH(int, lux);
        QFETCH(QStringList, lines);
        const std::optional<TankReport> report = makeTankReport(reportInput(demand, lighting, lux));
        QVERIFY(report);
        const QStringList text = textLines(*report);
        for (const QString &expected : lines) {
            const bool found = std::any_of(text.begin(), text.end(),
                                           [&](const QString &line) { return line.startsWith(expected); });
            QVERIFY2(found, qPrintable(u"missing: "_s + expected + u"\n\n"_s + text.join(u'\n')));
        }
        // What the record holds for the page is what the text says.
        for (const ReportSection &section : report->sections) {
            QVERIFY(text.contains(section.title));
            for (const ReportRow &row : section.rows)
                QVERIFY2(text.join(u'\n').contains(row.label + u": "_s + row.value), qPrintable(row.label));
        }
        QCOMPARE(report->comparison.size(), 4);
        QCOMPARE(std::count_if(report->comparison.begin(), report->comparison.end(),
                               [](const ReportBar &bar) { return bar.chosen; }),
                 1);
        // A map of the floor exactly when the keeper has lamps; else why not.
        QCOMPARE(report->floor.map.isEmpty(), lighting.lamps.isEmpty());
        QCOMPARE(report->floorNote.isEmpty(), !lighting.lamps.isEmpty());
    }

    void headerNamesTheTankAndTheDay()
    {
        TankReportInput input = reportInput(caseA(), {}, 1000);
        input.tankName = u"Salon – 200 l"_s;
        QStringList text = textLines(*makeTankReport(input));
        QCOMPARE(text.mid(0, 3),
                 (QStringList{u"Raport oświetlenia akwarium"_s, u"Akwarium: Salon – 200 l"_s, u"Data: 07.03.2025"_s}));
        QVERIFY(text.at(3).startsWith(u"Fitolum "_s));

        // A tank kept under no name says nothing of a name.
        input.tankName.clear();
        text = textLines(*makeTankReport(input));
        QCOMPARE(text.at(1), u"Data: 07.03.2025"_s);
        QVERIFY(tankReportText(*makeTankReport(input)).endsWith(u'\n'));
    }
};

QTEST_GUILESS_MAIN(TestTankReport)
#include "test_tank_report.moc"
