// The lists' order: alphabetical by the user's locale, case ignored, equal
// lines in file order; and the kept order reused after the program's own
// changes must always equal a fresh sort.

#include "plant_order.h"

#include <QCollator>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

namespace {

QStringList referenceOrder(QStringList lines, const QLocale &locale)
{
    if (locale.language() == QLocale::C) {
        std::stable_sort(lines.begin(), lines.end(),
                         [](const QString &a, const QString &b) { return a.toCaseFolded() < b.toCaseFolded(); });
        return lines;
    }
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(lines.begin(), lines.end(),
                     [&](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    return lines;
}

QString randomLine(QRandomGenerator &random)
{
    static const QStringList stems{QStringLiteral("anubias"), QStringLiteral("Anubias"), QStringLiteral("Ąnubias"),
                                   QStringLiteral("łąkotka"), QStringLiteral("Lobelia"), QStringLiteral("żabiściek"),
                                   QStringLiteral("Zostera"), QStringLiteral("echinodorus")};
    return stems.at(random.bounded(stems.size())) + u' ' + QString::number(random.bounded(40));
}

} // namespace

class TestPlantOrder : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void alphabeticalIgnoringCase()
    {
        const QLocale polish(QLocale::Polish, QLocale::Poland);
        const QStringList lines{QStringLiteral("zebra"), QStringLiteral("łąka"), QStringLiteral("Ab 2"),
                                QStringLiteral("lis"), QStringLiteral("ab 1"), QStringLiteral("Łabędź"),
                                QStringLiteral("AB 1")};
        const QStringList expected{QStringLiteral("ab 1"), QStringLiteral("AB 1"), QStringLiteral("Ab 2"),
                                   QStringLiteral("lis"), QStringLiteral("Łabędź"), QStringLiteral("łąka"),
                                   QStringLiteral("zebra")};
        QCOMPARE(sortedPlantLines(lines, polish), expected);
    }

    void keptOrderEqualsAFreshSort_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("polish") << QLocale(QLocale::Polish, QLocale::Poland);
        QTest::newRow("C") << QLocale::c();
    }
    void keptOrderEqualsAFreshSort()
    {
        QFETCH(QLocale, locale);
        QRandomGenerator random(1216);
        QStringList file;
        for (int i = 0; i < 300; ++i)
            file.append(randomLine(random));
        QCOMPARE(sortedPlantLines(file, locale), referenceOrder(file, locale));

        for (int step = 0; step < 200; ++step) {
            switch (random.bounded(5)) {
            case 0: // a delete: every line equal to one of them goes
                file.removeAll(file.value(random.bounded(std::max<qsizetype>(1, file.size()))));
                break;
            case 1: // an add: one line at the end
                file.append(randomLine(random));
                break;
            case 2: // reloaded unchanged
                break;
            case 3: // edited by hand: a line changed in the middle
                if (!file.isEmpty())
                    file[random.bounded(file.size())] = randomLine(random);
                break;
            case 4: // edited by hand: lines swapped
                if (file.size() > 1)
                    file.swapItemsAt(random.bounded(file.size()), random.bounded(file.size()));
                break;
            }
            QCOMPARE(sortedPlantLines(file, locale), referenceOrder(file, locale));
        }
        QCOMPARE(sortedPlantLines({}, locale), QStringList{});
    }
};

QTEST_GUILESS_MAIN(TestPlantOrder)
#include "test_plant_order.moc"
