// The keeper's report, read as a reader reads it: tanks built through the
// windows' own controls, their PDF turned back into text by poppler's
// pdftotext and compared with what the windows show, one A4 page whatever
// the tank; files that must not be written refused with a box and nothing
// left behind; the summary on the clipboard from anywhere in the windows,
// the size fields included; the help and about windows.

#include "help_window.h"
#include "keeper_actions.h"
#include "lamp_chart.h"
#include "lamps_window.h"
#include "report_page.h"
#include "version.h"
#include "window_fonts.h"
#include "window_parts.h"
#include "window_test_support.h"

#include <QAccessible>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTextBrowser>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A lamp of the keeper's, as typed into "Lampy i koszty".
struct TypedLamp {
    LampType lampType = LedLamps;
    QString amount;
    bool lumens = false;
};

} // namespace

Q_DECLARE_METATYPE(TypedLamp)
Q_DECLARE_METATYPE(QList<TypedLamp>)

namespace {

// The output of a poppler tool for the file; the test fails when the tool
// is missing (scripts/deps installs poppler-utils).
QString popplerOutput(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("%s failed: %s %s", qPrintable(tool), qPrintable(process.errorString()),
                 process.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Runs of blanks and line breaks as one blank: a page breaks its lines where
// the window's field does not.
QString flattened(const QString &text)
{
    return text.simplified();
}

QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Root keeps its rights but acts as "nobody" while `work` runs, so that a
// folder without write rights is one for the test too.
void asNobody(const std::function<void()> &work)
{
    const bool root = ::geteuid() == 0;
    if (root)
        QVERIFY(::seteuid(65534) == 0);
    work();
    if (root)
        QVERIFY(::seteuid(0) == 0);
}

} // namespace

class TestReport : public QObject {
    Q_OBJECT

    std::unique_ptr<windowtest::ProgramRun> m_run;
    std::unique_ptr<QTemporaryDir> m_out;

    MainWindow *main() const { return m_run->mainWindow(); }
    template <typename T>
    T *control(const char *name) const
    {
        return windowtest::control<T>(main(), name);
    }
    QComboBox *combo(const char *name) const { return control<QComboBox>(name); }
    LampsWindow *lampsWindow() const { return windowtest::window<LampsWindow>("Form6"); }
    template <typename T>
    T *lampsControl(const char *name) const
    {
        return windowtest::control<T>(lampsWindow(), name);
    }

    void chooseFromList(QComboBox *box, int index) { windowtest::chooseFromList(box, index); }

    void showMain()
    {
        main()->show();
        main()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main()));
    }

