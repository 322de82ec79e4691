// The main window driven the way a user drives it: keys through the window
// (the platform's path to the focus widget), mouse on the controls, boxes
// recorded instead of shown.

#include "add_plant_window.h"
#include "delete_plant_window.h"
#include "form_set.h"
#include "lamps_window.h"
#include "settings_store.h"
#include "main_window.h"
#include "plant_file.h"
#include "shell.h"
#include "window_parts.h"
#include "window_test_support.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Message texts the tests expect in the recorded boxes. DigitsOnly is for a refused key in a size
// field, NotAnItem for typing into the clarity box, AlreadyChosen for picking a chosen plant
// again, and NoTyping for keys in the pick box. boxTexts is compared as whole strings, so any
// changed character in the program's text fails these tests.
const QString DigitsOnly = QStringLiteral("Można wprowadzać tylko cyfry, Backspace, ENTER!!");
const QString NotAnItem = QStringLiteral("Nie można nic dopisywać. Należy wybrać spośród istniejących!??");
const QString AlreadyChosen = QStringLiteral("Taka roślina jest już wybrana!! Wybierz inną lub wylicz dane");
const QString NoTyping = QStringLiteral("Nie można samodzielnie wprowadzać danych. Należy wybrać!!");

// Builds a plant-file line through makePlantLine, the same builder the test file writer uses, so
// the tests write lines in the layout the program reads. For example, lux 1000 becomes the text
// "1000".
QString plantLine(const QString &name, int lux)
{
    return makePlantLine(name, QString::number(lux));
}

// The test plant file, and the order in which the pick box shows it.
const QStringList TestPlants{plantLine(QStringLiteral("Cabomba"), 1000), plantLine(QStringLiteral("Anubias nana"), 300),
                             plantLine(QStringLiteral("ammania"), 800), plantLine(QStringLiteral("Bacopa"), 600),
                             plantLine(QStringLiteral("Ludwigia"), 0)};
// The pick box sorts without regard to case, so lowercase "ammania" comes first. The order is
// ammania, Anubias nana, Bacopa, Cabomba, Ludwigia, which is TestPlants indexes 2, 1, 3, 0, 4.
// pickByMouse depends on this list to turn a line into a box row.
const QStringList SortedPlants{TestPlants[2], TestPlants[1], TestPlants[3], TestPlants[0], TestPlants[4]};

using windowtest::writePlantFile;

// Records what the desktop is asked to open instead of opening it.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Every URL passed to open, in call order. webPageOpensOnDoubleClickOnly compares this to a
    // one-element list, so a second open during the double click would show up as a second entry.
    QList<QUrl> opened;
public slots:
    // Declared as a slot so QDesktopServices::setUrlHandler can call it by the method name "open".
    void open(const QUrl &url) { opened.append(url); }
};

} // namespace

