// SPDX-License-Identifier: GPL-3.0-or-later
// Snoozing the alarm, in virtual time: from the window, the keyboard, the notification and the
// tray it falls silent and rings again after the snooze length, again and again until Stop.
// A snooze outlives a restart of the program and keeps to the clock's rules: its moment is
// absolute (a daylight-saving night moves it not), a clock set back does not ring it twice,
// and a gap over its end rings it once, late. The countdown offers no snooze.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "settings/user_settings.h"
#include "timing_test_support.h"
#include "windows/tray/tray_menu.h"

namespace {

// What the user does to a ringing alarm at one of its tones.
enum class Act { None, Snooze, Stop };

class SnoozeTest : public BerlinTimingFixture {
protected:
    // The alarm at h:m:s, with the chimes off so its tone starts at its second.
    void armAt(int h, int m, int s) {
        ui().hourlyChimeBox->setChecked(false);
        ui().quarterChimeBox->setChecked(false);
        ui().alarmHourEdit->setValue(h);
        ui().alarmMinuteEdit->setValue(m);
        ui().alarmSecondEdit->setValue(s);
        ui().alarmBox->setChecked(true);
    }
    // At each alarm tone: its time is kept, and `act` says what the user then does (through
    // `snooze` and `stop`, from the event queue as a user's action arrives).
    void answer(std::function<Act(int tone)> act, std::function<void()> snooze,
                std::function<void()> stop) {
        listen([=, this, n = 0](const PlayedTone& tone) mutable {
            if (tone.frequency != AlarmTone.frequency) return;
            rungAt << tone.startedAt;
            const Act what = act(++n);
            if (what == Act::None) return;
            QMetaObject::invokeMethod(qApp, what == Act::Snooze ? snooze : stop,
                                      Qt::QueuedConnection);
        });
    }
    // Every ringing is snoozed at its first tone until the `rings`-th, which is stopped.
    static std::function<Act(int)> SnoozeUntil(int rings) {
        return [rings](int tone) { return tone < rings ? Act::Snooze : Act::Stop; };
    }
    QStringList rung(const char* format = "HH:mm:ss") const {
        QStringList out;
        for (const QDateTime& t : rungAt) out << t.toString(QString::fromLatin1(format));
        return out;
    }
    DesktopNotifier::Id openAlarmNotification() const {
        for (const auto& n : notifier.open())
            if (n.title.startsWith("Alarm")) return n.id;
        return 0;
    }
    TrayMenu& menu() { return *MainWindowControls::tray(*mainWindow).menu(); }
    // The texts of the tray menu's visible entries, in order ("-" a separator).
    QStringList menuEntries() {
        menu().refresh();
        QStringList out;
        for (const QAction* a : menu().actions()) {
            if (a->isVisible()) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
        }
        return out;
    }