    void openLampsWindow()
    {
        windowtest::click(main(), "SBLampy");
        QTRY_VERIFY(lampsWindow() && lampsWindow()->isVisible());
        lampsWindow()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(lampsWindow()));
    }

    void setInLampsWindow(const char *field, const QString &text)
    {
        auto *edit = lampsControl<QLineEdit>(field);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }

    void addLamp(const TypedLamp &lamp)
    {
        auto *type = lampsControl<QComboBox>("CBTypLampy");
        type->setCurrentIndex(type->findData(lampTypeIndex(lamp.lampType)));
        auto *unit = lampsControl<QComboBox>("CBJednostka");
        if (unit->isEnabled())
            unit->setCurrentIndex(lamp.lumens ? 1 : 0);
        auto *field = lampsControl<QLineEdit>("EMocLampy");
        field->setFocus();
        field->clear();
        QTest::keyClicks(field, lamp.amount);
        QTest::mouseClick(lampsControl<QToolButton>("SBDodajLampe"), Qt::LeftButton);
    }

    // A tank as the keeper enters it: sizes, clear water, the lamp type, the
    // plants at these places of the pick box and the option in the main
    // window; the price, hours and lamps in "Lampy i koszty"; then "Wylicz".
    void buildTank(LampType lampType, const QList<int> &plants, int option, const QList<TypedLamp> &lamps,
                   const QString &price = {}, const QString &hours = {})
    {
        showMain();
        windowtest::typeText(combo("CBOswDlug"), u"100"_s);
        windowtest::typeText(combo("CBOswSzer"), u"40"_s);
        windowtest::typeText(combo("CBOswWys"), u"50"_s);
        windowtest::typeText(combo("CBSwiatla"), u"15"_s);
        chooseFromList(combo("CBOswPrzejrz"), 0);
        for (const int plant : plants)
            chooseFromList(combo("CBOswRos"), plant);
        setRadioGroupItemIndex(control<QGroupBox>("RG1"), lampTypeIndex(lampType));
        setRadioGroupItemIndex(control<QGroupBox>("RGOpcje"), option);

        openLampsWindow();
        if (!price.isEmpty())
            setInLampsWindow("ECenaKWh", price);
        if (!hours.isEmpty())
            setInLampsWindow("EGodziny", hours);
        for (const TypedLamp &lamp : lamps)
            addLamp(lamp);
        windowtest::click(main(), "SBWylicz");
        QVERIFY2(m_run->boxes.calls.isEmpty(), qPrintable(m_run->boxes.texts().join(u'\n')));
        QVERIFY(main()->shownCalculation());
    }

    // Every text the two windows show of the result, as they show it.
    QStringList shownTexts() const
    {
        QStringList texts;
        for (const char *name : {"EOsw", "ERos", "EKoszt"})
            texts.append(control<QLineEdit>(name)->text());
        // The floor model's watts and lumens as the report writes them, each
        // with its unit: "16 (średnia: 14)" is "16 W (średnia: 14 W)".
        for (const auto &[name, unit] : {std::pair{"EWaty", u" W"_s}, std::pair{"ELumeny", u" lm"_s}}) {
            const QString shown = lampsControl<QLineEdit>(name)->text();
            texts.append(shown.section(u' ', 0, 0) + unit + u" (średnia: "_s + shown.section(u": "_s, 1).chopped(1)
                         + unit + u')');
        }
        for (const char *name : {"ERodzaj", "EKosztMies", "EKosztRok", "ELmLitr", "EPAR",
                                 "EPokrycie", "EKosztLamp", "EParDna", "EPokrycieDna", "ESciemniaczRada", "EDLI",
                                 "ECenaKWh", "EGodziny", "EWydajLED"})
            texts.append(lampsControl<QLineEdit>(name)->text());
        for (const char *name : {"LabWerdykt", "LabWerdyktDna", "LabCO2Uwaga"})
            texts.append(lampsControl<QLabel>(name)->text());
        const auto *lamps = lampsControl<QListWidget>("ListLampy");
        for (int i = 0; i < lamps->count(); ++i)
            texts.append(lamps->item(i)->text());
        for (int i = 0; i < control<QListWidget>("ListOsw")->count(); ++i) {
            // A chosen plant by its name, as far as the page has room for it.
            texts.append(control<QListWidget>("ListOsw")->item(i)->text().simplified().section(u' ', 0, 1));
        }
        texts.removeAll(QString());
        return texts;
    }

    QString pdfPath(const QString &name = u"raport.pdf"_s) const { return m_out->filePath(name); }

    // The page's text, its page count and size, and the fonts it embeds.
    void checkOnePageA4(const QString &path)
    {
        const QString info = popplerOutput(u"pdfinfo"_s, {path});
        QVERIFY2(!info.isEmpty(), "pdfinfo gave nothing: is poppler-utils installed (scripts/deps)?");
        QVERIFY2(info.contains(QRegularExpression(u"^Pages: +1$"_s, QRegularExpression::MultilineOption)),
                 qPrintable(info));
        // A4, 595.28 x 841.89 points, which Qt's PDF writer rounds to whole points.
        QVERIFY2(info.contains(QRegularExpression(u"^Page size: +595(\\.28)? x 84(2|1\\.89) pts \\(A4\\)$"_s,
                                                  QRegularExpression::MultilineOption)),
                 qPrintable(info));
        // The carried faces, embedded, and no other.
        const QStringList fonts = popplerOutput(u"pdffonts"_s, {path}).split(u'\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY(!fonts.isEmpty());
        for (const QString &font : fonts) {
            QVERIFY2(font.contains(QRegularExpression(u"^([A-Z]{6}\\+)?Liberation(Sans|Serif)"_s)), qPrintable(font));
            // Embedded, with the table that turns its glyphs back into text.
            QVERIFY2(font.contains(QRegularExpression(u" yes +(yes|no) +yes +\\d"_s)), qPrintable(font));
        }
    }

    QString pdfText(const QString &path) const { return popplerOutput(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s}); }