// init gives each test slot a fresh folder, plant file, box recorder and main window, and cleanup
// removes them. Tests that need a different plant file, or a second run, call start again or
// remake the form set themselves.
class TestMainWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;
    // Declared after m_folder, so the window is also destroyed before the folder when the members
    // themselves are destroyed.
    std::unique_ptr<MainWindow> m_form;
    // Captures every message box the program would show, with its kind and text. Tests clear its
    // calls when earlier boxes are not under test, and set onBox to look at the window at the
    // moment a box appears.
    std::unique_ptr<ScopedBoxRecorder> m_boxes;

    template <typename T>
    T *control(const char *name) const
    {
        // Finds a child of the main window by object name; the names are the ones the layout test
        // pins to their places.
        return windowtest::control<T>(m_form.get(), name);
    }
    QComboBox *combo(const char *name) const { return control<QComboBox>(name); }
    QListWidget *chosenList() const { return control<QListWidget>("ListOsw"); }
    // The chosen-list texts from top to bottom. This is picking order, because sorting is off on
    // that list (windowAndControlSettings checks this).
    QStringList chosenLines() const
    {
        QStringList lines;
        for (int i = 0; i < chosenList()->count(); ++i)
            lines.append(chosenList()->item(i)->text());
        return lines;
    }
    QStringList boxTexts() const { return m_boxes->texts(); }
    // The settings file lives in the test's own temporary folder. Each start therefore begins
    // without saved settings, unless a test reopens the same folder's file.
    QString settingsFile() const { return m_folder->filePath(QStringLiteral("fitolum.ini")); }

    // Starts the program in a fresh folder; `lines` null: no plant file, so
    // the start writes the built-in one.
    void start(const std::optional<QStringList> &lines = TestPlants)
    {
        // The previous window is destroyed first, while its folder is still the current directory
        // and the recorder it used still exists.
        m_form.reset();
        m_folder = std::make_unique<QTemporaryDir>();
        // The plant file is looked up by the relative PlantListFileName
        // (firstStartWritesTheBuiltInList checks for it there). The current directory must
        // therefore be the new folder before the file is written and the window is made.
        QVERIFY(QDir::setCurrent(m_folder->path()));
        if (lines)
            writePlantFile(*lines);
        // Made before the window, so any box shown while the form set is built is captured too;
        // firstStartWritesTheBuiltInList expects none.
        m_boxes = std::make_unique<ScopedBoxRecorder>();
        // The form set gets a settings store bound to this folder's file. settingsOutliveTheRun
        // builds a second form set over the same file to read back what the first one saved.
        m_form = createFormSet(std::make_unique<LightingSettingsStore>(settingsFile()));
        m_form->show();
        m_form->activateWindow();
        // Keys are sent through the active window, so the window must be active before any test
        // types.
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    }

    // Keys as the keyboard sends them: to the window, which hands them to
    // its focus widget.
    void press(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        windowtest::pressKey(target, key, modifiers);
    }
    // Text typed key by key through the window, so the digit filter and the pick box's handlers
    // see each character.
    void type(QWidget *target, const QString &text) { windowtest::typeText(target, text); }

    // Opens the box's list and clicks the item, as with the mouse.
    void chooseFromList(QComboBox *box, int index) { windowtest::chooseFromList(box, index); }

    // Turns a plant line into its row in the sorted pick box. For example, TestPlants[0] (Cabomba)
    // is row 3 of SortedPlants.
    void pickByMouse(const QString &line) { chooseFromList(combo("CBOswRos"), SortedPlants.indexOf(line)); }

    void doubleClickChosen(int row)
    {
        QListWidget *list = chosenList();
        // For row -1, the point (5, 5) is used, which on an empty list hits no item.
        // doubleClickOnAnEmptyList relies on this.
        const QPoint where = row >= 0 ? list->visualItemRect(list->item(row)).center() : QPoint(5, 5);
        // The plain click comes first, so the row is selected before the double click, as it would
        // be with a real mouse.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, where);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, where);
    }

    // Tool buttons take no focus (windowAndControlSettings checks this), so clicking one leaves
    // the focus where the test put it.
    void clickButton(const char *name) { QTest::mouseClick(control<QToolButton>(name), Qt::LeftButton); }

    // Case A is a 100 x 40 x 50 tank, lamp height 10, the first clarity item and Cabomba at 1000
    // lux. With the default lamp type, workedCaseA expects 58 W and a monthly cost of 7,25 from
    // these inputs.
    void fillCaseA()
    {
        type(combo("CBOswDlug"), QStringLiteral("100"));
        type(combo("CBOswSzer"), QStringLiteral("40"));
        type(combo("CBOswWys"), QStringLiteral("50"));
        type(combo("CBSwiatla"), QStringLiteral("10"));
        // Clarity is chosen from the open list, because text typed into that box is refused.
        chooseFromList(combo("CBOswPrzejrz"), 0);
        pickByMouse(TestPlants[0]);
    }

    // Opens the lamps window with the mouse and leaves it active, so that setInLampsWindow's keys
    // reach its fields.
    void openLampsWindow()
    {
        clickButton("SBLampy");
        // QTRY_ retries because the window may be created or shown only after the click has
        // returned.
        QTRY_VERIFY(windowtest::window<LampsWindow>("Form6") && windowtest::window<LampsWindow>("Form6")->isVisible());
        // The click's own activation of the main window may come after the
        // new window's; the keys are wanted in the new one.
        windowtest::window<LampsWindow>("Form6")->activateWindow();
        // Waits until the lamps window is really active before any key is sent to it.
        QTRY_COMPARE(QApplication::activeWindow(), windowtest::window<QWidget>("Form6"));
    }

    // A settings field of the lamps window, typed into and left with Tab.
    void setInLampsWindow(const char *field, const QString &text)
    {
        auto *edit = windowtest::control<QLineEdit>(windowtest::window<LampsWindow>("Form6"), field);
        // Focus comes first so that the Tab at the end leaves the field. selectAll makes the typed
        // text replace what the field held.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        // Leaving the field is what makes the lamps window take the value;
        // typedPriceOutlivesClosingTheProgram covers a field that is never left.
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    // Reads a lamps-window field; the window must already exist, or the lookup has no parent to
    // search.
    QString lampsWindowText(const char *field) const
    {
        return windowtest::control<QLineEdit>(windowtest::window<LampsWindow>("Form6"), field)->text();
    }
    // The lamps window's line of the old rule, which is the main window's.
    QString lampsOldRuleText() const
    {
        // The label that repeats the main window's watts and costs;
        // lampsWindowIsReachedFromTheMainWindowAndLeftBack expects it to be empty after SBWyczysc.
        return windowtest::control<QLabel>(windowtest::window<LampsWindow>("Form6"), "LabWatyDawne")->text();
    }

private slots:
    // Installed once, before any window is made, because the font tests compare family names and
    // pixel sizes.
    void initTestCase() { installFontSubstitutions(); }
    void init() { start(); }

    // The order matters: window, recorder, then the current directory is moved away, and only then
    // is the temporary folder deleted, so the folder is not the current directory when it is
    // removed.
    void cleanup()
    {
        m_form.reset();
        m_boxes.reset();
        QDir::setCurrent(QDir::tempPath());
        m_folder.reset();
    }

    // ---- the layout ----------------------------------------------------

    void controlsStandWhereTheUsersKnowThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place"); // width or height 0: not checked (labels size to their text)
        QTest::addColumn<QString>("text");

        // Each row is named after its control, so a failing row names the widget. The text
        // defaults to empty for panels and fields, whose text is not compared.
        const auto row = [](const char *name, QRect place, const QString &text = QString()) {
            QTest::newRow(name) << QString::fromLatin1(name) << place << text;
        };
        row("Label1", {168, 0, 0, 0}, QStringLiteral("Zapotrzebowanie światła w akwarium"));
        row("Panel1", {8, 32, 457, 473});
        row("Panel2", {472, 32, 305, 313});
        row("Panel3", {472, 360, 305, 145});
        row("Panel4", {8, 520, 569, 49});
        row("Panel5", {584, 520, 193, 49});
        row("Label4", {128, 8, 0, 0}, QStringLiteral("Długość"));
        row("Label5", {256, 8, 0, 0}, QStringLiteral("Szerokość"));
        row("Label6", {384, 8, 0, 0}, QStringLiteral("Wysokość"));
        row("CBOswDlug", {120, 24, 73, 0});
        row("CBOswSzer", {248, 24, 73, 0});
        row("CBOswWys", {376, 24, 73, 0});
        row("Label3", {8, 32, 0, 0}, QStringLiteral("Wymiary akwarium"));
        row("Label7", {8, 56, 0, 0}, QStringLiteral("Przejrzystość wody.........."));
        row("CBOswPrzejrz", {152, 48, 297, 0});
        row("RG1", {8, 80, 441, 41}, QStringLiteral("Rodzaj oświetlenia :"));
        row("Label15", {8, 136, 0, 0},
            QStringLiteral("Wysokość światła nad akwarium............................................"));
        row("CBSwiatla", {368, 128, 81, 0});
        row("RGSzyb", {8, 152, 441, 33}, QStringLiteral("Szyby nakrywowe :"));
        row("Label8", {8, 200, 0, 0}, QStringLiteral("Rośliny w akwarium..."));
        row("Label36", {328, 200, 0, 0}, QStringLiteral("Zapotrzebow.światła"));
        row("CBOswRos", {8, 216, 441, 0});
        row("Label14", {8, 240, 0, 0}, QStringLiteral("Wybrane rośliny :"));
        row("ListOsw", {8, 256, 441, 57});
        row("SBCzyscRos", {320, 336, 129, 33}, QStringLiteral("Wyczyść rośliny"));
        row("RGOpcje", {8, 376, 441, 73}, QStringLiteral("Opcje :"));
        row("Label17", {16, 32, 0, 0}, QStringLiteral("Ilość watów (dla światła białego)................"));
        row("EOsw", {192, 24, 105, 19});
        row("Label18", {16, 48, 0, 0}, QStringLiteral("Dane dotyczą wybranej przez Ciebie rośliny  wg opcji."));
        row("Label19", {16, 64, 0, 0}, QStringLiteral("Z wybranych  roślin jest to :"));
        row("ERos", {16, 80, 281, 19});
        row("Label27", {16, 104, 0, 0}, QStringLiteral("Przybliżony koszt miesięczny oświetlania przez 12 godzin"));
        row("Label2", {16, 120, 0, 0}, QStringLiteral("dziennie"));
        row("Label31", {16, 136, 0, 0}, QStringLiteral("( 0,35 zł/KWh)"));
        row("Label29", {144, 136, 0, 0}, QStringLiteral("zł......."));
        row("EKoszt", {200, 128, 97, 19});
        row("Label32", {16, 152, 0, 0}, QStringLiteral("Należy zwrócić uwagę na fakt, iż  wyliczone koszty dotyczą"));
        row("Label33", {16, 168, 0, 0}, QStringLiteral("ilości watów wyliczonych. Dobrane oświetlenie mieć będzie"));
        row("Label28", {16, 184, 0, 0}, QStringLiteral("zapewne inną, większą moc."));
        row("SBWyczysc", {24, 248, 129, 33}, QStringLiteral("Wyczyść dane"));
        row("SBWylicz", {176, 248, 121, 33}, QStringLiteral("Wylicz"));
        row("Label11", {16, 24, 0, 0}, QStringLiteral("Szczegółowe opisy wszystkich wymienionych tu roślin"));
        row("Label12", {16, 40, 0, 0}, QStringLiteral("oraz bardziej szczegółowe dane odnośnie doboru"));
        row("Label13", {16, 56, 0, 0}, QStringLiteral("konkretnych źródeł światła znajdziesz na :"));
        row("LabWWW", {40, 88, 0, 0}, QStringLiteral(FITOLUM_WEB_ADDRESS));
        row("SBDopiszRosl", {24, 8, 241, 33}, QStringLiteral("Dopisz roślinę do swojej bazy"));
        row("SBOpcje", {296, 8, 201, 33}, QStringLiteral("Skasuj roślinę ze swojej bazy"));
        row("SBKoniec", {32, 8, 137, 33}, QStringLiteral("Wyjście"));
    }

    void controlsStandWhereTheUsersKnowThem()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        // Searched anywhere below the window. The expected place is relative to the widget's own
        // parent: for example, EOsw at (192, 24) is measured inside its container, not from the
        // window's corner.
        const QWidget *widget = m_form->findChild<QWidget *>(name);
        QVERIFY(widget);
        // The top-left corner is always compared, even for labels whose size is left unchecked.
        QCOMPARE(widget->pos(), place.topLeft());
        if (place.width() > 0)
            QCOMPARE(widget->width(), place.width());
        if (place.height() > 0)
            QCOMPARE(widget->height(), place.height());
        // Only labels, tool buttons and group boxes have their text compared. For a tool button,
        // the caption as shown is compared, through shownCaption.
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            QCOMPARE(label->text(), text);
        else if (const auto *button = qobject_cast<const QToolButton *>(widget))
            QCOMPARE(windowtest::shownCaption(button), text);
        else if (const auto *group = qobject_cast<const QGroupBox *>(widget))
            QCOMPARE(group->title(), text);
        // Every text is whole: nothing runs past the edge of its panel.
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            // The label's right edge must fall inside its parent, and its width must reach its
            // size hint. A label clipped by its panel fails the first check, and a label given too
            // small a fixed width fails the second.
            QVERIFY2(label->geometry().right() < label->parentWidget()->width(), qPrintable(name));
            QVERIFY(label->width() >= label->sizeHint().width());
        }
    }

    void windowAndControlSettings()
    {
        QCOMPARE(m_form->windowTitle(), QStringLiteral("Fitolum -wersja 1.4"));
        // Of the title-bar buttons, only maximize is off; minimize stays.
        QVERIFY(!m_form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(m_form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QCOMPARE(m_form->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(m_form->font().pixelSize(), 11);
        for (const char *name : {"CBOswRos", "ListOsw"}) {
            QCOMPARE(control<QWidget>(name)->font().family(), QStringLiteral("Courier"));
            QCOMPARE(control<QWidget>(name)->font().pixelSize(), 13);
        }
        const QFont title = control<QLabel>("Label1")->font();
        QCOMPARE(title.family(), QStringLiteral("Times New Roman"));
        QCOMPARE(title.pixelSize(), 27);
        QVERIFY(title.bold());
        const QLabel *link = control<QLabel>("LabWWW");
        QVERIFY(link->font().underline() && link->font().bold());
        QCOMPARE(link->font().pixelSize(), 13);
        // The link colour is compared exactly against pure blue, together with the hand cursor and
        // the tooltip that says a double click opens the page.
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(link->toolTip(), QStringLiteral("Dwukrotne kliknięcie uruchamia stronę www"));
        QCOMPARE(control<QLabel>("Label4")->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        QVERIFY(control<QLabel>("Label4")->font().bold());
        QVERIFY(!control<QLabel>("Label17")->font().bold());
        QVERIFY(control<QLabel>("Label29")->font().bold());
        QCOMPARE(combo("CBOswRos")->toolTip(), QStringLiteral("Wybierz właściwą roślinę"));
        QCOMPARE(chosenList()->toolTip(), QStringLiteral("Podwójne kliknięcie kasuje daną roślinę spośród wybranych"));

        for (const char *name : {"EOsw", "ERos", "EKoszt"}) {
            const QLineEdit *field = control<QLineEdit>(name);
            // The three result fields can be neither typed into nor focused, and they start empty
            // until a calculation fills them.
            QVERIFY(field->isReadOnly() && !field->isEnabled());
            QVERIFY(field->text().isEmpty());
        }
        for (QToolButton *button : m_form->findChildren<QToolButton *>()) {
            // Every tool button in the window refuses focus, which is also why the tab-order walk
            // never stops on one.
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
            QVERIFY(button->font().bold());
            QCOMPARE(button->iconSize(), QSize(16, 16));
        }
        // The pick box is not editable, while the five size and clarity boxes are. Those five
        // start with empty text even though they hold items.
        QVERIFY(!combo("CBOswRos")->isEditable());
        for (const char *name : {"CBOswDlug", "CBOswSzer", "CBOswWys", "CBSwiatla", "CBOswPrzejrz"}) {
            QVERIFY(combo(name)->isEditable());
            QVERIFY(combo(name)->currentText().isEmpty());
        }
        QCOMPARE(chosenList()->selectionMode(), QAbstractItemView::SingleSelection);
        QVERIFY(!chosenList()->isSortingEnabled());
    }

    void itemLists_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("visible");
        QTest::newRow("CBOswDlug") << "CBOswDlug" << 43 << "20" << "250" << 15;
        QTest::newRow("CBOswSzer") << "CBOswSzer" << 21 << "15" << "115" << 14;
        QTest::newRow("CBOswWys") << "CBOswWys" << 22 << "5" << "110" << 18;
        QTest::newRow("CBSwiatla") << "CBSwiatla" << 20 << "5" << "100" << 15;
        QTest::newRow("CBOswPrzejrz") << "CBOswPrzejrz" << 7 << "Krystalicznie czysta"
                                      << "Zanieczyszczona o małej przejrzystości" << 7;
    }

    // Each row gives the item count, the first and last items, and how many items show at once
    // when the list is open. Typed text must never become a new item (NoInsert).
    void itemLists()
    {
        QFETCH(QString, name);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(int, visible);
        const QComboBox *box = m_form->findChild<QComboBox *>(name);
        QCOMPARE(box->count(), count);
        QCOMPARE(box->itemText(0), first);
        // The last item is read at count - 1; a list of a different length has already failed on
        // the count check above.
        QCOMPARE(box->itemText(count - 1), last);
        QCOMPARE(box->maxVisibleItems(), visible);
        QCOMPARE(box->insertPolicy(), QComboBox::NoInsert);
        // One item in the middle of the length list is checked as well, so a change inside the
        // list is caught even when the ends stay the same.
        if (name == u"CBOswDlug")
            QCOMPARE(box->itemText(38), QStringLiteral("210"));
        if (name == u"CBOswPrzejrz")
            QCOMPARE(box->itemText(4), QStringLiteral("Mętnawa z większymi zanieczyszczeniami"));
    }

    void radioGroups()
    {
        const auto texts = [this](const char *name) {
            QStringList items;
            for (const QRadioButton *radio : control<QGroupBox>(name)->findChildren<QRadioButton *>())
                items.append(radio->text());
            return items;
        };
        // The lamp-type texts carry 23 or 24 trailing blanks, and these are compared too; trimming
        // them fails the test. The options' texts are compared exactly as they stand.
        QCOMPARE(texts("RG1"), (QStringList{QStringLiteral("kompakty") + QString(23, u' '),
                                            QStringLiteral("świetlówki") + QString(23, u' '),
                                            QStringLiteral("HQI") + QString(24, u' '), QStringLiteral("LED")}));
        QCOMPARE(texts("RGSzyb"), (QStringList{QStringLiteral("Tak"), QStringLiteral("Nie")}));
        QCOMPARE(texts("RGOpcje"), (QStringList{QStringLiteral("Obliczenia dla rośliny najbardziej światłolubnej"),
                                                QStringLiteral("Obliczenia dla rośliny najmniej śwaitłolubnej"),
                                                QStringLiteral("Obliczenia uśrednione dla wybranych roslin")}));
        // Defaults at start: the second lamp type, the first cover-glass item and the first
        // calculation option.
        QCOMPARE(radioGroupItemIndex(control<QGroupBox>("RG1")), 1);
        QCOMPARE(radioGroupItemIndex(control<QGroupBox>("RGSzyb")), 0);
        QCOMPARE(radioGroupItemIndex(control<QGroupBox>("RGOpcje")), 0);
        // The lamp types side by side, the old three where they always were;
        // the options one column of three rows.
        const auto radios = control<QGroupBox>("RG1")->findChildren<QRadioButton *>();
        // The first three lamp types keep fixed positions. The fourth is only required to be to
        // the right of the third and on the same row.
        QCOMPARE(radios[0]->pos(), QPoint(8, 13));
        QCOMPARE(radios[1]->pos(), QPoint(151, 13));
        QCOMPARE(radios[2]->pos(), QPoint(294, 13));
        QVERIFY(radios[2]->x() < radios[3]->x());
        QCOMPARE(radios[0]->y(), radios[3]->y());
        const auto options = control<QGroupBox>("RGOpcje")->findChildren<QRadioButton *>();
        QVERIFY(options[0]->y() < options[1]->y() && options[1]->y() < options[2]->y());
        // In every group box of the window, each radio button lies wholly inside its group's rect.
        for (const auto *group : m_form->findChildren<QGroupBox *>()) {
            for (const auto *radio : group->findChildren<QRadioButton *>())
                QVERIFY(group->rect().contains(radio->geometry()));
        }
    }

    // Walks the focus chain the way Tab moves. It steps past widgets that take no focus, that hand
    // their focus to a proxy, or that are hidden, and records 17 stops. The 17th stop is CBOswDlug
    // again, so the chain must close after 16 controls, with every radio item in it.
    void tabOrder()
    {
        QStringList order;
        QWidget *widget = combo("CBOswDlug");
        for (int i = 0; i < 17; ++i) {
            order.append(widget->objectName());
            widget = widget->nextInFocusChain();
            while (widget->focusPolicy() == Qt::NoFocus || widget->focusProxy()
                   || !widget->isVisibleTo(m_form.get()))
                widget = widget->nextInFocusChain();
        }
        QCOMPARE(order, (QStringList{"CBOswDlug", "CBOswSzer", "CBOswWys", "CBOswPrzejrz", "RG1Item0", "RG1Item1",
                                     "RG1Item2", "RG1Item3", "CBOswRos", "ListOsw", "RGSzybItem0", "RGSzybItem1", "CBSwiatla",
                                     "RGOpcjeItem0", "RGOpcjeItem1", "RGOpcjeItem2", "CBOswDlug"}));
    }

    // The box starts with no current item, and pickBoxText is empty too, so nothing counts as
    // shown before the first pick.
    void pickBoxIsSortedIgnoringCase()
    {
        const QComboBox *box = combo("CBOswRos");
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items.append(box->itemText(i));
        QCOMPARE(items, SortedPlants);
        QCOMPARE(box->currentIndex(), -1);
        QVERIFY(m_form->pickBoxText().isEmpty());
    }

    // With no plant file present, the start writes one, and the box then holds the 141 items read
    // from it, without any message box.
    void firstStartWritesTheBuiltInList()
    {
        start(std::nullopt);
        QVERIFY(QFile::exists(PlantListFileName));
        QCOMPARE(combo("CBOswRos")->count(), 141);
        QVERIFY(boxTexts().isEmpty());
    }

    // ---- the size fields -------------------------------------------------

    void digitFilter_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("refused");

        // The same five keys are tried in each of the four numeric boxes: a letter, a comma and a
        // blank are refused, Ctrl+V (paste) is refused, and a digit is accepted.
        for (const char *field : {"CBOswDlug", "CBOswSzer", "CBOswWys", "CBSwiatla"}) {
            const auto row = [field](const char *what, Qt::Key key, Qt::KeyboardModifiers modifiers, bool refused) {
                QTest::addRow("%s %s", field, what) << field << int(key) << int(modifiers) << refused;
            };
            row("letter", Qt::Key_A, Qt::NoModifier, true);
            row("comma", Qt::Key_Comma, Qt::NoModifier, true);
            row("blank", Qt::Key_Space, Qt::NoModifier, true);
            row("ctrl+v", Qt::Key_V, Qt::ControlModifier, true);
            row("digit", Qt::Key_7, Qt::NoModifier, false);
        }
        // Ctrl+X is refused too, but it is checked in one field only.
        QTest::newRow("ctrl+x") << "CBOswDlug" << int(Qt::Key_X) << int(Qt::ControlModifier) << true;
        // An Alt combination is a command: it types nothing, and says nothing.
        QTest::newRow("alt+a") << "CBOswDlug" << int(Qt::Key_A) << int(Qt::AltModifier) << false;
        // Backspace and the arrow are editing keys, so they pass the filter without a message.
        QTest::newRow("backspace") << "CBOswDlug" << int(Qt::Key_Backspace) << int(Qt::NoModifier) << false;
        QTest::newRow("arrow") << "CBOswDlug" << int(Qt::Key_Left) << int(Qt::NoModifier) << false;
    }

    // Each row starts from "35" typed by keys, presses one key, and then checks the message and
    // whether the text changed.
    void digitFilter()
    {
        QFETCH(QString, field);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, refused);
        // A clipboard of digits makes a refused Ctrl+V prove that pasting itself is refused,
        // whatever the clipboard holds.
        QGuiApplication::clipboard()->setText(QStringLiteral("12"));
        QComboBox *box = m_form->findChild<QComboBox *>(field);
        type(box, QStringLiteral("35"));
        QCOMPARE(box->currentText(), QStringLiteral("35"));

        press(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        if (refused) {
            QCOMPARE(boxTexts(), QStringList{DigitsOnly});
            QCOMPARE(box->currentText(), QStringLiteral("35"));
        } else if (modifiers & Qt::AltModifier) {
            QVERIFY(boxTexts().isEmpty());
            QCOMPARE(box->currentText(), QStringLiteral("35"));
        } else {
            QVERIFY(boxTexts().isEmpty());
            // Accepted keys change the text, with one exception: Left only moves the cursor, so
            // "35" may stay. Backspace leaves "3", and 7 gives "357".
            QVERIFY(box->currentText() != u"35" || key == Qt::Key_Left);
        }
    }

    void anyDigitsAreAccepted()
    {
        // Composed text from an input method would pass the key filter.
        for (const char *name : {"CBOswDlug", "CBOswSzer", "CBOswWys", "CBSwiatla"}) {
            // The box is focused first. Neither the box nor its line edit may accept input-method
            // text, since text composed that way would pass the key filter.
            combo(name)->setFocus();
            QVERIFY2(!combo(name)->testAttribute(Qt::WA_InputMethodEnabled), name);
            QVERIFY2(!combo(name)->lineEdit()->testAttribute(Qt::WA_InputMethodEnabled), name);
        }

        QComboBox *box = combo("CBOswWys");
        type(box, QStringLiteral("999"));
        QCOMPARE(box->currentText(), QStringLiteral("999"));
        // Three Backspaces clear "999". "0" is then taken as it stands, so a zero size is accepted
        // without a box.
        press(box, Qt::Key_Backspace);
        press(box, Qt::Key_Backspace);
        press(box, Qt::Key_Backspace);
        type(box, QStringLiteral("0"));
        QCOMPARE(box->currentText(), QStringLiteral("0"));
        QVERIFY(boxTexts().isEmpty());
    }

    // In both a size box and the lamp-height box, Return and Enter keep the focus in the box and
    // leave the item list as it was. The typed "37" stays as the text, not as a new item.
    void enterKeepsTheFocusAndAddsNoItem()
    {
        for (const char *name : {"CBOswDlug", "CBSwiatla"}) {
            QComboBox *box = combo(name);
            const int items = box->count();
            type(box, QStringLiteral("37"));
            press(box, Qt::Key_Return);
            press(box, Qt::Key_Enter);
            QCOMPARE(QApplication::focusWidget(), box);
            QCOMPARE(box->count(), items);
            QCOMPARE(box->currentText(), QStringLiteral("37"));
        }
        QVERIFY(boxTexts().isEmpty());
    }

    // ---- the clarity box -------------------------------------------------

    void clarityTakesOnlyAChoiceFromItsList()
    {
        QComboBox *box = combo("CBOswPrzejrz");
        // Item 4 is chosen by the mouse, and clarityIndex follows it.
        chooseFromList(box, 4);
        QCOMPARE(box->currentText(), QStringLiteral("Mętnawa z większymi zanieczyszczeniami"));
        QCOMPARE(m_form->clarityIndex(), 4);
        QVERIFY(boxTexts().isEmpty());

        // A letter typed at the end is refused with NotAnItem, and the box text is emptied.
        // clarityIndex keeps the last valid choice, 4.
        press(box, Qt::Key_End);
        type(box, QStringLiteral("x"));
        QCOMPARE(boxTexts(), QStringList{NotAnItem});
        QVERIFY(box->currentText().isEmpty());
        QCOMPARE(m_form->clarityIndex(), 4);

        // A second refused key adds a second message; refused keys add one NotAnItem each.
        type(box, QStringLiteral("K"));
        QCOMPARE(boxTexts(), (QStringList{NotAnItem, NotAnItem}));
        QVERIFY(box->currentText().isEmpty());
        QCOMPARE(m_form->clarityIndex(), 4);

        // Arrow keys choose from the list too.
        chooseFromList(box, 1);
        // From item 1, Down moves to item 2 and sets clarityIndex to match.
        press(box, Qt::Key_Down);
        QCOMPARE(m_form->clarityIndex(), 2);

        // A whole item pasted at once, in other letters' case, is taken with its own position.
        QGuiApplication::clipboard()->setText(QStringLiteral("  ZANIECZYSZCZONA O MAŁEJ PRZEJRZYSTOŚCI "));
        // The whole field is replaced by the paste. The pasted text is matched with surrounding
        // blanks and letter case disregarded, so it selects item 6, the last one, without adding a
        // third message.
        box->lineEdit()->selectAll();
        press(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(m_form->clarityIndex(), 6);
        QCOMPARE(boxTexts().size(), 2);

        // The program's own clearing is no change of the box.
        clickButton("SBWyczysc");
        // SBWyczysc empties the text, yet no message appears and clarityIndex stays at 6.
        QVERIFY(box->currentText().isEmpty());
        QCOMPARE(boxTexts().size(), 2);
        QCOMPARE(m_form->clarityIndex(), 6);
    }

    // ---- picking plants --------------------------------------------------

    void pickByMouseArrowAndFirstLetter()
    {
        QComboBox *box = combo("CBOswRos");
        // After this pick, the list holds Bacopa and the pick box shows it.
        pickByMouse(TestPlants[3]); // Bacopa, 600
        QCOMPARE(chosenLines(), QStringList{TestPlants[3]});
        QCOMPARE(m_form->pickBoxText(), TestPlants[3]);

        // Each plant the arrow passes is picked.
        press(box, Qt::Key_Down); // Cabomba
        press(box, Qt::Key_Up);   // Bacopa again: chosen already
        press(box, Qt::Key_Up);   // Anubias
        // Cabomba and Anubias are added in the order the arrow reaches them. Passing Bacopa again
        // adds nothing and gives one AlreadyChosen.
        QCOMPARE(chosenLines(), (QStringList{TestPlants[3], TestPlants[0], TestPlants[1]}));
        QCOMPARE(boxTexts(), QStringList{AlreadyChosen});
        QCOMPARE(m_form->pickBoxText(), TestPlants[1]);

        // A first letter moves to the plant it begins with and picks it.
        press(box, Qt::Key_L);
        // L moves to Ludwigia, the only plant beginning with that letter, and picks it as the
        // fourth line.
        QCOMPARE(m_form->pickBoxText(), TestPlants[4]);
        QCOMPARE(chosenLines().size(), 4);

        // plantSelection holds parallel name and lux arrays filled in picking order: slot 0 Bacopa
        // 600, slot 1 Cabomba 1000, slot 2 Anubias 300, slot 3 Ludwigia 0. A plant with 0 lux
        // still takes a slot and counts.
        const PlantSelection &selection = m_form->plantSelection();
        QCOMPARE(selection.selectedCount, 4);
        QCOMPARE(selection.selectedNames[0], TestPlants[3]);
        QCOMPARE(selection.selectedLux[0], 600);
        QCOMPARE(selection.selectedLux[1], 1000);
        QCOMPARE(selection.selectedLux[2], 300);
        QCOMPARE(selection.selectedNames[3], TestPlants[4]);
        QCOMPARE(selection.selectedLux[3], 0);
    }

    void choosingTheShownPlantAgainIsNoPick()
    {
        pickByMouse(TestPlants[0]);
        // Choosing the item that is already current is no change: no message appears and no second
        // line is added.
        pickByMouse(TestPlants[0]);
        QVERIFY(boxTexts().isEmpty());
        QCOMPARE(chosenLines(), QStringList{TestPlants[0]});

        // Shown again by the program after a removal, then chosen by the user
        // among the others: a pick of a plant already chosen.
        pickByMouse(TestPlants[1]);
        // After Anubias is picked, Cabomba is no longer current, so choosing it again is a change.
        // It gives AlreadyChosen and leaves the box showing Cabomba without adding a line.
        pickByMouse(TestPlants[0]);
        QCOMPARE(boxTexts(), QStringList{AlreadyChosen});
        QCOMPARE(chosenLines().size(), 2);
        QCOMPARE(m_form->pickBoxText(), TestPlants[0]);
    }

    void backspaceAndEnterInThePickBox()
    {
        QComboBox *box = combo("CBOswRos");
        pickByMouse(TestPlants[1]);
        press(box, Qt::Key_Backspace);
        press(box, Qt::Key_Return);
        // In the pick box, Backspace and Return each give NoTyping. Neither changes the plant
        // shown nor the list.
        QCOMPARE(boxTexts(), (QStringList{NoTyping, NoTyping}));
        QCOMPARE(m_form->pickBoxText(), TestPlants[1]);
        QCOMPARE(chosenLines(), QStringList{TestPlants[1]});
    }

    void pickFailsWhenThePlantFileIsGone()
    {
        // The plant file is removed after the box was loaded, so the box still offers its items
        // while the file they came from is gone.
        QVERIFY(QFile::remove(PlantListFileName));
        pickByMouse(TestPlants[0]);
        QCOMPARE(m_boxes->calls.size(), 1);
        QCOMPARE(m_boxes->calls[0].kind, BoxKind::Failure);
        QCOMPARE(m_boxes->calls[0].text, QStringLiteral("File not found"));
        // Even when the file cannot be read, the line is added and selectedCount becomes 1, but
        // slot 0 gets no name. The only box is a Failure with the text "File not found".
        QCOMPARE(chosenLines(), QStringList{TestPlants[0]});
        QCOMPARE(m_form->plantSelection().selectedCount, 1);
        QVERIFY(m_form->plantSelection().selectedNames[0].isEmpty());
    }

    // ---- removing plants -------------------------------------------------

    void removal_data()
    {
        QTest::addColumn<QList<int>>("picks");   // indexes into TestPlants, in picking order
        QTest::addColumn<int>("shownBefore");    // what the pick box is made to show; -1 keep
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("shownAfter"); // "" cleared

        // picks are TestPlants indexes, and row is the list row double-clicked. The rows agree
        // with one rule: when the shown plant is removed, the box shows the first line left, or
        // nothing if none is left; otherwise the shown plant stays.
        QTest::newRow("one of one") << QList<int>{0} << -1 << 0 << QString();
        QTest::newRow("one of two, the other shown") << QList<int>{0, 1} << -1 << 0 << TestPlants[1];
        QTest::newRow("one of two, the removed shown") << QList<int>{0, 1} << -1 << 1 << TestPlants[0];
        QTest::newRow("one of three, another shown") << QList<int>{0, 1, 3} << -1 << 0 << TestPlants[3];
        QTest::newRow("one of three, the removed shown") << QList<int>{0, 1, 3} << -1 << 2 << TestPlants[0];
        // The picks are Bacopa, Anubias and Cabomba, so Cabomba is shown. Choosing Bacopa again
        // shows it. Removing row 0 (Bacopa) then leaves Anubias as the first line, and the box
        // shows Anubias.
        QTest::newRow("first of three shown and removed") << QList<int>{3, 1, 0} << 0 << 0 << TestPlants[1];
        // The plant left needs no light: still it is what the box shows.
        QTest::newRow("one of two, the one left has lux 0") << QList<int>{4, 0} << -1 << 1 << TestPlants[4];
    }

    void removal()
    {
        QFETCH(QList<int>, picks);
        QFETCH(int, shownBefore);
        QFETCH(int, row);
        QFETCH(QString, shownAfter);
        for (const int plant : picks)
            pickByMouse(TestPlants[plant]);
        if (shownBefore >= 0) {
            // Choosing a chosen plant shows it (with the message) and picks nothing.
            pickByMouse(TestPlants[picks[shownBefore]]);
            // Drops the AlreadyChosen from that second choice, so the checks after the removal see
            // only boxes from the double click.
            m_boxes->calls.clear();
        }
        // The expected list is what was shown, minus the row about to be double-clicked; removed
        // keeps its text for the slot check.
        QStringList expected = chosenLines();
        const QString removed = expected.takeAt(row);

        doubleClickChosen(row);
        QVERIFY(boxTexts().isEmpty());
        QCOMPARE(chosenLines(), expected);
        QCOMPARE(m_form->pickBoxText(), shownAfter);
        // The removal leaves no line selected, so a later double click below the lines finds no
        // selection.
        QVERIFY(chosenList()->selectedItems().isEmpty());
        const PlantSelection &selection = m_form->plantSelection();
        QCOMPARE(selection.selectedCount, expected.size());
        // Every name slot, including those past selectedCount, is checked, so the removed name may
        // not linger anywhere.
        for (const QString &name : selection.selectedNames)
            QVERIFY(name != removed);
        if (expected.isEmpty())
            QVERIFY(selection.resultPlantName.isEmpty());
    }

    // A line longer than 60 characters is chosen by its first 60: that name
    // is none of the items, yet the pick box shows it, selects no other
    // plant, and the calculation sees a plant chosen.
    void pickBoxShowsANameThatIsNoItem()
    {
        // The name is 42 characters and is followed by 15 blanks, so "450" starts at position 57.
        // The first 60 characters are therefore the name, the blanks and "450", and the lux 450 is
        // read from within them.
        const QString longLine = QStringLiteral("Hygrophila polysperma odmiana bardzo długa") + QString(15, u' ')
                                 + QStringLiteral("450 (opis dodany ręcznie)");
        QStringList lines = TestPlants;
        lines.append(longLine);
        start(lines);
        QComboBox *box = combo("CBOswRos");
        chooseFromList(box, box->findText(longLine));
        pickByMouse(TestPlants[0]);
        // The long line was picked first, so its 450 lux sits in slot 0.
        QCOMPARE(m_form->plantSelection().selectedLux[0], 450);

        // Row 1 is Cabomba, the plant shown. Removing it makes the box show the first line left,
        // the 60-character name, which matches no item, so currentIndex is -1.
        doubleClickChosen(1);
        const QString name = longLine.left(60);
        QCOMPARE(m_form->pickBoxText(), name);
        QCOMPARE(box->currentIndex(), -1);

        // Any item the user then chooses is a change, and a pick.
        chooseFromList(box, 0);
        // ammania, item 0 in sort order, is added after the cut name.
        QCOMPARE(chosenLines(), (QStringList{name, SortedPlants[0]}));
        QVERIFY(boxTexts().isEmpty());
    }

    // A line of a megabyte is shown cut, and picked by the whole of it.
    void longLineIsShownCutAndPickedWhole()
    {
        // longPlantLine supplies a line of about a megabyte. Its item is found by its start below,
        // because the box shows it cut and findText on the whole line would not match.
        const QString line = windowtest::longPlantLine();
        start(QStringList(TestPlants) << line);
        QComboBox *box = combo("CBOswRos");
        int row = -1;
        for (int i = 0; i < box->count(); ++i)
            if (box->itemText(i).startsWith(QStringLiteral("Aponogeton")))
                row = i;
        QVERIFY(row >= 0);
        QVERIFY(windowtest::isShownCut(box->itemText(row), line));

        chooseFromList(box, row);
        QVERIFY(boxTexts().isEmpty());
        QVERIFY(windowtest::isShownCut(box->currentText(), line));
        // pickBoxText gives the whole line, while the chosen list and the selection hold its first
        // 60 characters; the lux 400 is read from the line.
        QCOMPARE(m_form->pickBoxText(), line);
        const QString name = line.left(60);
        QCOMPARE(chosenLines(), QStringList{name});
        QCOMPARE(m_form->plantSelection().selectedNames[0], name);
        QCOMPARE(m_form->plantSelection().selectedLux[0], 400);
    }

    // The add and delete windows' return: new items, sorted, the box empty,
    // the chosen plants kept.
    void reloadingThePickBox()
    {
        pickByMouse(TestPlants[1]);
        QStringList lines = TestPlants;
        // Aponogeton sorts after ammania and Anubias nana, so after the reload it is row 2.
        lines.append(plantLine(QStringLiteral("Aponogeton"), 500));
        writePlantFile(lines);
        m_form->reloadPlantPickBox();
        QComboBox *box = combo("CBOswRos");
        QCOMPARE(box->count(), lines.size());
        QCOMPARE(box->itemText(2), lines.last());
        // After the reload the box shows nothing, so the plant shown before it is no longer
        // current.
        QVERIFY(m_form->pickBoxText().isEmpty());
        QCOMPARE(chosenLines(), QStringList{TestPlants[1]});

        // Choosing the plant shown before the reload is a change again.
        chooseFromList(box, box->findText(TestPlants[1]));
        QCOMPARE(boxTexts(), QStringList{AlreadyChosen});
    }

    // A click below the lines keeps the selected line, as in the desktop's
    // own list boxes, and a double click there acts on that line.
    void doubleClickBelowTheLines_data()
    {
        // selectedRow is the row clicked before the click below the lines. left is the list
        // expected afterwards, and boxes the messages expected.
        QTest::addColumn<int>("selectedRow"); // clicked before; -1 none
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("a line selected") << 0 << QStringList{TestPlants[1]} << QStringList();
        QTest::newRow("the last line selected") << 1 << QStringList{TestPlants[0]} << QStringList();
        // With no line selected, the double click below the lines removes nothing and gives one
        // box naming index -1.
        QTest::newRow("no line selected")
            << -1 << QStringList{TestPlants[0], TestPlants[1]}
            << QStringList{QStringLiteral("Lista indeksow poza granica (-1)")};
    }
    void doubleClickBelowTheLines()
    {
        QFETCH(int, selectedRow);
        QFETCH(QStringList, left);
        QFETCH(QStringList, boxes);
        pickByMouse(TestPlants[0]);
        pickByMouse(TestPlants[1]);
        QListWidget *list = chosenList();
        if (selectedRow >= 0)
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(selectedRow)).center());
        // Three pixels above the bottom of the viewport, in a list of two lines; the check that
        // follows makes sure this point hits no item.
        const QPoint below(10, list->viewport()->height() - 3);
        QVERIFY(!list->indexAt(below).isValid());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, below);
        // The click there keeps a selection that existed and makes none where none existed.
        QCOMPARE(list->selectedItems().size(), selectedRow >= 0 ? 1 : 0);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, below);
        QCOMPARE(chosenLines(), left);
        QCOMPARE(boxTexts(), boxes);
    }

    // A double click with the right or the middle button removes nothing and shows no box.
    void onlyTheMainButtonDoubleClicks()
    {
        pickByMouse(TestPlants[0]);
        QListWidget *list = chosenList();
        const QPoint where = list->visualItemRect(list->item(0)).center();
        for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
            QTest::mouseClick(list->viewport(), button, {}, where);
            QTest::mouseDClick(list->viewport(), button, {}, where);
        }
        QCOMPARE(list->count(), 1);
        QVERIFY(boxTexts().isEmpty());
    }

    void tabLandsOnTheChosenRadioItem()
    {
        combo("CBOswPrzejrz")->setFocus();
        // Tab and Space go through the window, as real keys do. QTRY_ waits for the focus to move.
        // Tab from the clarity box lands on the checked lamp type, item 1, even though all four
        // items are in the focus chain.
        QTest::keyClick(m_form->windowHandle(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("RG1Item1"));
        QTest::keyClick(m_form->windowHandle(), Qt::Key_Space);
        QVERIFY(m_form->findChild<QRadioButton *>(QStringLiteral("RG1Item1"))->isChecked());
    }

    void doubleClickOnAnEmptyList()
    {
        // On an empty list the double click finds no row. It gives exactly one Failure box with
        // index -1, and no other box.
        doubleClickChosen(-1);
        QCOMPARE(m_boxes->calls.size(), 1);
        QCOMPARE(m_boxes->calls[0].kind, BoxKind::Failure);
        QCOMPARE(m_boxes->calls[0].text, QStringLiteral("Lista indeksow poza granica (-1)"));
    }

    // ---- emptying --------------------------------------------------------

    void clearDataVersusClearPlants()
    {
        fillCaseA();
        setRadioGroupItemIndex(control<QGroupBox>("RG1"), 2);
        setRadioGroupItemIndex(control<QGroupBox>("RGSzyb"), 1);
        setRadioGroupItemIndex(control<QGroupBox>("RGOpcje"), 2);
        clickButton("SBWylicz");
        const QString watts = control<QLineEdit>("EOsw")->text();
        QVERIFY(!watts.isEmpty());

        // SBCzyscRos empties only the plants: the list, the box, the selection and the plant
        // result. Sizes, clarity, the watts shown and the radio choices all stay.
        clickButton("SBCzyscRos");
        QVERIFY(chosenLines().isEmpty());
        QVERIFY(m_form->pickBoxText().isEmpty());
        QCOMPARE(m_form->plantSelection().selectedCount, 0);
        QVERIFY(m_form->plantSelection().selectedNames[0].isEmpty());
        QVERIFY(m_form->plantSelection().resultPlantName.isEmpty());
        QCOMPARE(combo("CBOswDlug")->currentText(), QStringLiteral("100"));
        QCOMPARE(combo("CBOswPrzejrz")->currentText(), QStringLiteral("Krystalicznie czysta"));
        QCOMPARE(control<QLineEdit>("EOsw")->text(), watts);
        QCOMPARE(radioGroupItemIndex(control<QGroupBox>("RG1")), 2);
        QCOMPARE(radioGroupItemIndex(control<QGroupBox>("RGSzyb")), 1);

        pickByMouse(TestPlants[0]);
        // SBWyczysc empties the inputs, the results and the plants. It sets the lamp type back to
        // 1 and the cover glass back to 0, but leaves the options at 2. No item list loses items.
        clickButton("SBWyczysc");
        for (const char *name : {"CBOswDlug", "CBOswSzer", "CBOswWys", "CBSwiatla", "CBOswPrzejrz"})
            QVERIFY2(combo(name)->currentText().isEmpty(), name);
        for (const char *name : {"EOsw", "ERos", "EKoszt"})
            QVERIFY2(control<QLineEdit>(name)->text().isEmpty(), name);
        QVERIFY(chosenLines().isEmpty());
        QVERIFY(m_form->pickBoxText().isEmpty());
        QCOMPARE(m_form->plantSelection().selectedCount, 0);
        QVERIFY(m_form->plantSelection().selectedNames[0].isEmpty());
        QCOMPARE(radioGroupItemIndex(control<QGroupBox>("RG1")), 1);
        QCOMPARE(radioGroupItemIndex(control<QGroupBox>("RGSzyb")), 0);
        QCOMPARE(radioGroupItemIndex(control<QGroupBox>("RGOpcje")), 2);
        QCOMPARE(combo("CBOswDlug")->count(), 43);
        QCOMPARE(combo("CBOswRos")->count(), TestPlants.size());
        QVERIFY(boxTexts().isEmpty());
    }

    // ---- calculating -----------------------------------------------------

    void workedCaseA()
    {
        fillCaseA();
        clickButton("SBWylicz");
        QVERIFY(boxTexts().isEmpty());
        // The watts field shows a whole number, and the cost uses the desktop's decimal separator,
        // so the expected cost is built with it.
        const QString separator = QLocale::system().decimalPoint();
        // Case A is 57.5209 W, shown as 58. At 12 h a day and 0.35 zł/kWh, 57.5209 W gives 0.24159
        // zł a day, and 30 days of that is 7.2477, shown as 7,25.
        QCOMPARE(control<QLineEdit>("EOsw")->text(), QStringLiteral("58"));
        QCOMPARE(control<QLineEdit>("EKoszt")->text(), QStringLiteral("7") + separator + QStringLiteral("25"));
        // With the first option, the result plant is the only one picked, Cabomba, shown as its
        // whole line.
        QCOMPARE(control<QLineEdit>("ERos")->text(), TestPlants[0]);
    }

    void missingInputsAreNamedInOrderWithTheFocus()
    {
        QList<QWidget *> focusAtBox;
        // Runs when each box is shown and records the focus at that moment, so the order of
        // message and focus can be checked.
        m_boxes->onBox = [&](const BoxCall &) { focusAtBox.append(QApplication::focusWidget()); };
        type(combo("CBOswSzer"), QStringLiteral("40"));
        type(combo("CBSwiatla"), QStringLiteral("10"));
        clickButton("SBWylicz");
        // Width and lamp height are given, so length and height are missing. Both are named in one
        // click, in field order.
        QCOMPARE(boxTexts(), (QStringList{QStringLiteral("Należy podać długość akwarium !??"),
                                          QStringLiteral("Należy podać wysokość akwarium !??")}));
        // Each message comes before its field gets the focus.
        QCOMPARE(focusAtBox.at(1), combo("CBOswDlug"));
        QCOMPARE(QApplication::focusWidget(), combo("CBOswWys"));

        m_boxes->calls.clear();
        type(combo("CBOswDlug"), QStringLiteral("100"));
        type(combo("CBOswWys"), QStringLiteral("50"));
        clickButton("SBWylicz");
        // With all sizes given, clarity is the next missing input, and its box takes the focus.
        QCOMPARE(boxTexts(), QStringList{QStringLiteral("Nie wybrano przejrzystości wody. Należy wybrać !??")});
        QCOMPARE(QApplication::focusWidget(), combo("CBOswPrzejrz"));

        m_boxes->calls.clear();
        chooseFromList(combo("CBOswPrzejrz"), 0);
        clickButton("SBWylicz");
        // With clarity chosen, the missing plants are named last, and the focus goes to the pick
        // box. No result field is filled along the way.
        QCOMPARE(boxTexts(), QStringList{QStringLiteral("Nie wybrano żadnej rośliny. Należy je wprowadzić !??")});
        QCOMPARE(QApplication::focusWidget(), combo("CBOswRos"));
        for (const char *name : {"EOsw", "ERos", "EKoszt"})
            QVERIFY(control<QLineEdit>(name)->text().isEmpty());
    }

    void blankLampHeightFailsAfterThePlantIsShown()
    {
        fillCaseA();
        setRadioGroupItemIndex(control<QGroupBox>("RGOpcje"), 2);
        clickButton("SBWylicz");
        const QString watts = control<QLineEdit>("EOsw")->text();
        const QString cost = control<QLineEdit>("EKoszt")->text();
        // The third option shows this fixed text instead of a plant.
        QCOMPARE(control<QLineEdit>("ERos")->text(), QStringLiteral("Wartości uśrednione"));

        // Pasted text passes the digit filter.
        combo("CBSwiatla")->setEditText(QStringLiteral(" "));
        setRadioGroupItemIndex(control<QGroupBox>("RGOpcje"), 0);
        QString plantAtBox;
        // Reads the result plant field at the moment of the failure box. It already shows Cabomba,
        // so the plant result is written before the lamp height is converted.
        m_boxes->onBox = [&](const BoxCall &) { plantAtBox = control<QLineEdit>("ERos")->text(); };
        clickButton("SBWylicz");
        QCOMPARE(m_boxes->calls.size(), 1);
        QCOMPARE(m_boxes->calls[0].kind, BoxKind::Failure);
        QCOMPARE(m_boxes->calls[0].text, QStringLiteral("' ' is not a valid integer value"));
        QCOMPARE(plantAtBox, TestPlants[0]);
        // Watts and cost keep the figures of the previous calculation when it fails.
        QCOMPARE(control<QLineEdit>("EOsw")->text(), watts);
        QCOMPARE(control<QLineEdit>("EKoszt")->text(), cost);
    }

    void averageOfNothingFails()
    {
        fillCaseA();
        clickButton("SBCzyscRos");
        // Ludwigia's 0 lux leaves no slot counted in the average, so the average has nothing to
        // divide by.
        pickByMouse(TestPlants[4]); // 0 lux: no slot counts
        setRadioGroupItemIndex(control<QGroupBox>("RGOpcje"), 2);
        clickButton("SBWylicz");
        QCOMPARE(m_boxes->calls.size(), 1);
        QCOMPARE(m_boxes->calls[0].kind, BoxKind::Failure);
        // The failure text is a floating-point error, and the result plant field stays empty.
        QCOMPARE(m_boxes->calls[0].text, QStringLiteral("Invalid floating point operation"));
        QVERIFY(control<QLineEdit>("ERos")->text().isEmpty());
    }

    // ---- lamps and costs ---------------------------------------------------

    // Case A is 57.5209 W of tubes; LED lamps need 80 / efficacy of that.
    void yourPriceHoursAndLedFollowTheFormulas_data()
    {
        // lampType is the RG1 index: 1 for tubes, 3 for LED, 0 for the first type. An empty price
        // or hours value leaves that lamps-window field as it is.
        QTest::addColumn<int>("lampType");
        QTest::addColumn<QString>("efficacy"); // empty: left as it is
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("watts");
        QTest::addColumn<QString>("monthly");
        QTest::addColumn<QString>("yearly");
        QTest::addColumn<QString>("priceLabel");
        QTest::addColumn<QString>("hoursLabel");

        const QString cost = QStringLiteral("Przybliżony koszt miesięczny oświetlania przez ");
        QTest::newRow("tubes, defaults") << 1 << "" << "" << "" << "58" << "7,25" << "88,18" << "( 0,35 zł/KWh)"
                                         << cost + "12 godzin";
        // LED at 120 lm/W: 57.5209 x 80 / 120 = 38.35 W, shown as 38. The monthly cost is 0.038347
        // kWh x 12 h x 0.35 x 30 = 4.83.
        QTest::newRow("LED 120 lm/W") << 3 << "" << "" << "" << "38" << "4,83" << "58,79" << "( 0,35 zł/KWh)"
                                      << cost + "12 godzin";
        // The same 38.35 W at 8 h and 1,20 zł gives 0.038347 x 8 x 1.2 x 30 = 11.04. The labels
        // show the new price and hours.
        QTest::newRow("LED, 1,20 zł, 8 h") << 3 << "" << "1,20" << "8" << "38" << "11,04" << "134,37"
                                           << "( 1,20 zł/KWh)" << cost + "8 godzin";
        // The price typed with a point, 1.2, is shown in the label as "1,20". The 24-hour label
        // takes the "godziny" form.
        QTest::newRow("tubes, 1.2 zł, 24 h") << 1 << "" << "1.2" << "24" << "58" << "49,70" << "604,66"
                                             << "( 1,20 zł/KWh)" << cost + "24 godziny";
        // 80 / 200 x 57.5209 = 23.01 W. At 10 h and 1,05 zł, this comes back to the defaults' 7,25
        // monthly and 88,18 yearly.
        QTest::newRow("LED 200 lm/W, 1,05 zł, 10 h") << 3 << "200" << "1,05" << "10" << "23" << "7,25" << "88,18"
                                                     << "( 1,05 zł/KWh)" << cost + "10 godzin";
        // The first lamp type at one hour and a four-decimal price. The hours label takes its
        // singular form.
        QTest::newRow("one hour") << 0 << "" << "0,9999" << "1" << "72" << "2,16" << "26,24" << "( 0,9999 zł/KWh)"
                                  << cost + "1 godzinę";
    }

    void yourPriceHoursAndLedFollowTheFormulas()
    {
        QFETCH(int, lampType);
        QFETCH(QString, efficacy);
        QFETCH(QString, price);
        QFETCH(QString, hours);
        QFETCH(QString, watts);
        QFETCH(QString, monthly);
        QFETCH(QString, yearly);
        QFETCH(QString, priceLabel);
        QFETCH(QString, hoursLabel);
        // Only the fields follow the desktop's separator; the labels keep the comma.
        const QString separator = QLocale::system().decimalPoint();
        // The fields follow the desktop's number format; the label is a
        // Polish sentence with its comma.
        for (QString *text : {&monthly, &yearly})
            text->replace(u',', separator);

        // The user's settings, typed into the lamps window.
        const auto setUp = [&] {
            // Opens the lamps window and types in only the fields whose row value is not empty.
            openLampsWindow();
            const std::pair<const char *, QString> entries[] = {
                {"EWydajLED", efficacy}, {"ECenaKWh", price}, {"EGodziny", hours}};
            for (const auto &[field, text] : entries) {
                if (!text.isEmpty())
                    setInLampsWindow(field, text);
            }
        };

        // Set before the calculation, the settings are the calculation's.
        setUp();
        // The main window's price and hours labels change as soon as the lamps-window fields are
        // left, before any calculation.
        QCOMPARE(control<QLabel>("Label31")->text(), priceLabel);
        QCOMPARE(control<QLabel>("Label27")->text(), hoursLabel);
        // fillCaseA types through the active window, so the main window must be active again after
        // the lamps window took the focus.
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        fillCaseA();
        setRadioGroupItemIndex(control<QGroupBox>("RG1"), lampType);
        clickButton("SBWylicz");
        QVERIFY(boxTexts().isEmpty());
        QCOMPARE(control<QLineEdit>("EOsw")->text(), watts);
        QCOMPARE(control<QLineEdit>("EKoszt")->text(), monthly);
        // The lamps window follows the result: its line of the old rule is
        // the main window's figure, and its yearly cost.
        QVERIFY2(lampsOldRuleText().contains(u": "_s + watts + u" W"_s), qPrintable(lampsOldRuleText()));
        QVERIFY2(lampsOldRuleText().contains(u"– "_s + monthly + u" zł miesięcznie, "_s + yearly + u" zł rocznie"_s),
                 qPrintable(lampsOldRuleText()));
        QVERIFY(!lampsWindowText("EWaty").isEmpty());

        // Set after it, they take the result on show with them.
        start();
        fillCaseA();
        setRadioGroupItemIndex(control<QGroupBox>("RG1"), lampType);
        clickButton("SBWylicz");
        // Setting the lamps-window fields after the result recomputes the figures already shown,
        // to the same values as when they were set first.
        setUp();
        QCOMPARE(control<QLineEdit>("EOsw")->text(), watts);
        QCOMPARE(control<QLineEdit>("EKoszt")->text(), monthly);
        QCOMPARE(control<QLabel>("Label31")->text(), priceLabel);
        QVERIFY2(lampsOldRuleText().contains(yearly + u" zł rocznie"_s), qPrintable(lampsOldRuleText()));
        QVERIFY(boxTexts().isEmpty());
    }

    void lampsWindowIsReachedFromTheMainWindowAndLeftBack()
    {
        QToolButton *button = control<QToolButton>("SBLampy");
        // The ampersand makes Alt+L the shortcut, which is used below instead of a click.
        QCOMPARE(button->text(), QStringLiteral("&Lampy i koszty"));
        QCOMPARE(button->geometry(), QRect(24, 205, 273, 33));
        QCOMPARE(button->parentWidget()->objectName(), QStringLiteral("Panel2"));
        QVERIFY(!windowtest::window<LampsWindow>("Form6"));
        // Alt+L through the main window opens the lamps window and makes it the active one.
        QTest::keyClick(m_form->windowHandle(), Qt::Key_L, Qt::AltModifier);
        QTRY_VERIFY(windowtest::window<LampsWindow>("Form6") && windowtest::window<LampsWindow>("Form6")->isVisible());
        QTRY_VERIFY(QApplication::activeWindow() == windowtest::window<LampsWindow>("Form6"));
        // Before any calculation, the lamps window's watts field is empty.
        QCOMPARE(lampsWindowText("EWaty"), QString());

        QTest::keyClick(windowtest::window<LampsWindow>("Form6")->windowHandle(), Qt::Key_P, Qt::AltModifier); // "&Powrót do programu"
        // Alt+P on the lamps window hides it and gives the activity back to the main window.
        QTRY_VERIFY(!windowtest::window<LampsWindow>("Form6")->isVisible());
        QTRY_VERIFY(QApplication::activeWindow() == m_form.get());

        // "Wyczyść dane" takes the result away from both windows.
        fillCaseA();
        clickButton("SBWylicz");
        // A calculation made with the lamps window hidden still fills its old-rule line and its
        // watts field.
        QVERIFY(lampsOldRuleText().startsWith(QStringLiteral("Dawna reguła (jak w oknie głównym): 58 W")));
        QVERIFY(!lampsWindowText("EWaty").isEmpty());
        clickButton("SBWyczysc");
        // SBWyczysc empties both lamps-window results without showing a box.
        QCOMPARE(lampsWindowText("EWaty"), QString());
        QCOMPARE(lampsOldRuleText(), QString());
        QVERIFY(boxTexts().isEmpty());
    }

    void settingsOutliveTheRun()
    {
        openLampsWindow();
        setInLampsWindow("ECenaKWh", QStringLiteral("1,15"));
        setInLampsWindow("EGodziny", QStringLiteral("10"));
        setInLampsWindow("EWydajLED", QStringLiteral("150"));

        // The form set is destroyed and remade on the same settings file. start is not called, so
        // the folder and the file stay.
        m_form.reset();
        m_form = createFormSet(std::make_unique<LightingSettingsStore>(settingsFile()));
        // The main window knows them before the lamps window is made.
        QVERIFY(!windowtest::window<LampsWindow>("Form6"));
        // Read from the settings file when the main window is made: the LED tooltip carries 150
        // lm/W, and the labels show the saved price and hours.
        QVERIFY(control<QRadioButton>("RG1Item3")->toolTip().contains(QStringLiteral(" 150 lm/W")));
        QCOMPARE(control<QLabel>("Label31")->text(), QStringLiteral("( 1,15 zł/KWh)"));
        QCOMPARE(control<QLabel>("Label27")->text(),
                 QStringLiteral("Przybliżony koszt miesięczny oświetlania przez 10 godzin"));
        // Calling the button's handler makes the lamps window, which shows the saved efficacy.
        m_form->sbLampyClick();
        QCOMPARE(lampsWindowText("EWydajLED"), QStringLiteral("150"));
        QVERIFY(boxTexts().isEmpty());
    }

    // Closing the program while a price typed into the lamps window waits
    // for its field to be left keeps the price, as leaving would, and the
    // next start shows it; a wrong one goes without a word.
    void typedPriceOutlivesClosingTheProgram_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("label");
        QTest::newRow("price") << QStringLiteral("0,55") << QStringLiteral("( 0,55 zł/KWh)");
        // "0,5,5" is no number, so the default price 0,35 comes back, and closing shows no box
        // about it.
        QTest::newRow("wrong price") << QStringLiteral("0,5,5") << QStringLiteral("( 0,35 zł/KWh)");
    }
    void typedPriceOutlivesClosingTheProgram()
    {
        QFETCH(QString, typed);
        QFETCH(QString, label);
        openLampsWindow();
        auto *price = windowtest::control<QLineEdit>(windowtest::window<LampsWindow>("Form6"), "ECenaKWh");
        price->setFocus();
        price->selectAll();
        // The typed price is never followed by Tab, so the field is still being edited when the
        // program closes.
        QTest::keyClicks(price, typed);

        // close runs the window's own closing before reset destroys it; the price is kept during
        // that closing.
        m_form->close();
        m_form.reset();
        QVERIFY(boxTexts().isEmpty());

        m_form = createFormSet(std::make_unique<LightingSettingsStore>(settingsFile()));
        QCOMPARE(control<QLabel>("Label31")->text(), label);
    }

    // The longest price and the longest hours text stay clear of the text
    // and the field beside them.
    void longestLabelsKeepTheirRoom()
    {
        openLampsWindow();
        // 99,9999 is the longest price text and 24 gives the longest hours text, since "24
        // godziny" is longer than "24 godzin" would be.
        setInLampsWindow("ECenaKWh", QStringLiteral("99,9999"));
        setInLampsWindow("EGodziny", QStringLiteral("24"));
        const QLabel *price = control<QLabel>("Label31");
        const QLabel *hours = control<QLabel>("Label27");
        QCOMPARE(price->text(), QStringLiteral("( 99,9999 zł/KWh)"));
        QVERIFY(price->width() >= price->sizeHint().width());
        QVERIFY(hours->width() >= hours->sizeHint().width());
        // The price label ends before Label29 begins, and the hours label lies within its panel's
        // contents.
        QVERIFY(price->geometry().right() < control<QLabel>("Label29")->x());
        QVERIFY(price->parentWidget()->contentsRect().contains(hours->geometry()));
    }

    // ---- the other windows, the web page, the end --------------------------

    void buttonsOpenTheAddAndDeleteWindows()
    {
        // Both windows open by mouse and can be open together, while the main window stays
        // enabled.
        clickButton("SBDopiszRosl");
        QTRY_VERIFY(windowtest::window<AddPlantWindow>("Form2") && windowtest::window<AddPlantWindow>("Form2")->isVisible());
        clickButton("SBOpcje");
        QTRY_VERIFY(windowtest::window<DeletePlantWindow>("Form3") && windowtest::window<DeletePlantWindow>("Form3")->isVisible());
        QVERIFY(m_form->isEnabled());
    }

    void webPageOpensOnDoubleClickOnly()
    {
        UrlRecorder recorder;
        // The recorder takes every http and https URL, so no browser is started.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
        QLabel *link = control<QLabel>("LabWWW");
        QTest::mouseClick(link, Qt::LeftButton);
        QVERIFY(recorder.opened.isEmpty());
        QTest::mouseDClick(link, Qt::LeftButton);
        // The handlers are removed before the compare, because a failing QCOMPARE returns at once
        // and would leave them installed for later tests.
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        // One single click opens nothing; one double click opens the address shown, exactly once.
        QCOMPARE(recorder.opened, QList<QUrl>{QUrl(QStringLiteral(FITOLUM_WEB_ADDRESS))});
    }

    void closingTheMainWindowEndsTheProgram_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("close box") << false;
        QTest::newRow("Wyjście") << true;
    }

    void closingTheMainWindowEndsTheProgram()
    {
        QFETCH(bool, byButton);
        // Ends the loop with a failure only if the close left it running; a
        // close that ends the program returns long before.
        QTimer stillRunning;
        stillRunning.setSingleShot(true);
        // Exit code 1 can come only from this timer, which fires when the close has left the loop
        // running.
        connect(&stillRunning, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
        // The add window stays open: only the main window's closing can end the loop.
        QTimer::singleShot(0, m_form.get(), [&] {
            // The add window is shown first. Closing the last window is therefore not what ends
            // the loop.
            windowtest::window<AddPlantWindow>("Form2")->show();
            if (byButton)
                clickButton("SBKoniec");
            else
                m_form->close();
            // Started after the close. If the close already asked the loop to end, the loop
            // returns as soon as this call finishes, and the timer never fires.
            stillRunning.start(5000);
        });
        // Not left to the loop's own end after the last visible window.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        // exec returns the code passed to exit: 0 from the program, 1 from the timer.
        const int exitCode = QCoreApplication::exec();
        // Restored for the tests that run after this one.
        QGuiApplication::setQuitOnLastWindowClosed(true);
        QCOMPARE(exitCode, 0);
        QVERIFY(!m_form->isVisible());
    }

    // A hand-grown plant file of many lines still loads and picks.
    void largePlantFile()
    {
        QStringList lines;
        for (int i = 0; i < 100000; ++i)
            lines.append(plantLine(QStringLiteral("Roślina nr %1").arg(99999 - i, 6, 10, QLatin1Char('0')), 200 + i % 3000));
        lines.append(plantLine(QStringLiteral("Zwartka"), 450));
        start(lines);
        QComboBox *box = combo("CBOswRos");
        QCOMPARE(box->count(), 100001);
        // Sorted, the first item is number 000000, which is the line with i = 99999.
        QCOMPARE(box->itemText(0), lines.at(99999));
        // Z reaches Zwartka, the last item, and picks it into slot 0 with 450 lux.
        press(box, Qt::Key_Z);
        QCOMPARE(m_form->pickBoxText(), lines.last());
        QCOMPARE(m_form->plantSelection().selectedLux[0], 450);
        press(box, Qt::Key_Home);
        // Home goes to item 0, i = 99999, and picks it into slot 1 with 200 + 999 = 1199 lux.
        QCOMPARE(m_form->plantSelection().selectedLux[1], 200 + 99999 % 3000);
        QVERIFY(boxTexts().isEmpty());
    }
};

// Creates the QApplication the windows need, and runs each private slot with init before it and
// cleanup after it.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
