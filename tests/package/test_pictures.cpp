// The pictures are compiled into a static library; a resource that does not
// reach the executable, or a disabled mode that falls back to Qt's generated
// one, only shows as a blank or wrong button at run time.

#include "pictures.h"

#include <QImage>
#include <QPixmap>
#include <QTest>

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void buttonPictureHasBothStates_data();
    void buttonPictureHasBothStates();
    void applicationIconHasTheWindowSizes();
};

void TestPictures::buttonPictureHasBothStates_data()
{
    QTest::addColumn<ButtonPicture>("which");
    QTest::newRow("eraser") << ButtonPicture::Eraser;
    QTest::newRow("writing") << ButtonPicture::Writing;
    QTest::newRow("calculator") << ButtonPicture::Calculator;
    QTest::newRow("scissors") << ButtonPicture::Scissors;
    QTest::newRow("exit arrow") << ButtonPicture::ExitArrow;
    QTest::newRow("lamp") << ButtonPicture::Lamp;
    QTest::newRow("tank") << ButtonPicture::Tank;
}

void TestPictures::buttonPictureHasBothStates()
{
    QFETCH(ButtonPicture, which);
    const QIcon icon = buttonPicture(which);
    QVERIFY(!icon.isNull());
    QVERIFY(icon.availableSizes(QIcon::Normal).contains(QSize(16, 16)));
    QVERIFY(icon.availableSizes(QIcon::Disabled).contains(QSize(16, 16)));

    const QImage normal = icon.pixmap(16, QIcon::Normal).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage disabled = icon.pixmap(16, QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(normal.size(), QSize(16, 16));
    QCOMPARE(disabled.size(), QSize(16, 16));

    // Something is drawn, in colour; the disabled twin is the same shape in grey.
    int opaqueNormal = 0;
    int colouredNormal = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QRgb n = normal.pixel(x, y);
            const QRgb d = disabled.pixel(x, y);
            if (qAlpha(n) > 0) {
                ++opaqueNormal;
                if (qRed(n) != qGreen(n) || qGreen(n) != qBlue(n))
                    ++colouredNormal;
            }
            QCOMPARE(qAlpha(d) > 0, qAlpha(n) > 0);
            QVERIFY2(qAbs(qRed(d) - qGreen(d)) <= 1 && qAbs(qGreen(d) - qBlue(d)) <= 1,
                     qPrintable(QStringLiteral("disabled pixel %1,%2 is not grey").arg(x).arg(y)));
        }
    }
    QVERIFY(opaqueNormal > 40);
    QVERIFY(colouredNormal > 0);
}

void TestPictures::applicationIconHasTheWindowSizes()
{
    const QIcon icon = applicationIcon();
    for (const int size : {16, 32, 48, 64}) {
        QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
        const QImage image = icon.pixmap(size).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        QVERIFY(!image.allGray());
    }
}

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
