// The windows place their controls at fixed pixels. With the fonts the
// program carries, every caption must fit the control that shows it and every
// label must stay inside the panel or window it stands on, and the faces
// drawn must be the carried ones, not another version the system has. ctest
// runs this with the system's own fonts, and with its copies of these fonts
// hidden, so a layout that only works with fonts someone happened to install
// fails here; and both in Polish and in English.

#include "add_plant_window.h"
#include "delete_plant_window.h"
#include "lamps_window.h"
#include "language.h"
#include "window_fonts.h"
#include "window_parts.h"
#include "window_test_support.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QResource>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

using namespace windowtest;

namespace {

// The room the text of a label has, in the label's own coordinates.
QRect textRoom(const QLabel *label)
{
    const int margin = label->margin();
    return label->contentsRect().adjusted(margin, margin, -margin, -margin);
}

// The room a speed button leaves its caption: inside the style's frame, beside
// the picture, as the style draws it.
QRect textRoom(const QToolButton *button)
{
    QStyleOption option;
    option.initFrom(button);
    const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
    QRect room = button->rect().adjusted(frame, frame, -frame, -frame);
    if (!button->icon().isNull() && button->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
        room.adjust(button->iconSize().width() + 4, 0, 0, 0);
    return room;
}

QRect textRoom(const QRadioButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
}

// Where a single line of text drawn from the room's left edge ends (its
// advance or its ink, whichever reaches further) and how high it is.
QSize textExtent(const QFontMetrics &metrics, const QString &text)
{
    return {qMax(metrics.horizontalAdvance(text), metrics.boundingRect(text).right() + 1), metrics.height()};
}

QString describe(const QWidget *widget, const QString &text, QSize needed, QRect room)
{
    return QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
        .arg(widget->objectName(), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// Every label and button of the window whose text does not fit, or that is
// drawn in a font the program does not carry.
QStringList misfits(QWidget *window, const QStringList &carriedFamilies)
{
    QStringList found;
    const auto checkFont = [&](const QWidget *widget) {
        const QString family = QFontInfo(widget->font()).family();
        if (!carriedFamilies.contains(family))
            found << QStringLiteral("%1 is drawn in %2").arg(widget->objectName(), family);
    };
    const auto checkRoom = [&](const QWidget *widget, const QString &text, QRect room) {
        if (text.isEmpty())
            return;
        const QSize needed = textExtent(widget->fontMetrics(), text);
        if (needed.width() > room.width() || needed.height() > room.height())
            found << describe(widget, text, needed, room);
    };

    // The main window owns the other windows: skip what lies in them, and
    // what the window does not show now (the page of the lamps window that
    // is not chosen).
    const auto own = [window](auto *widget) { return widget->window() == window && widget->isVisibleTo(window); };

    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (!own(label))
            continue;
        checkFont(label);
        // A label that names its control draws "&" as the underline.
        QString shown = label->text();
        if (label->buddy())
            shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        if (label->wordWrap() || shown.contains(u'\n')) {
            // Lines broken by the label: they must all fit its height.
            const QRect room = textRoom(label);
            const QSize needed = label->fontMetrics()
                                     .boundingRect(QRect(0, 0, room.width(), 100000),
                                                   int(label->alignment()) | Qt::TextWordWrap, shown)
                                     .size();
            if (needed.width() > room.width() || needed.height() > room.height())
                found << describe(label, shown, needed, room);
        } else {
            checkRoom(label, shown, textRoom(label));
        }
        // The label itself must not reach over the frame of the panel it
        // stands on, nor out of its window.
        const QWidget *parent = label->parentWidget();
        if (!parent->contentsRect().contains(label->geometry()))
            found << QStringLiteral("%1 (%2,%3 %4x%5) leaves %6 (inside %7,%8 %9x%10)")
                         .arg(label->objectName())
                         .arg(label->x())
                         .arg(label->y())
                         .arg(label->width())
                         .arg(label->height())
                         .arg(parent->objectName())
                         .arg(parent->contentsRect().x())
                         .arg(parent->contentsRect().y())
                         .arg(parent->contentsRect().width())
                         .arg(parent->contentsRect().height());
    }
    for (const QToolButton *button : window->findChildren<QToolButton *>()) {
        if (!own(button))
            continue;
        checkFont(button);
        checkRoom(button, button->text(), textRoom(button));
    }
    for (const QRadioButton *button : window->findChildren<QRadioButton *>()) {
        if (!own(button))
            continue;
        checkFont(button);
        // Some items are padded with blanks to space the columns; blanks that
        // run past the edge show nothing.
        QString visible = button->text();
        while (visible.endsWith(u' '))
            visible.chop(1);
        checkRoom(button, visible, textRoom(button));
    }
    return found;
}

} // namespace

class TestTextFits : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void carriedFacesAreDrawn_data();
    void carriedFacesAreDrawn();
    void everyTextFits_data();
    void everyTextFits();

private:
    QStringList m_carried;
};

void TestTextFits::initTestCase()
{
    m_carried = registerWindowFonts();
    for (const char *family : {"Liberation Sans", "Liberation Serif", "Liberation Mono"})
        QVERIFY2(m_carried.contains(QLatin1String(family)), family);
    installFontSubstitutions();
    // ctest runs this under a Polish and under an English desktop.
    installLanguage(chooseDesktopLanguage());
}

void TestTextFits::carriedFacesAreDrawn_data()
{
    QTest::addColumn<QString>("family"); // as the windows ask for it
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("face");

    QTest::newRow("window text") << QStringLiteral("MS Sans Serif") << 11 << false
                                 << QStringLiteral("LiberationSans-Regular");
    QTest::newRow("bold labels and buttons") << QStringLiteral("MS Sans Serif") << 11 << true
                                             << QStringLiteral("LiberationSans-Bold");
    QTest::newRow("add window fields") << QStringLiteral("Arial") << 13 << false
                                       << QStringLiteral("LiberationSans-Regular");
    QTest::newRow("main window title") << QStringLiteral("Times New Roman") << 27 << true
                                       << QStringLiteral("LiberationSerif-Bold");
    QTest::newRow("plant lines") << QStringLiteral("Courier") << 13 << false << QStringLiteral("LiberationMono-Regular");
    QTest::newRow("line to delete") << QStringLiteral("Courier") << 13 << true << QStringLiteral("LiberationMono-Bold");
}

void TestTextFits::carriedFacesAreDrawn()
{
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(QString, face);

    const QResource carried(QStringLiteral(":/fonts/%1.ttf").arg(face));
    const QRawFont expected(carried.uncompressedData(), pixels);
    QVERIFY(expected.isValid());
    const QRawFont drawn = QRawFont::fromFont(pixelFont(family, pixels, bold));
    QCOMPARE((drawn.familyName() + u' ' + drawn.styleName()).toCaseFolded(),
             (expected.familyName() + u' ' + expected.styleName()).toCaseFolded());
    // Another version of the same font (an older one installed on the
    // system) has the same names but a header of its own.
    QVERIFY2(drawn.fontTable("head") == expected.fontTable("head"), "a face other than the carried one is drawn");
}

void TestTextFits::everyTextFits_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << QStringLiteral("Form1");
    QTest::newRow("add window") << QStringLiteral("Form2");
    QTest::newRow("delete window") << QStringLiteral("Form3");
    QTest::newRow("lamps window") << QStringLiteral("Form6");
}

void TestTextFits::everyTextFits()
{
    QFETCH(QString, window);
    ProgramRun run;
    // Shown as the program shows them: the add and delete windows size their
    // labels then.
    run.mainWindow()->show();
    windowtest::window<AddPlantWindow>("Form2")->showForAdding();
    windowtest::window<DeletePlantWindow>("Form3")->showForDeleting();
    run.mainWindow()->sbLampyClick();
    QWidget *shown = window == u"Form1"   ? windowtest::window<QWidget>("Form1")
                     : window == u"Form2" ? windowtest::window<QWidget>("Form2")
                     : window == u"Form3" ? windowtest::window<QWidget>("Form3")
                                          : windowtest::window<QWidget>("Form6");
    QStringList found = misfits(shown, m_carried);
    // The lamps window's right column shows the chart or the floor map.
    if (window == u"Form6") {
        QTest::mouseClick(control<QToolButton>(shown, "SBMapa"), Qt::LeftButton);
        found += misfits(shown, m_carried);
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n  "))));
}

QTEST_MAIN(TestTextFits)
#include "test_text_fits.moc"
