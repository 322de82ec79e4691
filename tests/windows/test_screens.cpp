// Every window opens wholly on the screen, frame included, whatever the
// screen's size and scale. ctest runs this program once per screen (an
// offscreen screen of the size given in a configuration file, scaled by
// QT_SCALE_FACTOR); each run checks the screen it got.

#include "window_test_support.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

using namespace windowtest;
using namespace Qt::StringLiterals;

namespace {

QRect freeArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Whether content of this size fits the free area unscrolled in a window
// framed as this one is.
bool fitsUnscrolled(QSize content, const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect inside = window->geometry();
    const QSize room = freeArea().size() - (frame.size() - inside.size());
    return content.width() <= room.width() && content.height() <= room.height();
}

bool scrollsNow(const QWidget *window)
{
    const auto *scroll = window->findChild<QScrollArea *>(u"ScrollTresc"_s);
    return scroll && (scroll->horizontalScrollBar()->isVisible() || scroll->verticalScrollBar()->isVisible());
}

void openShown(QWidget *main, const char *button, const char *form, QWidget **window)
{
    click(main, button);
    *window = main->findChild<QWidget *>(QString::fromLatin1(form), Qt::FindDirectChildrenOnly);
    QVERIFY(*window);
    QVERIFY(QTest::qWaitForWindowExposed(*window));
}

} // namespace

