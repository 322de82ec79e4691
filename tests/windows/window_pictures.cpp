// Pictures of every window with one tank entered, as PNG files in the folder
// FITOLUM_PICTURES_DIR names (nothing without it): a change meant to leave
// the windows as they were is checked by comparing the pictures of before
// and after, pixel by pixel (cmp, or ImageMagick's compare).
#include "window_test_support.h"
#include "lamps_window.h"
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPalette>
#include <QStackedWidget>
#include <QStyle>
#include <QListWidget>
#include <QSlider>
#include <QTest>
#include <QToolButton>
using namespace Qt::StringLiterals;
using namespace windowtest;
static void save(QWidget *w, const char *name)
{
    QCoreApplication::processEvents();
    w->grab().save(QString::fromLocal8Bit(qgetenv("FITOLUM_PICTURES_DIR")) + u'/' + QLatin1String(name) + u".png"_s);
}
// FITOLUM_PICTURES_DARK set: Fusion under a dark palette, as a dark desktop
// theme gives it.
static void useDarkPalette()
{
    QApplication::setStyle(u"Fusion"_s);
    QPalette palette = QApplication::style()->standardPalette();
    const struct {
        QPalette::ColorRole role;
        const char *colour;
    } dark[] = {{QPalette::WindowText, "#ffffff"}, {QPalette::Button, "#424245"},  {QPalette::Light, "#979797"},
                {QPalette::Midlight, "#5e5c5b"},   {QPalette::Dark, "#302f2e"},    {QPalette::Mid, "#4a4947"},
                {QPalette::Text, "#ffffff"},       {QPalette::ButtonText, "#ffffff"}, {QPalette::Base, "#3d3d3d"},
                {QPalette::Window, "#222020"},     {QPalette::Highlight, "#12608a"},
                {QPalette::HighlightedText, "#f9f9f9"}};
    for (const auto &entry : dark)
        palette.setColor(entry.role, QColor(QLatin1String(entry.colour)));
    QApplication::setPalette(palette);
}
class WindowPictures : public QObject {
    Q_OBJECT
private slots:
    void everyWindow()
    {
        if (qEnvironmentVariableIsEmpty("FITOLUM_PICTURES_DIR"))
            QSKIP("FITOLUM_PICTURES_DIR names no folder");
        if (qEnvironmentVariableIsSet("FITOLUM_PICTURES_DARK"))
            useDarkPalette();
        ProgramRun run;
        MainWindow *main = run.mainWindow();
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        save(main, "main_empty");
        typeText(control<QComboBox>(main, "CBOswDlug"), u"100"_s);
        typeText(control<QComboBox>(main, "CBOswSzer"), u"40"_s);
        typeText(control<QComboBox>(main, "CBOswWys"), u"50"_s);
        typeText(control<QComboBox>(main, "CBSwiatla"), u"15"_s);
        chooseFromList(control<QComboBox>(main, "CBOswPrzejrz"), 0);
        chooseFromList(control<QComboBox>(main, "CBOswRos"), 3);
        chooseFromList(control<QComboBox>(main, "CBOswRos"), 7);
        setRadioGroupItemIndex(control<QGroupBox>(main, "RG1"), 3);
        click(main, "SBWylicz");
        save(main, "main");
        click(main, "SBLampy");
        auto *lamps = window<LampsWindow>("Form6");
        QTRY_VERIFY(lamps && lamps->isVisible());
        auto *field = control<QLineEdit>(lamps, "EMocLampy");
        field->setFocus();
        QTest::keyClicks(field, u"20"_s);
        QTest::mouseClick(control<QToolButton>(lamps, "SBDodajLampe"), Qt::LeftButton);
        // With a lamp the window shows the floor: the chart is a click away.
        QTest::mouseClick(control<QToolButton>(lamps, "SBWykres"), Qt::LeftButton);
        save(lamps, "lamps_chart");
        // The floor page as the button shows it, but with the focus left
        // where it was, so that the picture is of the page alone.
        control<QStackedWidget>(lamps, "PanelWyniki")->setCurrentIndex(1);
        control<QToolButton>(lamps, "SBWykres")->setChecked(false);
        control<QToolButton>(lamps, "SBMapa")->setChecked(true);
        save(lamps, "lamps_map");
        // The floor's live part: the sliders, the plants with the last one
        // outlined, and the floor against the height.
        QTest::mouseClick(control<QToolButton>(lamps, "SBDnoSuwaki"), Qt::LeftButton);
        // Dimmed, so that the outline splits the floor; then back as it was.
        auto *dimmer = control<QSlider>(lamps, "SLSciemniacz");
        dimmer->setValue(30);
        QTRY_COMPARE(lamps->settings().dimmerPercent, 30);
        if (auto *plants = lamps->findChild<QListWidget *>(u"ListRosliny"_s); plants && plants->count() > 0)
            plants->setCurrentRow(plants->count() - 1);
        save(lamps, "lamps_floor_live");
        dimmer->setValue(100);
        QTRY_COMPARE(lamps->settings().dimmerPercent, 100);
        QTest::mouseClick(control<QToolButton>(lamps, "SBDnoSuwaki"), Qt::LeftButton);
        QTest::mouseClick(control<QToolButton>(lamps, "SBDobor"), Qt::LeftButton);
        save(lamps, "lamps_advisor");
        QTest::mouseClick(control<QToolButton>(lamps, "SBMapa"), Qt::LeftButton);
        // The keeper's day: 8 hours from 9:00, ramps of 30 minutes, a siesta of 2 hours, on G12.
        click(lamps, "SBHarmonogram");
        QWidget *day = lamps->findChild<QWidget *>(u"FormHarmonogram"_s);
        QTRY_VERIFY(day && day->isVisible());
        day->resize(1000, 560);
        auto *preset = control<QComboBox>(day, "CBWzor");
        preset->setCurrentIndex(2);
        control<QLineEdit>(day, "EStart")->setText(u"09:00"_s);
        control<QLineEdit>(day, "EGodzinyWzoru")->setText(u"8"_s);
        QTest::mouseClick(control<QToolButton>(day, "SBWzor"), Qt::LeftButton);
        auto *tariff = control<QComboBox>(day, "CBTaryfa");
        tariff->setCurrentIndex(1);
        emit tariff->activated(1);
        save(day, "schedule");
        day->hide();
        save(main, "main_after");
        click(main, "SBDopiszRosl");
        QWidget *add = window<QWidget>("Form2");
        QTRY_VERIFY(add && add->isVisible());
        save(add, "add");
        add->hide();
        click(main, "SBOpcje");
        QWidget *del = window<QWidget>("Form3");
        QTRY_VERIFY(del && del->isVisible());
        save(del, "delete");
        del->hide();
        click(main, "SBAkwaria");
        QWidget *tanks = window<QWidget>("Form7");
        QTRY_VERIFY(tanks && tanks->isVisible());
        save(tanks, "tanks");
        QTest::keyClick(windowOf(main), Qt::Key_F1);
        QWidget *help = nullptr;
        QTRY_VERIFY((help = window<QWidget>("Form8")) && help->isVisible());
        save(help, "help");
    }
};
QTEST_MAIN(WindowPictures)
#include "window_pictures.moc"