    QList<QDateTime> rungAt;
};

// From each place the snooze silences the alarm, which rings again five minutes after it was
// snoozed, until Stop ends it for the day.
struct Place {
    const char* name;
    // Snoozes and stops as the user does it from that place.
    void (*snooze)(SnoozeTest&);
    void (*stop)(SnoozeTest&);
};

class SnoozePlaceTest : public SnoozeTest, public ::testing::WithParamInterface<Place> {
public:
    // The fixture's protected members, for the places' functions.
    Ui::MainWindow& controls() { return ui(); }
    FakeNotifier& notifications() { return notifier; }
    DesktopNotifier::Id alarmNotification() const { return openAlarmNotification(); }
    TrayMenu& trayMenu() { return menu(); }
};

void PrintTo(const Place& place, std::ostream* out) {
    *out << place.name;
}

void PressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(QApplication::focusWidget(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(QApplication::focusWidget(), &release);
}

const Place Places[] = {
    {"window",
     [](SnoozeTest& t) { static_cast<SnoozePlaceTest&>(t).controls().alarmSnoozeButton->click(); },
     [](SnoozeTest& t) { static_cast<SnoozePlaceTest&>(t).controls().alarmStopButton->click(); }},
    // Tab from STOP to Snooze and Space snoozes; Escape stops. (Alt+L, the button's mnemonic,
    // cannot be sent where the offscreen platform keeps no mnemonics.)
    {"keyboard",
     [](SnoozeTest&) {
         PressKey(Qt::Key_Tab);  // from STOP, which has the focus
         PressKey(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
     },
     [](SnoozeTest&) { PressKey(Qt::Key_Escape); }},
    {"notification",
     [](SnoozeTest& t) {
         auto& p = static_cast<SnoozePlaceTest&>(t);
         p.notifications().invoke(p.alarmNotification(), "snooze");
     },
     [](SnoozeTest& t) {
         auto& p = static_cast<SnoozePlaceTest&>(t);
         p.notifications().invoke(p.alarmNotification(), "stop");
     }},
    {"tray", [](SnoozeTest& t) { static_cast<SnoozePlaceTest&>(t).trayMenu().snooze->trigger(); },
     [](SnoozeTest& t) { static_cast<SnoozePlaceTest&>(t).trayMenu().stop->trigger(); }},
};

TEST_P(SnoozePlaceTest, SilentThenRingsAgainAfterTheLengthAgainUntilStopped) {
    const Place& place = GetParam();
    tray.available = true;
    mainWindow->show();
    QApplication::setActiveWindow(mainWindow.get());
    ui().hourlyChimeBox->setFocus(Qt::TabFocusReason);
    armAt(7, 15, 0);
    QList<bool> snoozedSilently;  // after each snooze: silent, its bar row and notification gone
    answer(
        SnoozeUntil(3),
        [&] {
            place.snooze(*this);
            snoozedSilently << (!aids().alarm.ringing() && ui().alarmStopButton->isHidden() &&
                                ui().ringingBar->isHidden() && openAlarmNotification() == 0 &&
                                mainWindow->preferences().alarmSnoozedUntil > 0);
        },
        [&] { place.stop(*this); });
    tickAt(QTime(7, 14, 59));
    runFor(20 * 60 * 1000);
    // Each ringing sounds one tone; the snooze counts from the second it was pressed in.
    EXPECT_EQ(rung(), (QStringList{"07:15:00", "07:20:00", "07:25:00"}));
    EXPECT_EQ(snoozedSilently, (QList<bool>{true, true}));
    EXPECT_FALSE(aids().alarm.ringing());
    EXPECT_FALSE(aids().alarm.snoozedUntil());
    EXPECT_EQ(mainWindow->preferences().alarmSnoozedUntil, 0);
    EXPECT_TRUE(ui().ringingBar->isHidden());
    EXPECT_TRUE(notifier.open().isEmpty());
    EXPECT_EQ(notifier.shown.size(), 3);
    EXPECT_TRUE(ui().alarmBox->isChecked());  // armed for the next day
}

INSTANTIATE_TEST_SUITE_P(Places, SnoozePlaceTest, ::testing::ValuesIn(Places),
                         [](const ::testing::TestParamInfo<Place>& p) {
                             return std::string(p.param.name);
                         });

TEST_F(SnoozeTest, TheAlarmOffersSnoozeEverywhereTheCountdownOnlyStop) {
    tray.available = true;
    mainWindow->show();
    armAt(10, 20, 30);
    ui().countdownMinutesEdit->setValue(0);
    ui().countdownSecondsEdit->setValue(3);
    QStringList menuWhileBoth, menuWhileCountdown;
    bool snoozeShownForCountdown = true;
    listen([&, n = 0](const PlayedTone&) mutable {
        switch (++n) {
            case 1:  // the alarm rings
                menuWhileBoth = menuEntries();
                ui().countdownBox->setChecked(true);
                break;
            case 4:  // both ring; the alarm is snoozed
                ui().alarmSnoozeButton->click();
                menuWhileCountdown = menuEntries();
                snoozeShownForCountdown = !ui().alarmSnoozeButton->isHidden();
                break;
            case 5:
                ui().countdownStopButton->click();
                break;
        }
    });
    tickAt(QTime(10, 20, 30));
    runFor(6000);
    ASSERT_GE(notifier.shown.size(), 2);
    EXPECT_EQ(notifier.shown[0].actions,
              (QStringList{"stop", "Stopp", "snooze", "Schlummern (5 min)"}));
    EXPECT_EQ(notifier.shown[1].title, "Countdown 00:00:03");
    EXPECT_EQ(notifier.shown[1].actions, (QStringList{"stop", "Stopp"}));
    // What rings comes first in the tray's menu.
    EXPECT_EQ(menuWhileBoth.mid(0, 4), (QStringList{"Alarm stoppen", "Sch&lummern (5 min)", "-",
                                                    "Hauptfenster ausblenden"}));
    EXPECT_EQ(menuWhileCountdown.mid(0, 3),
              (QStringList{"Alarm stoppen", "-", "Hauptfenster ausblenden"}));
    EXPECT_FALSE(snoozeShownForCountdown);
    EXPECT_EQ(menuEntries().first(), "Hauptfenster ausblenden");
    EXPECT_TRUE(aids().alarm.snoozedUntil().has_value());
}

TEST_F(SnoozeTest, TheLengthIsASettingAndSwitchingTheAlarmOffEndsASnooze) {
    Preferences longer = mainWindow->preferences();
    longer.snoozeMinutes = 12;
    mainWindow->setPreferences(longer);
    armAt(7, 0, 0);
    answer([](int tone) { return tone == 1 ? Act::Snooze : Act::Stop; },
           [&] { ui().alarmSnoozeButton->click(); }, [&] { ui().alarmStopButton->click(); });
    tickAt(QTime(6, 59, 59));
    runFor(13 * 60 * 1000);
    EXPECT_EQ(rung(), (QStringList{"07:00:00", "07:12:00"}));
    EXPECT_EQ(ui().alarmSnoozeButton->text(), "Sch&lummern (12 min)");

    // Snoozed, then switched off: it stays silent, even when switched on again.
    rungAt.clear();
    clock.set(clock.now().addDays(1));
    armAt(7, 0, 0);
    answer([](int) { return Act::Snooze; }, [&] { ui().alarmSnoozeButton->click(); }, [] {});
    tickAt(QTime(6, 59, 59));
    runFor(2000);
    ASSERT_TRUE(aids().alarm.snoozedUntil().has_value());
    ui().alarmBox->setChecked(false);
    runFor(1000);
    ui().alarmBox->setChecked(true);
    runFor(13 * 60 * 1000);
    EXPECT_EQ(rung(), QStringList{"07:00:00"});
    EXPECT_EQ(mainWindow->preferences().alarmSnoozedUntil, 0);
}

// The moment is absolute: five minutes of real time, across a daylight-saving change; and the
// repeated hour of an autumn night does not ring a stopped alarm again.
struct NightCase {
    QDateTime start;  // a few seconds before the alarm
    QTime alarm;
    QStringList rings;
};

class SnoozeNightTest : public SnoozeTest, public ::testing::WithParamInterface<NightCase> {};

void PrintTo(const NightCase& c, std::ostream* out) {
    *out << c.start.toString(Qt::ISODate).toStdString();
}

TEST_P(SnoozeNightTest, RingsAgainFiveRealMinutesLaterAndOnlyOnce) {
    const NightCase& c = GetParam();
    ui().hourlyChimeBox->setChecked(false);
    ui().quarterChimeBox->setChecked(false);
    armAt(c.alarm.hour(), c.alarm.minute(), c.alarm.second());
    answer(
        SnoozeUntil(3), [&] { ui().alarmSnoozeButton->click(); },
        [&] { ui().alarmStopButton->click(); });
    clock.set(c.start);
    tick();
    runFor(2 * 3600 * 1000);
    EXPECT_EQ(rung("HH:mm:ss t"), c.rings);
}

INSTANTIATE_TEST_SUITE_P(
    Berlin, SnoozeNightTest,
    ::testing::Values(
        // 02:00 CET becomes 03:00 CEST.
        NightCase{QDateTime(QDate(2027, 3, 28), QTime(1, 56, 58)),
                  QTime(1, 57, 0),
                  {"01:57:00 CET", "03:02:00 CEST", "03:07:00 CEST"}},
        // 03:00 CEST becomes 02:00 CET: the snooze rings in the repeated hour, and its 02:58
        // comes round again without a ring.
        NightCase{QDateTime::fromSecsSinceEpoch(
                      QDateTime(QDate(2027, 10, 31), QTime(0, 57, 58), Qt::UTC).toSecsSinceEpoch()),
                  QTime(2, 58, 0),
                  {"02:58:00 CEST", "02:03:00 CET", "02:08:00 CET"}}));

TEST_F(SnoozeTest, AGapOverTheEndRingsOnceLateAndAClockSetBackRingsNothingTwice) {
    armAt(7, 15, 0);
    answer([](int tone) { return tone == 1 ? Act::Snooze : Act::Stop; },
           [&] { ui().alarmSnoozeButton->click(); }, [&] { ui().alarmStopButton->click(); });
    tickAt(QTime(7, 15, 0));
    runFor(1000);
    // Snoozed in the second 07:15:01.
    ASSERT_EQ(aids().alarm.snoozedUntil(),
              QDateTime(clock.now().date(), QTime(7, 20, 1)).toSecsSinceEpoch());
    clock.set(clock.now().addSecs(30 * 60));  // the clock jumps to 07:45:01
    tick();
    runFor(2000);
    EXPECT_EQ(rung(), (QStringList{"07:15:00", "07:45:01"}));
    ASSERT_EQ(notifier.shown.size(), 2);
    EXPECT_EQ(notifier.shown[1].title, "Alarm 07:15:00, verspätet: geläutet um 07:45:01");

    clock.set(clock.now().addSecs(-40 * 60));  // back to 07:05
    runFor(45 * 60 * 1000);
    EXPECT_EQ(rung().size(), 2);
}

// A restart during a snooze: the file keeps the moment, and the next run rings at it; one that
// passed while the program was not running rings at the start, late; one more than a day old
// is forgotten.
struct RestartCase {
    const char* name;
    int minutesOff;  // from the snooze to the next start
    QStringList rings;
    const char* lateTitle;  // of the second ringing's notification, when late
};

class SnoozeRestartTest : public SnoozeTest, public ::testing::WithParamInterface<RestartCase> {};

void PrintTo(const RestartCase& c, std::ostream* out) {
    *out << c.name;
}

TEST_P(SnoozeRestartTest, TheSnoozeOutlivesTheProgram) {
    const RestartCase& c = GetParam();
    QTemporaryDir config;
    const QString path = config.filePath(QStringLiteral("vantilo.conf"));
    {
        UserSettings settings(path, *mainWindow, *floatingClock);
        settings.restore();
        settings.watch();
        armAt(7, 15, 0);
        answer([](int) { return Act::Snooze; }, [&] { ui().alarmSnoozeButton->click(); }, [] {});
        tickAt(QTime(7, 15, 0));
        runFor(1000);
        ASSERT_TRUE(aids().alarm.snoozedUntil().has_value());
        mainWindow->close();  // the end writes the settings
    }
    sound.onPlay = nullptr;
    clock.set(clock.now().addSecs(c.minutesOff * 60));

    ProgramWindows next = CreateWindows(services);
    MainWindowControls::tickDriver(*next.mainWindow).setAutomatic(false);
    UserSettings settings(path, *next.mainWindow, *next.floatingClock);
    settings.restore();
    int tones = 0;
    sound.onPlay = [&](const PlayedTone& tone) {
        if (tone.frequency != AlarmTone.frequency) return;
        rungAt << tone.startedAt;
        if (++tones == 1) {
            QMetaObject::invokeMethod(
                qApp, [&] { MainWindowControls::stopAlarm(*next.mainWindow); },
                Qt::QueuedConnection);
        }
    };
    const qint64 until = clock.elapsedMs() + 10 * 60 * 1000;
    while (clock.elapsedMs() < until) {
        MainWindowControls::tickDriver(*next.mainWindow).tick();
        clock.advanceMs(500);
        finishTones();
        clock.advanceMs(500);
        finishTones();
    }
    EXPECT_EQ(rung(), c.rings);
    if (c.lateTitle) {
        ASSERT_FALSE(notifier.shown.isEmpty());
        EXPECT_EQ(notifier.shown.back().title, QString::fromUtf8(c.lateTitle));
    }
    EXPECT_FALSE(MainWindowControls::timingAids(*next.mainWindow).alarm.snoozedUntil());
    EXPECT_TRUE(MainWindowControls::of(*next.mainWindow).alarmBox->isChecked());
}

INSTANTIATE_TEST_SUITE_P(
    Restarts, SnoozeRestartTest,
    ::testing::Values(RestartCase{"within", 2, {"07:15:00", "07:20:01"}, nullptr},
                      RestartCase{"past",
                                  30,
                                  {"07:15:00", "07:45:01"},
                                  "Alarm 07:15:00, verspätet: geläutet um 07:45:01"},
                      RestartCase{"days", 3 * 24 * 60, {"07:15:00"}, nullptr}),
    [](const ::testing::TestParamInfo<RestartCase>& p) { return std::string(p.param.name); });

// While the user types in the formula field the ringing takes neither the keys nor the focus,
// and the formula panel stays open; Escape still stops. From a check box the STOP button takes
// the focus.
TEST_F(SnoozeTest, TypingInTheFormulaFieldKeepsTheFocusAndThePanel) {
    mainWindow->show();
    QApplication::setActiveWindow(mainWindow.get());
    ui().formulaEdit->setFocus(Qt::MouseFocusReason);
    ui().formulaEdit->setText("2*");
    ASSERT_TRUE(ui().calculatorPanel->isVisible());
    armAt(10, 20, 30);
    QStringList focusAtTone;
    bool panelAndBarAtTone = true;
    listen([&, n = 0](const PlayedTone&) mutable {
        focusAtTone << QApplication::focusWidget()->objectName();
        panelAndBarAtTone =
            panelAndBarAtTone && ui().calculatorPanel->isVisible() && ui().ringingBar->isVisible();
        if (++n == 1) PressKey(Qt::Key_3, Qt::NoModifier, QStringLiteral("3"));
        if (n == 2) {
            QMetaObject::invokeMethod(
                qApp, [] { PressKey(Qt::Key_Escape); }, Qt::QueuedConnection);
        }
    });
    tickAt(QTime(10, 20, 30));
    runFor(5000);
    EXPECT_EQ(focusAtTone, (QStringList{"formulaEdit", "formulaEdit"}));
    EXPECT_TRUE(panelAndBarAtTone);
    EXPECT_FALSE(aids().alarm.ringing());  // Escape stopped it
    EXPECT_EQ(ui().formulaEdit->text(), "2*3");
    EXPECT_TRUE(ui().calculatorPanel->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), ui().formulaEdit);

    // From a check box, STOP takes the focus, and gives it back.
    ui().quarterChimeBox->setFocus(Qt::TabFocusReason);
    QString focusAtRing;
    listen([&, n = 0](const PlayedTone&) mutable {
        if (++n == 1) {
            focusAtRing = QApplication::focusWidget()->objectName();
            QMetaObject::invokeMethod(
                qApp, [] { PressKey(Qt::Key_Space); }, Qt::QueuedConnection);
        }
    });
    clock.set(clock.now().addDays(1));
    tickAt(QTime(10, 20, 30));
    runFor(3000);
    EXPECT_EQ(focusAtRing, "alarmStopButton");
    EXPECT_FALSE(aids().alarm.ringing());
    EXPECT_EQ(QApplication::focusWidget(), ui().quarterChimeBox);
}

}  // namespace
