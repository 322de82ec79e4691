// The window "Harmonogram i taryfa" driven as a keeper drives it: a preset
// fills the day, the tariff and its zone prices are chosen, and the window
// shows the session's figures for them; a wrong point or a refused file of
// hourly prices says why and changes nothing; every control is named, has
// its own Alt letter and the window fits a small screen.

#include "lamps_window.h"
#include "readable_colours.h"
#include "schedule_window.h"
#include "settings_store.h"
#include "shell.h"
#include "tank_session.h"
#include "worked_case.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;

class TestScheduleWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<TankSession> m_session;
    std::unique_ptr<ScheduleWindow> m_form;

    QString settingsPath() const { return m_folder->filePath(u"fitolum.ini"_s); }

    template <typename T>
    T *control(const char *name) const
    {
        T *found = m_form->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    void type(const char *field, const QString &text)
    {
        auto *edit = control<QLineEdit>(field);
        edit->setText(text);
        emit edit->editingFinished();
    }
    void choose(const char *box, int index)
    {
        auto *combo = control<QComboBox>(box);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    QString status() const { return control<QLabel>("LabStanHarmonogramu")->text(); }

private slots:
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        m_session = std::make_unique<TankSession>(std::make_unique<LightingSettingsStore>(settingsPath()));
        m_session->setToday(QDate(2026, 12, 17));
        LightingSettings settings;
        UserLamp lamp;
        lamp.lampType = LedLamps;
        lamp.watts = 40;
        settings.lamps.append(lamp);
        m_session->keepLighting(settings);
        m_session->setCalculation(calculated(caseA()), onePlant(1000), {});
        m_form = std::make_unique<ScheduleWindow>(*m_session, nullptr);
        m_form->showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }
    void cleanup()
    {
        m_form.reset();
        m_session.reset();
    }

    void keepersDayThroughTheControls()
    {
        choose("CBHarmonogram", 0);
        control<QComboBox>("CBWzor")->setCurrentIndex(static_cast<int>(SchedulePreset::Siesta));
        QVERIFY(control<QLineEdit>("ESjesta")->isEnabled());
        QVERIFY(!control<QLineEdit>("EKsiezyc")->isEnabled());
        control<QLineEdit>("EStart")->setText(u"9:00"_s);
        control<QLineEdit>("EGodzinyWzoru")->setText(u"8"_s);
        control<QLineEdit>("ERampy")->setText(u"30"_s);
        control<QLineEdit>("ESjesta")->setText(u"2"_s);
        control<QToolButton>("SBWzor")->click();
        const LightSchedule day = presetSchedule(SchedulePreset::Siesta, DayShape{9 * 60, 8, 30, 2, 5, 2});
        QVERIFY(m_session->lighting().scheduleOn);
        QCOMPARE(m_session->lighting().schedule, day);
        QCOMPARE(control<QTableWidget>("ListHarmonogram")->rowCount(), 8);
        QCOMPARE(control<QComboBox>("CBHarmonogram")->currentIndex(), 1);

        choose("CBTaryfa", static_cast<int>(TariffKind::G12));
        QVERIFY(control<QLineEdit>("ECenaStrefy2")->isVisible());
        QVERIFY(!control<QLineEdit>("ECenaStrefy3")->isVisible());
        type("ECenaStrefy1", u"1,05"_s);
        type("ECenaStrefy2", u"0.62"_s);
        QCOMPARE(m_session->lighting().tariff.prices[0], 1.05L);
        QCOMPARE(m_session->lighting().tariff.prices[1], 0.62L);

        // The figures are the session's, line for line, the saving last.
        const QString point = QLocale::system().decimalPoint();
        const QStringList lines = dayFigureLines(m_session->figures().day, point.isEmpty() ? u'.' : point.at(0));
        auto *list = control<QListWidget>("ListWyniki");
        QCOMPARE(list->count(), lines.size());
        for (int row = 0; row < list->count(); ++row)
            QCOMPARE(list->item(row)->text(), lines.at(row));
        QVERIFY2(lines.back().startsWith(u"Przesunięcie startu na 22:00 oszczędza 26"_s), qPrintable(lines.back()));

        // The settings file keeps it for the next start.
        const LightingSettings kept = LightingSettingsStore(settingsPath()).load();
        QCOMPARE(kept.schedule, day);
        QCOMPARE(kept.tariff.kind, TariffKind::G12);
        QCOMPARE(kept.tariff.prices, m_session->lighting().tariff.prices);
    }

    void wrongEntriesChangeNothing()
    {
        control<QToolButton>("SBWzor")->click();
        const LightingSettings before = m_session->lighting();
        auto *table = control<QTableWidget>("ListHarmonogram");
        QVERIFY(table->rowCount() > 0);
        table->item(0, 0)->setText(u"25:00"_s);
        QVERIFY(!status().isEmpty());
        QCOMPARE(m_session->lighting(), before);
        QCOMPARE(table->item(0, 0)->text(), clockText(before.schedule.points.front().minute));
        table->item(1, 1)->setText(u"150"_s);
        QCOMPARE(m_session->lighting(), before);
        // A point typed right takes its place by the clock.
        table->item(0, 0)->setText(u"23:59"_s);
        QVERIFY(status().isEmpty());
        QCOMPARE(m_session->lighting().schedule.points.back().minute, 23 * 60 + 59);
        QCOMPARE(table->item(table->rowCount() - 1, 0)->text(), u"23:59"_s);
        m_session->keepLighting(before);

        choose("CBTaryfa", static_cast<int>(TariffKind::G13));
        const LightingSettings g13 = m_session->lighting();
        type("EStrefyRoboczeLato", u"0123"_s);
        QVERIFY(!status().isEmpty());
        type("ECenaStrefy3", u"-1"_s);
        QCOMPARE(m_session->lighting(), g13);
        QCOMPARE(control<QLineEdit>("EStrefyRoboczeLato")->text(), zoneHoursText(g13.tariff.workingSummer));

        // A file of hourly prices that is a folder, or damaged: its message, nothing else.
        const QString damaged = m_folder->filePath(u"ceny.csv"_s);
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("data;godzina;cena\n2026-12-17;0;abc\n");
        file.close();
        for (const QString &path : {m_folder->path(), damaged}) {
            m_form->loadHourlyPricesFrom(path);
            QVERIFY2(status().contains(u"ceny.csv"_s) || path == m_folder->path(), qPrintable(status()));
            QVERIFY(!status().isEmpty());
            QCOMPARE(m_session->lighting(), g13);
        }
    }

    void namedReachableAndSmall()
    {
        QSet<QChar> letters;
        for (QWidget *widget : m_form->findChildren<QWidget *>()) {
            QString text;
            if (auto *label = qobject_cast<QLabel *>(widget); label && label->buddy())
                text = label->text();
            else if (auto *button = qobject_cast<QToolButton *>(widget))
                text = button->text();
            const qsizetype amp = text.indexOf(u'&');
            if (amp < 0 || !widget->isVisibleTo(m_form.get()))
                continue;
            const QChar letter = text.at(amp + 1).toLower();
            QVERIFY2(!letters.contains(letter), qPrintable(text));
            letters.insert(letter);
        }
        for (QWidget *widget : m_form->findChildren<QWidget *>()) {
            if (widget->focusPolicy() & Qt::TabFocus && !widget->objectName().startsWith(u"qt_"_s)
                && widget->parentWidget() && !qobject_cast<QScrollArea *>(widget)
                && widget->metaObject()->className() != QByteArray("QWidget")) {
                if (qobject_cast<QLineEdit *>(widget) && qobject_cast<QComboBox *>(widget->parentWidget()))
                    continue;
                QVERIFY(!widget->objectName().isEmpty());
                QVERIFY2(!widget->isVisibleTo(m_form.get()) || !widget->accessibleName().isEmpty(),
                         qPrintable(widget->objectName()));
            }
        }
        // A zoned tariff shows every field the window has.
        choose("CBTaryfa", static_cast<int>(TariffKind::G13));
        auto *page = m_form->findChild<QWidget *>(u"PanelHarmonogram"_s);
        QVERIFY(page->sizeHint().width() <= 1024 - 8);
        QVERIFY2(page->sizeHint().height() <= 600 - 40, qPrintable(QString::number(page->sizeHint().height())));
    }

    // Under a dark desktop every caption, button and field still reads on its face.
    void readableWhenDark()
    {
        const QPalette light = QApplication::palette();
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(u"#302f2e"_s));
        dark.setColor(QPalette::WindowText, QColor(u"#f9f9f9"_s));
        dark.setColor(QPalette::Base, QColor(u"#262626"_s));
        dark.setColor(QPalette::Text, QColor(u"#f9f9f9"_s));
        dark.setColor(QPalette::Button, QColor(u"#302f2e"_s));
        dark.setColor(QPalette::ButtonText, QColor(u"#f9f9f9"_s));
        QApplication::setPalette(dark);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        int checked = 0;
        for (QWidget *widget : m_form->findChildren<QWidget *>()) {
            if (!widget->isVisibleTo(m_form.get()) || !widget->isEnabled())
                continue;
            const QPalette &colours = widget->palette();
            const auto check = [&](QPalette::ColorRole text, QPalette::ColorRole face) {
                const double contrast = contrastRatio(colours.color(text), colours.color(face));
                QVERIFY2(contrast >= MinimumTextContrast, qPrintable(widget->objectName()));
                ++checked;
            };
            if (qobject_cast<QLabel *>(widget))
                check(QPalette::WindowText, QPalette::Window);
            else if (qobject_cast<QToolButton *>(widget))
                check(QPalette::ButtonText, QPalette::Window);
            else if (qobject_cast<QLineEdit *>(widget) && !qobject_cast<QComboBox *>(widget->parentWidget()))
                check(QPalette::Text, QPalette::Base);
        }
        QApplication::setPalette(light);
        QVERIFY2(checked > 20, qPrintable(QString::number(checked)));
    }

    // The window opens where the keeper last left it, also in the next run,
    // as long as that place is still wholly on a screen; its place is its
    // own, not the lamps window's.
    void opensWhereItWasLeft_data()
    {
        QTest::addColumn<QPoint>("left");
        QTest::addColumn<bool>("kept");
        QTest::newRow("on the screen") << QPoint(0, 11) << true;
        QTest::newRow("off the screen") << QPoint(5000, 4000) << false;
        QTest::newRow("partly off") << QPoint(-200, 10) << false;
    }
    void opensWhereItWasLeft()
    {
        QFETCH(QPoint, left);
        QFETCH(bool, kept);
        m_form->move(left);
        control<QToolButton>("SBZamknij")->click();
        QVERIFY(!m_form->isVisible());
        LightingSettingsStore file(settingsPath());
        file.load();
        QCOMPARE(file.windowPlace(KeptWindow::Schedule), (WindowPlace{true, left.x(), left.y()}));
        QVERIFY(!file.lampsWindowPlace().known);

        // Shown again in this run, and in the next.
        m_form->showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        QCOMPARE(m_form->pos() == left, kept);
        m_form->hide();
        m_form.reset();
        m_session = std::make_unique<TankSession>(std::make_unique<LightingSettingsStore>(settingsPath()));
        m_form = std::make_unique<ScheduleWindow>(*m_session, nullptr);
        m_form->showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        QVERIFY(m_form->screen()->availableGeometry().contains(m_form->frameGeometry()));
        QCOMPARE(m_form->pos() == left, kept);
    }

    // Without the keeper's lamps the window prices the watts the lamps
    // window shows in "Ilość watów", and tells the same need.
    void neededWattsAreTheLampsWindows()
    {
        LightingSettings settings = m_session->lighting();
        settings.lamps.clear();
        m_session->keepLighting(settings);
        choose("CBTaryfa", static_cast<int>(TariffKind::G12));
        LampsWindow lamps(*m_session, nullptr);
        lamps.showWindow();
        const QString shown = lamps.findChild<QLineEdit *>(u"EWaty"_s)->text();
        // "7 (średnia: 6)": the figure for 90 % of the floor comes first.
        const QString floorWatts = shown.section(u' ', 0, 0);
        QVERIFY2(shown.contains(u"(średnia: "_s), qPrintable(shown));
        QVERIFY(m_session->figures().day.neededFromModel);
        auto *list = control<QListWidget>("ListWyniki");
        const QList<QListWidgetItem *> needed = list->findItems(u"Potrzebne lampy: "_s, Qt::MatchStartsWith);
        QCOMPARE(needed.size(), 1);
        QVERIFY2(needed.front()->text().startsWith(u"Potrzebne lampy: %1 W "_s.arg(floorWatts)),
                 qPrintable(needed.front()->text() + u" / "_s + shown));
        // and costs what "Koszt miesięczny" says.
        const QString monthly = lamps.findChild<QLineEdit *>(u"EKosztMies"_s)->text();
        QVERIFY2(!list->findItems(u"%1 zł miesięcznie"_s.arg(monthly), Qt::MatchContains).isEmpty(),
                 qPrintable(monthly));
    }

    void theLampsWindowOpensIt()
    {
        LampsWindow lamps(*m_session, nullptr);
        lamps.showWindow();
        lamps.findChild<QToolButton *>(u"SBHarmonogram"_s)->click();
        auto *window = lamps.findChild<ScheduleWindow *>(u"FormHarmonogram"_s);
        QVERIFY(window && window->isVisible());
    }
};

QTEST_MAIN(TestScheduleWindow)
#include "test_schedule_window.moc"