class TestScreens : public QObject {
    Q_OBJECT
private slots:
    void windowsOpenInsideTheFreeArea()
    {
        qInfo("free area %d,%d %dx%d", freeArea().x(), freeArea().y(), freeArea().width(), freeArea().height());
        ProgramRun run;
        MainWindow *main = run.mainWindow();
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QVERIFY2(freeArea().contains(main->frameGeometry()), "main window");
        // The form keeps its pixels: it scrolls when it does not fit, and
        // only then.
        const QSize form(791, 573);
        QCOMPARE(main->findChild<QScrollArea *>(u"ScrollTresc"_s) != nullptr, !fitsUnscrolled(form, main));
        QVERIFY(control<QWidget>(main, "SBKoniec")->isVisibleTo(main));

        QWidget *lamps = nullptr;
        openShown(main, "SBLampy", "Form6", &lamps);
        QVERIFY2(freeArea().contains(lamps->frameGeometry()), "lamps window");
        // A netbook's screen holds the whole window.
        if (freeArea().width() >= 1024 && freeArea().height() >= 600)
            QVERIFY2(!scrollsNow(lamps), "lamps window scrolls");
        // A narrower one (a laptop's screen at 150 %) takes the results under
        // the other columns: the page scrolls down, never sideways.
        if (freeArea().width() >= 800)
            QVERIFY2(!lamps->findChild<QScrollArea *>(u"ScrollTresc"_s)->horizontalScrollBar()->isVisible(),
                     "lamps window scrolls sideways");
        // Beside the main window where the screen has room for it there,
        // and otherwise covering less of it than a window in the middle.
        const QRect mainFrame = main->frameGeometry();
        const QRect lampsFrame = lamps->frameGeometry();
        const int roomBeside = std::max(freeArea().right() - mainFrame.right(), mainFrame.left() - freeArea().left());
        if (roomBeside >= lampsFrame.width())
            QVERIFY(!lampsFrame.intersects(mainFrame));
        // Where the pair fits side by side, the main window the keeper left
        // where it opened makes room.
        if (mainFrame.width() + lampsFrame.width() <= freeArea().width()) {
            QVERIFY2(!lampsFrame.intersects(mainFrame), "lamps window covers the main window");
            QVERIFY2(freeArea().contains(mainFrame), "main window");
        }
        QRect centred = lampsFrame;
        centred.moveCenter(freeArea().center());
        const auto covered = [&](const QRect &frame) {
            const QRect common = frame.intersected(mainFrame);
            return qint64(common.width()) * common.height();
        };
        QVERIFY(covered(lampsFrame) <= covered(centred));

        // "Harmonogram i taryfa", opened from the lamps window: inside the
        // free area, and on a netbook's screen or at 150 % never scrolled
        // sideways; a zoned tariff shows all its fields.
        QWidget *schedule = nullptr;
        openShown(lamps, "SBHarmonogram", "FormHarmonogram", &schedule);
        auto *tariff = control<QComboBox>(schedule, "CBTaryfa");
        tariff->setCurrentIndex(3);
        emit tariff->activated(3);
        QCoreApplication::processEvents();
        QVERIFY2(freeArea().contains(schedule->frameGeometry()), "schedule window");
        const auto *scroll = schedule->findChild<QScrollArea *>(u"ScrollHarmonogram"_s);
        QVERIFY(scroll);
        const QWidget *page = scroll->widget();
        qInfo("schedule window %dx%d, page %dx%d, at least %dx%d", schedule->width(), schedule->height(),
              page->sizeHint().width(), page->sizeHint().height(), page->minimumSizeHint().width(),
              page->minimumSizeHint().height());
        // A netbook's screen, and 1366 × 768 at 150 %, the narrowest here
        // but the bare 800 × 800 one.
        if (freeArea().width() >= 900) {
            QVERIFY2(!scroll->horizontalScrollBar()->isVisible(), "schedule window scrolls sideways");
            QVERIFY2(scroll->viewport()->width() >= page->width(), "schedule window wider than its view");
        }
        QVERIFY2(page->width() >= page->minimumSizeHint().width(), "schedule window cut on the right");
        // Under G13 the lamps window says under its costs which tariff they
        // are for, and still fits a netbook's screen whole.
        QVERIFY(control<QLabel>(lamps, "LabKosztWedlug")->isVisible());
        QCoreApplication::processEvents();
        if (freeArea().width() >= 1024 && freeArea().height() >= 600)
            QVERIFY2(!scrollsNow(lamps), "lamps window scrolls with the tariff's line");
        click(schedule, "SBZamknij");
        QVERIFY(!schedule->isVisible());
        // The advisor's table fits the right column of a netbook's screen
        // without scrolling sideways, its set-ups cut short rather than the
        // figures.
        if (freeArea().width() >= 1024 && freeArea().height() >= 600) {
            // A tank calculated, so that the advisor has its rows.
            main->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(main));
            typeText(control<QComboBox>(main, "CBOswDlug"), u"100"_s);
            typeText(control<QComboBox>(main, "CBOswSzer"), u"40"_s);
            typeText(control<QComboBox>(main, "CBOswWys"), u"50"_s);
            typeText(control<QComboBox>(main, "CBSwiatla"), u"10"_s);
            for (const char *name : {"CBOswPrzejrz", "CBOswRos"}) {
            auto *box = control<QComboBox>(main, name);
            box->setCurrentIndex(0);
            emit box->activated(0);
            }
            click(main, "SBWylicz");
            QCOMPARE(run.boxes.texts(), QStringList());
            lamps->activateWindow();
            click(lamps, "SBDobor");
            auto *advisor = control<QTableView>(lamps, "GridDobor");
            QTRY_VERIFY(advisor->isVisible());
            QTRY_VERIFY(advisor->model()->rowCount() > 0);
            QCoreApplication::processEvents();
            qInfo("advisor table %d px wide, its columns %d px", advisor->width(),
                  advisor->horizontalHeader()->length());
            QVERIFY2(!advisor->horizontalScrollBar()->isVisible(), "advisor table scrolls sideways");
            for (int row = 0; row < advisor->model()->rowCount(); ++row) {
                for (int column = 1; column < advisor->model()->columnCount(); ++column) {
                    const QString figure = advisor->model()->index(row, column).data().toString();
                    QVERIFY2(advisor->fontMetrics().horizontalAdvance(figure) < advisor->columnWidth(column),
                             qPrintable(u"a figure cut short: "_s + figure));
                }
            }
        }
        click(lamps, "SBPowrot");

        for (const auto &[button, name] : {std::pair{"SBDopiszRosl", "Form2"}, std::pair{"SBOpcje", "Form3"},
                                           std::pair{"SBAkwaria", "Form7"}}) {
            QWidget *window = nullptr;
            openShown(main, button, name, &window);
            QVERIFY2(freeArea().contains(window->frameGeometry()), name);
            // Laid out, not scrolled: on any of these screens it has the room its controls ask for.
            QVERIFY2(window->width() >= window->minimumSizeHint().width()
                         && window->height() >= window->minimumSizeHint().height(),
                     name);
            click(window, "SBPowrot");
        }
    }

    // A main window the keeper moved stays where it was put.
    void aMovedMainWindowStays()
    {
        ProgramRun run;
        MainWindow *main = run.mainWindow();
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        const QPoint put = main->pos() + QPoint(freeArea().x() < main->x() ? -1 : 1, 0);
        main->move(put);
        QWidget *lamps = nullptr;
        openShown(main, "SBLampy", "Form6", &lamps);
        QCOMPARE(main->pos(), put);
        click(lamps, "SBPowrot");
    }
};

QTEST_MAIN(TestScreens)
#include "test_screens.moc"
