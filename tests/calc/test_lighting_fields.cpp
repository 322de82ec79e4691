// The lighting fields' table: each row's default is the settings' own, its
// range ends read back exactly through its text (as shown, with a decimal
// comma, and as stored, with a point), a value beyond either end is refused
// and changes nothing, and the keys are those the files always had.
#include "lighting_fields.h"

#include "light_schedule.h"
#include "tariff.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

class TestLightingFields : public QObject {
    Q_OBJECT
private slots:
    void keysAreTheFilesOwn()
    {
        QStringList keys;
        for (const LightingField &field : lightingFields())
            keys.append(field.key);
        QCOMPARE(keys, (QStringList{u"pricePerKwh"_s, u"hoursPerDay"_s, u"ledEfficacy"_s, u"dimmerPercent"_s,
                                    u"wallPercent"_s, u"co2"_s, u"scheduleOn"_s, u"schedule"_s, u"tariff"_s,
                                    u"tariffPrices"_s, u"tariffZones"_s, u"winterTimeAllYear"_s,
                                    u"hourlyPricesFile"_s, u"measuredClarity"_s,
                                    u"fluxScale"_s}));
    }

    void rangeEndsReadBack_data()
    {
        QTest::addColumn<QString>("key");
        for (const LightingField &field : lightingFields()) {
            if (field.kind != FieldKind::Text)
                QTest::newRow(field.key.data()) << QString(field.key);
        }
    }
    void rangeEndsReadBack()
    {
        QFETCH(QString, key);
        const LightingField &field = lightingField(QLatin1StringView(key.toLatin1()));
        QCOMPARE(field.value(LightingSettings{}), field.defaultValue);

        for (const long double end : {field.minimum, field.maximum, field.defaultValue}) {
            // The value set through the stored text of another settings
            // record that holds it, as a file would bring it.
            LightingSettings holder;
            QVERIFY(!field.read(holder, decimalText(end, 0, field.maxDecimals, u'.')));
            QCOMPARE(field.value(holder), end);
            for (const QString &text : {field.text(holder, u','), field.storedText(holder)}) {
                LightingSettings back;
                QVERIFY2(!field.read(back, text), qPrintable(text));
                QCOMPARE(field.value(back), end);
                QVERIFY(field.same(back, holder));
            }
        }

        // A step beyond either end, at the decimals the value is kept with.
        const long double step = field.kind == FieldKind::YesNo ? 1 : std::pow(10.0L, -field.maxDecimals);
        for (const long double beyond : {field.minimum - step, field.maximum + step}) {
            if (beyond < 0)
                continue; // no sign is typed: "-1" is refused as any other text
            LightingSettings settings;
            const std::optional<QString> refusal
                = field.read(settings, decimalText(beyond, 0, field.maxDecimals, u','));
            QVERIFY2(refusal && !refusal->isEmpty(), qPrintable(key));
            QCOMPARE(settings, LightingSettings{});
        }
        LightingSettings settings;
        QVERIFY(field.read(settings, u"x"_s));
        QCOMPARE(settings, LightingSettings{});
    }

    // The texts of the day and the tariff: what a file keeps reads back to
    // the same settings, and a text that cannot be read changes nothing.
    void textsReadBack()
    {
        LightingSettings settings;
        settings.scheduleOn = true;
        settings.schedule = presetSchedule(SchedulePreset::Siesta, DayShape{});
        QVERIFY(!lightingField("tariff"_L1).read(settings, u"G13"_s));
        QCOMPARE(settings.tariff, defaultTariff(TariffKind::G13));
        settings.tariff.prices = {1.25L, 0.9L, 0.5L};
        settings.tariff.workingWinter[6] = 2;
        settings.tariff.winterTimeAllYear = true;
        settings.hourlyPricesPath = u"/home/ala/ceny; zima.csv"_s;

        LightingSettings back;
        for (const LightingField &field : lightingFields())
            QVERIFY2(!field.read(back, field.storedText(settings)), field.key.data());
        QCOMPARE(back, settings);

        // Each damaged text is refused, and the settings stay as they were.
        const std::pair<QLatin1StringView, QString> damaged[] = {
            {"schedule"_L1, u"07:00 0;06:00 100"_s}, {"schedule"_L1, u"25:00 10"_s},
            {"schedule"_L1, u"07:00 101"_s},         {"tariff"_L1, u"G14"_s},
            {"tariffPrices"_L1, u"1.2;0.5"_s},       {"tariffPrices"_L1, u"1.2;x;0.5"_s},
            {"tariffPrices"_L1, u"1.2;0.5;101"_s},   {"tariffZones"_L1, u"0000"_s},
            {"tariffZones"_L1, zoneTablesWith(u'3')}, {"winterTimeAllYear"_L1, u"tak"_s},
        };
        for (const auto &[key, text] : damaged) {
            LightingSettings kept = settings;
            QVERIFY2(lightingField(key).read(kept, text), qPrintable(text));
            QCOMPARE(kept, settings);
        }
        // Under G11 no zone has a price or hours of its own.
        LightingSettings g11;
        QCOMPARE(lightingField("tariffPrices"_L1).storedText(g11), QString());
        QVERIFY(lightingField("tariffZones"_L1).read(g11, zoneTablesWith(u'0')));
        QCOMPARE(g11, LightingSettings{});
    }

private:
    static QString zoneTablesWith(QChar zone)
    {
        return QStringList(4, QString(24, zone)).join(u';');
    }
};

QTEST_MAIN(TestLightingFields)
#include "test_lighting_fields.moc"
