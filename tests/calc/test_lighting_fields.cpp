// The lighting fields' table: each row's default is the settings' own, its
// range ends read back exactly through its text (as shown, with a decimal
// comma, and as stored, with a point), a value beyond either end is refused
// and changes nothing, and the keys are those the files always had.
#include "lighting_fields.h"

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
                                    u"wallPercent"_s, u"co2"_s, u"measuredClarity"_s, u"fluxScale"_s}));
    }

    void rangeEndsReadBack_data()
    {
        QTest::addColumn<QString>("key");
        for (const LightingField &field : lightingFields())
            QTest::newRow(field.key.data()) << QString(field.key);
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
};

QTEST_MAIN(TestLightingFields)
#include "test_lighting_fields.moc"
