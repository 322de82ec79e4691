// The form set as the start-up makes it: five windows, hidden, owned by the
// main window, and the lamps window when first asked for; the plant list file
// written first; labels naming their
// controls for screen readers; a start in a folder where nothing can be
// written, or where the list's name leads to no file; the returns from the add and delete windows in their order;
// and the three forms' fonts, in pixels as the build makes them.

#include "add_plant_window.h"
#include "delete_plant_window.h"
#include "form_set.h"
#include "main_window.h"
#include "shell.h"
#include "window_parts.h"
#include "window_test_support.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Makes the working folder one in which no file can be created, also for root:
// root keeps its rights but acts as "nobody" while `work` runs.
void withoutWriteRights(const QString &folder, const std::function<void()> &work)
{
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0555) == 0);
    const bool root = ::geteuid() == 0;
    if (root)
        QVERIFY(::seteuid(65534) == 0);
    work();
    if (root)
        QVERIFY(::seteuid(0) == 0);
    ::chmod(QFile::encodeName(folder).constData(), 0755);
}

} // namespace

class TestFormSet : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installFontSubstitutions(); }

    void formSetIsCreatedHiddenAndOwnedByTheMainWindow()
    {
        QTemporaryDir dir;
        QVERIFY(QDir::setCurrent(dir.path()));
        ScopedBoxRecorder boxes;
        std::unique_ptr<MainWindow> main = createFormSet();
        QCOMPARE(boxes.calls.size(), 0);
        QCOMPARE(windowtest::window<MainWindow>("Form1"), main.get());
        QWidget *forms[] = {windowtest::window<QWidget>("Form2"), windowtest::window<QWidget>("Form3"),
                            windowtest::window<QWidget>("Form4"), windowtest::window<QWidget>("Form5")};
        const char *names[] = {"Form2", "Form3", "Form4", "Form5"};
        for (int i = 0; i < 4; ++i) {
            QVERIFY(forms[i]);
            QCOMPARE(forms[i]->objectName(), QLatin1String(names[i]));
            QCOMPARE(forms[i]->parentWidget(), static_cast<QWidget *>(main.get()));
            QVERIFY(forms[i]->isWindow());
            QVERIFY(!forms[i]->isVisible());
        }
        QCOMPARE(forms[2]->windowTitle(), QStringLiteral("Form4"));
        QCOMPARE(forms[3]->windowTitle(), QStringLiteral("Fitolum - wersja 1.4"));
        QVERIFY(!main->isVisible());
        QVERIFY(QFile::exists(QStringLiteral("LISTRO.TXT")));
        QCOMPARE(QFileInfo(QStringLiteral("LISTRO.TXT")).size(), 7473);

        // The lamps window is made when first asked for, once.
        QVERIFY(!windowtest::window<QWidget>("Form6"));
        main->sbLampyClick();
        QWidget *lamps = windowtest::window<QWidget>("Form6");
        QVERIFY(lamps);
        QCOMPARE(lamps->objectName(), QStringLiteral("Form6"));
        QCOMPARE(lamps->parentWidget(), static_cast<QWidget *>(main.get()));
        QVERIFY(lamps->isWindow());
        QVERIFY(lamps->isVisible());
        main->sbLampyClick();
        QCOMPARE(windowtest::window<QWidget>("Form6"), lamps);
        QCOMPARE(boxes.calls.size(), 0);

        main.reset();
        QVERIFY(!windowtest::window<AddPlantWindow>("Form2"));
        QVERIFY(!windowtest::window<QWidget>("Form6"));
        QVERIFY(QDir::setCurrent(QDir::tempPath()));
    }

    // The three forms made at start come from the build with their fonts in
    // whole pixels, hinted vertically only, as the windows show them: the add
    // and delete windows before they are first shown, too. A size converted
    // wrongly by the build would be kept, the run-time conversion passing
    // over a font already in pixels.
    void startUpFormsComeWithTheFontsTheyKeep_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("pixels");
        // Points in the form: 8, 10, 14 and 20; at 96 dots an inch.
        QTest::newRow("main window") << u"Form1"_s << u"Form1"_s << 11;
        QTest::newRow("main title") << u"Form1"_s << u"Label1"_s << 27;
        QTest::newRow("main address") << u"Form1"_s << u"LabWWW"_s << 13;
        QTest::newRow("main bold item") << u"Form1"_s << u"RG1Item0"_s << 11;
        QTest::newRow("add window") << u"Form2"_s << u"Form2"_s << 11;
        QTest::newRow("add title") << u"Form2"_s << u"Label3"_s << 19;
        QTest::newRow("add name") << u"Form2"_s << u"CBNazwa"_s << 13;
        QTest::newRow("delete title") << u"Form3"_s << u"Label3"_s << 19;
        QTest::newRow("delete field") << u"Form3"_s << u"EKasow"_s << 13;
    }

    void startUpFormsComeWithTheFontsTheyKeep()
    {
        QFETCH(QString, form);
        QFETCH(QString, control);
        QFETCH(int, pixels);
        QTemporaryDir dir;
        QVERIFY(QDir::setCurrent(dir.path()));
        std::unique_ptr<MainWindow> main = createFormSet();
        QWidget *window = windowtest::window<QWidget>(form.toLatin1().constData());
        QVERIFY(window && !window->isVisible());
        QWidget *widget = window->objectName() == control ? window : window->findChild<QWidget *>(control);
        QVERIFY(widget);
        QCOMPARE(widget->font().pixelSize(), pixels);
        QCOMPARE(widget->font().hintingPreference(), QFont::PreferVerticalHinting);
        // Every other font of the form too: the run-time conversion finds
        // nothing left to do.
        const QList<QWidget *> widgets = window->findChildren<QWidget *>();
        QList<QFont> built;
        for (const QWidget *child : widgets)
            built.append(child->font());
        fixFontsToLayout(window);
        for (qsizetype i = 0; i < widgets.size(); ++i)
            QVERIFY2(widgets.at(i)->font() == built.at(i), qPrintable(widgets.at(i)->objectName()));
    }

    void inputControlsAreNamedAfterTheirLabels_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("length") << "Form1" << "CBOswDlug" << "Długość";
        QTest::newRow("clarity") << "Form1" << "CBOswPrzejrz" << "Przejrzystość wody";
        QTest::newRow("lamp height") << "Form1" << "CBSwiatla" << "Wysokość światła nad akwarium";
        QTest::newRow("pick box") << "Form1" << "CBOswRos" << "Rośliny w akwarium";
        QTest::newRow("chosen plants") << "Form1" << "ListOsw" << "Wybrane rośliny";
        QTest::newRow("watts") << "Form1" << "EOsw" << "Ilość watów (dla światła białego)";
        QTest::newRow("plant name") << "Form2" << "CBNazwa" << "Nazwa rośliny";
        QTest::newRow("light class") << "Form2" << "CBWymag" << "Wymagania świetlne rosliny";
        QTest::newRow("plant list") << "Form3" << "ListaRoslin" << "Baza roślin";
        QTest::newRow("line to delete") << "Form3" << "EKasow" << "Roślina do skasowania";
    }
    void inputControlsAreNamedAfterTheirLabels()
    {
        QFETCH(QString, form);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QTemporaryDir dir;
        QVERIFY(QDir::setCurrent(dir.path()));
        ScopedBoxRecorder boxes;
        std::unique_ptr<MainWindow> main = createFormSet();
        QWidget *window = form == u"Form1" ? static_cast<QWidget *>(main.get())
                                           : main->findChild<QWidget *>(form, Qt::FindDirectChildrenOnly);
        QVERIFY(window);
        auto *widget = window->findChild<QWidget *>(control);
        QVERIFY(widget);
        QCOMPARE(widget->accessibleName(), name);
        main.reset();
        QVERIFY(QDir::setCurrent(QDir::tempPath()));
    }

    void startUpInAFolderWithoutWriteRights()
    {
        QTemporaryDir dir;
        QVERIFY(QDir::setCurrent(dir.path()));
        ScopedBoxRecorder boxes;
        std::unique_ptr<MainWindow> main;
        withoutWriteRights(dir.path(), [&] { main = createFormSet(); });
        QVERIFY(main);
        QCOMPARE(boxes.calls.size(), 1);
        QCOMPARE(boxes.calls[0].kind, BoxKind::Failure);
        QCOMPARE(withFullStop(boxes.calls[0].text), QStringLiteral("File access denied."));
        QVERIFY(!QFile::exists(QStringLiteral("LISTRO.TXT")));
        QVERIFY(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
        QVERIFY(windowtest::window<QWidget>("Form5"));
        QVERIFY(QDir::setCurrent(QDir::tempPath()));
    }

    // Something of the list's name that no list can be read from or made in
    // place of: the start says why, once, and the main window comes up with
    // an empty pick box; nothing is put in its place.
    void startUpWithAListThatIsNoFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("folder") << u"folder"_s << u"File access denied."_s;
        QTest::newRow("named pipe") << u"pipe"_s << u"LISTRO.TXT nie jest zwykłym plikiem."_s;
        QTest::newRow("link leading nowhere") << u"dangling"_s << u"File not found."_s;
        QTest::newRow("link to itself") << u"loop"_s << u"Invalid filename."_s;
    }
    void startUpWithAListThatIsNoFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QTemporaryDir dir;
        QVERIFY(QDir::setCurrent(dir.path()));
        if (kind == u"folder"_s)
            QVERIFY(QDir().mkdir(PlantListFileName));
        else if (kind == u"pipe"_s)
            QCOMPARE(::mkfifo("LISTRO.TXT", 0644), 0);
        else
            QCOMPARE(::symlink(kind == u"loop"_s ? "LISTRO.TXT" : "gone/LISTRO.TXT", "LISTRO.TXT"), 0);

        ScopedBoxRecorder boxes;
        std::unique_ptr<MainWindow> main = createFormSet();
        QVERIFY(main);
        QCOMPARE(boxes.calls.size(), 1);
        QCOMPARE(boxes.calls[0].kind, BoxKind::Failure);
        QCOMPARE(withFullStop(boxes.calls[0].text), text);
        auto *pickBox = main->findChild<QComboBox *>(u"CBOswRos"_s);
        QVERIFY(pickBox);
        QCOMPARE(pickBox->count(), 0);
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{PlantListFileName});
        main.reset();
        QVERIFY(QDir::setCurrent(QDir::tempPath()));
    }

    // A return whose reload of the pick box fails ends where it failed: the
    // add window reloads before it goes and so stays open; the delete window
    // goes first. A list that is no regular file makes the reload fail.
    void returnThatCannotReloadTheList_data()
    {
        QTest::addColumn<bool>("fromAddWindow");
        QTest::addColumn<bool>("stillShown");
        QTest::newRow("add window") << true << true;
        QTest::newRow("delete window") << false << false;
    }
    void returnThatCannotReloadTheList()
    {
        QFETCH(bool, fromAddWindow);
        QFETCH(bool, stillShown);
        windowtest::ProgramRun run;
        QWidget *window = fromAddWindow ? windowtest::window<QWidget>("Form2") : windowtest::window<QWidget>("Form3");
        if (fromAddWindow)
            windowtest::window<AddPlantWindow>("Form2")->showForAdding();
        else
            windowtest::window<DeletePlantWindow>("Form3")->showForDeleting();
        QVERIFY(QFile::remove(PlantListFileName));
        QCOMPARE(::mkfifo(QFile::encodeName(PlantListFileName).constData(), 0644), 0);

        windowtest::click(window, "SBPowrot");

        QCOMPARE(run.boxes.calls.size(), 1);
        QCOMPARE(run.boxes.calls.first().kind, BoxKind::Failure);
        QCOMPARE(window->isVisible(), stillShown);
    }
};

QTEST_MAIN(TestFormSet)
#include "test_form_set.moc"