private slots:
    void initTestCase()
    {
        registerWindowFonts();
        installFontSubstitutions();
    }
    void init()
    {
        m_run = std::make_unique<windowtest::ProgramRun>();
        m_out = std::make_unique<QTemporaryDir>();
        QVERIFY(m_out->isValid());
    }
    void cleanup()
    {
        m_run.reset();
        m_out.reset();
    }

    void pdfHoldsEveryFigureTheWindowsShow_data()
    {
        QTest::addColumn<LampType>("lampType");
        QTest::addColumn<QList<int>>("plants");
        QTest::addColumn<int>("option");
        QTest::addColumn<QList<TypedLamp>>("lamps");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("tankName");

        QTest::newRow("tubes, one plant, no lamps of one's own")
            << FluorescentTubes << QList<int>{19} << 0 << QList<TypedLamp>{} << QString() << QString()
            << QString();
        QTest::newRow("LED, averaged, two lamps and the floor map")
            << LedLamps << QList<int>{3, 40, 90} << 2
            << QList<TypedLamp>{{LedLamps, u"20"_s, false}, {LedLamps, u"1500"_s, true}} << u"1,15"_s << u"8"_s
            << u"Salon – krewetki"_s;
        QTest::newRow("HQI, least demanding, a lamp of each kind")
            << HqiLamps << QList<int>{5, 60} << 1
            << QList<TypedLamp>{{CompactLamps, u"24"_s, false},
                                {FluorescentTubes, u"39"_s, false},
                                {HqiLamps, u"70"_s, false},
                                {LedLamps, u"30"_s, false}}
            << QString() << u"10"_s << u"Łazienka"_s;
    }
    void pdfHoldsEveryFigureTheWindowsShow()
    {
        QFETCH(LampType, lampType);
        QFETCH(QList<int>, plants);
        QFETCH(int, option);
        QFETCH(QList<TypedLamp>, lamps);
        QFETCH(QString, price);
        QFETCH(QString, hours);
        QFETCH(QString, tankName);
        buildTank(lampType, plants, option, lamps, price, hours);

        const std::optional<TankReport> report = reportOf(*main(), tankName);
        QVERIFY(report);
        QCOMPARE(writeReportPdf(pdfPath(), *report), QString());
        checkOnePageA4(pdfPath());
        const QString text = flattened(pdfText(pdfPath()));
        QVERIFY(text.contains(u"Raport oświetlenia akwarium"_s));
        QVERIFY(text.contains(report->dateText));
        if (!tankName.isEmpty())
            QVERIFY(text.contains(tankName));
        for (const QString &shown : shownTexts())
            QVERIFY2(text.contains(flattened(shown)), qPrintable(u"missing: "_s + shown + u"\n\n"_s + text));
        // The chart's bars with their figures.
        for (const LampTypeFigures &bar : lampsControl<LampChart>("PanelWykres")->bars()) {
            for (const QString &figure : {wattsTextOf(bar.watts, u','), costTextOf(bar.monthlyCost, u',')})
                QVERIFY2(text.split(u' ').contains(figure), qPrintable(figure));
        }
        QVERIFY(m_run->boxes.calls.isEmpty());
    }

    void manyPlantsAndLampsStayOnOnePage()
    {
        QList<int> plants;
        for (int i = 0; i < 30; ++i)
            plants.append(i * 4);
        QList<TypedLamp> lamps;
        for (int i = 0; i < 50; ++i)
            lamps.append({LampTypesInOrder.at(std::size_t(i % 4)), QString::number(10 + i), false});
        buildTank(LedLamps, plants, 0, lamps);
        QCOMPARE(control<QListWidget>("ListOsw")->count(), 30);
        QCOMPARE(lampsControl<QListWidget>("ListLampy")->count(), 50);

        QCOMPARE(writeReportPdf(pdfPath(), *reportOf(*main(), u"Duże akwarium"_s)), QString());
        checkOnePageA4(pdfPath());
        const QString text = flattened(pdfText(pdfPath()));
        for (const char *name : {"EOsw", "EKoszt"})
            QVERIFY(text.contains(control<QLineEdit>(name)->text()));
        for (const char *name : {"EKosztRok", "EPAR", "EParDna", "EDLI"})
            QVERIFY2(text.contains(flattened(lampsControl<QLineEdit>(name)->text())), name);

        // Printed the same way: one A4 page on a printer too.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath(u"druk.pdf"_s));
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10)));
        QVERIFY(paintReport(printer, *reportOf(*main(), {})));
        checkOnePageA4(pdfPath(u"druk.pdf"_s));
        QVERIFY(flattened(pdfText(pdfPath(u"druk.pdf"_s))).contains(control<QLineEdit>("EOsw")->text()));
    }

    // What is no regular file is never written, and a file that cannot be
    // written leaves nothing behind: an error box says why.
    void refusedFilesLeaveNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << u"fifo"_s;
        QTest::newRow("folder") << u"folder"_s;
        QTest::newRow("folder without write rights") << u"locked"_s;
        QTest::newRow("folder that is not there") << u"missing"_s;
    }
    void refusedFilesLeaveNothing()
    {
        QFETCH(QString, kind);
        buildTank(FluorescentTubes, {19}, 0, {});
        const QString folder = m_out->filePath(u"raporty"_s);
        QVERIFY(QDir().mkpath(folder));
        QString path = folder + u"/raport.pdf"_s;
        if (kind == u"fifo")
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        else if (kind == u"folder")
            QVERIFY(QDir().mkpath(path));
        else if (kind == u"missing")
            path = folder + u"/brak/raport.pdf"_s;
        const QStringList before = folderEntries(folder);

        bool saved = true;
        if (kind == u"locked") {
            QVERIFY(::chmod(QFile::encodeName(m_out->path()).constData(), 0755) == 0);
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0555) == 0);
            asNobody([&] { saved = saveReportPdfTo(path, *main(), {}); });
            ::chmod(QFile::encodeName(folder).constData(), 0755);
        } else {
            saved = saveReportPdfTo(path, *main(), {});
        }
        QVERIFY(!saved);
        QCOMPARE(m_run->boxes.calls.size(), 1);
        QCOMPARE(m_run->boxes.calls.at(0).kind, BoxKind::Failure);
        QVERIFY2(m_run->boxes.calls.at(0).text.contains(path), qPrintable(m_run->boxes.calls.at(0).text));
        QCOMPARE(folderEntries(folder), before);
        if (kind == u"fifo") {
            QFileInfo pipe(path);
            QVERIFY(!pipe.isFile() && pipe.exists());
        }
    }

    // A report written over an older one replaces it whole; a link to it
    // stays a link.
    void aReportReplacesAnOlderOne()
    {
        buildTank(FluorescentTubes, {19}, 0, {});
        const QString real = pdfPath(u"stary.pdf"_s);
        windowtest::writeBytes(real, "not a report");
        QVERIFY(QFile::link(real, pdfPath()));
        QVERIFY(saveReportPdfTo(pdfPath(), *main(), {}));
        QVERIFY(QFileInfo(pdfPath()).isSymLink());
        QVERIFY(windowtest::readBytes(real).startsWith("%PDF-"));
        QCOMPARE(folderEntries(m_out->path()), (QStringList{u"raport.pdf"_s, u"stary.pdf"_s}));
        QVERIFY(m_run->boxes.calls.isEmpty());
    }

    void nothingToReportBeforeACalculation()
    {
        showMain();
        QGuiApplication::clipboard()->setText(u"wcześniejszy tekst"_s);
        QVERIFY(!reportOf(*main(), {}));
        QVERIFY(!saveReportPdfTo(pdfPath(), *main(), {}));
        QTest::keyClick(main()->windowHandle(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"wcześniejszy tekst"_s);
        QCOMPARE(folderEntries(m_out->path()), QStringList());
        QCOMPARE(m_run->boxes.calls.size(), 2);
        for (const BoxCall &box : m_run->boxes.calls) {
            QCOMPARE(box.kind, BoxKind::Notice);
            QVERIFY(box.text.contains(u"„Wylicz”"_s));
        }
    }

    // Ctrl+Shift+C copies the summary wherever the keys are, a size field
    // included; there the digit filter goes on as ever: Ctrl+C is a key it
    // refuses, as it always has, and copies nothing.
    void copyKeyPutsTheSummaryOnTheClipboard()
    {
        buildTank(LedLamps, {3, 40}, 0, {{LedLamps, u"20"_s, false}});
        const QString summary = tankReportText(*reportOf(*main(), {}));
        QVERIFY(summary.contains(control<QLineEdit>("EOsw")->text() + u" W"_s));

        main()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main()));
        QComboBox *length = combo("CBOswDlug");
        QGuiApplication::clipboard()->setText(u"12"_s);
        length->lineEdit()->selectAll();
        windowtest::pressKey(length, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(m_run->boxes.texts(), QStringList{u"Można wprowadzać tylko cyfry, Backspace, ENTER!!"_s});
        QCOMPARE(QGuiApplication::clipboard()->text(), u"12"_s);
        m_run->boxes.calls.clear();

        windowtest::pressKey(length, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), summary);
        QCOMPARE(length->currentText(), u"100"_s);
        QVERIFY(m_run->boxes.calls.isEmpty());

        // The lamps window has the key too; its result fields keep their own
        // copy of a selection.
        openLampsWindow();
        QGuiApplication::clipboard()->clear();
        windowtest::pressKey(lampsControl<QLineEdit>("EGodziny"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), summary);
        QLineEdit *watts = lampsControl<QLineEdit>("EWaty");
        watts->setFocus();
        watts->selectAll();
        QTest::keyClick(lampsWindow()->windowHandle(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), watts->text());
        QVERIFY(m_run->boxes.calls.isEmpty());
    }

    void f1OpensTheHelp()
    {
        showMain();
        windowtest::pressKey(combo("CBOswDlug"), Qt::Key_F1);
        QWidget *help = windowtest::window<QWidget>("Form8");
        QVERIFY(help);
        QTRY_VERIFY(help->isVisible());
        QCOMPARE(help->parentWidget(), static_cast<QWidget *>(main()));
        QVERIFY(!help->accessibleName().isEmpty());
        auto *text = windowtest::control<QTextBrowser>(help, "EPomoc");
        QVERIFY(!text->accessibleName().isEmpty());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(text));
        const QString guide = text->toPlainText();
        for (const QString &part : {u"Pierwsze obliczenie"_s, u"Wylicz"_s, u"Thimijan i Heins"_s, u"Sharakshane"_s,
                                    u"Beera–Lamberta"_s, u"Ctrl+Shift+C"_s})
            QVERIFY2(guide.contains(part), qPrintable(part));
        QVERIFY(!QApplication::activeWindow() || QApplication::activeWindow() == help);

        QTest::keyClick(help->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(!help->isVisible());

        // From the lamps window the same window comes back.
        openLampsWindow();
        windowtest::pressKey(lampsControl<QLineEdit>("ECenaKWh"), Qt::Key_F1);
        QTRY_VERIFY(help->isVisible());
        QCOMPARE(windowtest::window<QWidget>("Form8"), help);
        QVERIFY(m_run->boxes.calls.isEmpty());
    }

    void aboutNamesVersionLicencesAndAddress()
    {
        showMain();
        showAbout(main());
        QWidget *about = windowtest::window<QWidget>("Form9");
        QVERIFY(about);
        QTRY_VERIFY(about->isVisible());
        const auto label = [about](const char *name) { return windowtest::control<QLabel>(about, name)->text(); };
        QCOMPARE(label("LabNazwa"), u"Fitolum"_s);
        QVERIFY(label("LabWersja").contains(QString::fromLatin1(ProgramVersion)));
        QVERIFY(label("LabLicencja").contains(u"GPL-3.0-or-later"_s));
        QVERIFY(label("LabCzcionki").contains(u"Liberation Sans"_s));
        QVERIFY(label("LabCzcionki").contains(u"SIL Open Font License 1.1"_s));
        QVERIFY(label("LabWWW").contains(QString::fromUtf8(FITOLUM_WEB_ADDRESS)));
        QVERIFY(about->accessibleDescription().contains(u"GPL-3.0-or-later"_s));
        QTest::keyClick(about->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(!about->isVisible());
    }
};

QTEST_MAIN(TestReport)
#include "test_report.moc"
