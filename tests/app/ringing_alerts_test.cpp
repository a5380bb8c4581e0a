// What rings reaches the desktop: the notification with its Stop action, the urgency request,
// and the tray icon's ringing state, menu and tooltip.
#include <QAction>
#include <QSystemTrayIcon>

#include "timing_test_support.h"
#include "tray_menu.h"

namespace {

// Sets an alarm or a countdown through the window's own controls, moves the time on with ticks and
// compares what the notifier, the tray icon and the tray menu show. What happens during the
// ringing is checked from the callback given to listen, which runs as tones are played, so it is
// set before the tick that starts the ringing. That callback also stops the ringing; values it
// reads are kept in locals and compared afterwards.
class RingingAlertsTest : public TimingFixture {
protected:
    // The box is ticked last, so the alarm is armed only once the whole time is entered.
    void armAlarm(int h, int m, int s) {
        ui().SpinEdit3->setValue(h);
        ui().SpinEdit4->setValue(m);
        ui().SpinEdit5->setValue(s);
        ui().CheckBox4->setChecked(true);
    }
    void startCountdown(int m, int s) {
        ui().SpinEdit6->setValue(0);
        ui().SpinEdit7->setValue(m);
        ui().SpinEdit8->setValue(s);
        ui().CheckBox5->setChecked(true);
    }
    QStringList openTitles() const {
        QStringList titles;
        for (const auto& n : notifier.open()) titles << n.title;
        return titles;
    }
    // Returns 0 if no open notification has exactly this title.
    DesktopNotifier::Id openId(const QString& title) const {
        for (const auto& n : notifier.open())
            if (n.title == title) return n.id;
        return 0;
    }
    TrayMenu& menu() { return *form1->TrayMenu1; }
};

TEST_F(RingingAlertsTest, EachKindGetsANotificationWhoseStopStopsOnlyThatKind) {
    armAlarm(10, 20, 30);
    startCountdown(0, 3);
    QStringList whileBoth;
    bool alarmStillRang = false;
    int tones = 0;
    listen([&](const PlayedTone&) {
        ++tones;
        // The countdown runs out at 10:20:30 too; both ring from then on.
        if (tones == 2) {
            whileBoth = openTitles();
            notifier.invoke(openId("Countdown 00:00:03"), "stop");
        }
        // Tones of both kinds share one count. The countdown was stopped at the second, so Label3
        // still at "1" here shows that the alarm was left alone.
        if (tones == 3) {
            alarmStillRang = ui().Label3->text() == "1";
            postClick(ui().Button4);
        }
    });
    // Each tick takes one second off the countdown: 3 becomes 2 at 10:20:28, 1 at 10:20:29 and 0
    // at 10:20:30, the alarm's own second.
    tickAt(QTime(10, 20, 28));
    nextTick();
    nextTick();  // 10:20:30
    playOut();

    EXPECT_EQ(whileBoth, (QStringList{"Alarm 10:20:30", "Countdown 00:00:03"}));
    const auto& first = notifier.shown.front();
    EXPECT_EQ(first.actions, (QStringList{"stop", "Stopp"}));
    EXPECT_EQ(notifier.attentionRequests, 2);
    // The countdown's Stop did what its STOP button does, and nothing to the alarm.
    EXPECT_FALSE(ui().CheckBox5->isChecked());
    EXPECT_EQ(ui().Label6->text(), "0");
    EXPECT_TRUE(alarmStillRang);
    // The alarm's STOP button withdrew the alarm's notification.
    EXPECT_EQ(ui().Label3->text(), "0");
    EXPECT_TRUE(openTitles().isEmpty());
    // shown keeps withdrawn notifications, unlike open(), so 2 means one for each kind and no
    // repeats for later tones.
    EXPECT_EQ(notifier.shown.size(), 2);
}

TEST_F(RingingAlertsTest, ANotificationOfAnotherKindOrActionStopsNothing) {
    armAlarm(10, 20, 30);
    listen([&, n = 0](const PlayedTone&) mutable {
        // The alarm's id with an action other than "stop", then "stop" with a different id:
        // neither may end the ringing, which therefore reaches the third tone.
        if (++n == 1) {
            notifier.invoke(openId("Alarm 10:20:30"), "default");
            notifier.invoke(999, "stop");
        }
        if (n == 3) postClick(ui().Button4);
    });
    tickAt(QTime(10, 20, 30));
    playOut();
    EXPECT_EQ(countOf(AlarmTone), 3);
}

TEST_F(RingingAlertsTest, TheTrayShowsTheRingingAndItsMenuStopsIt) {
    tray.available = true;
    form1->show();
    menu().refresh();
    EXPECT_FALSE(menu().stop->isVisible());
    EXPECT_EQ(menu().showHide->text(), "Hauptfenster ausblenden");
    armAlarm(10, 20, 30);
    bool iconShown = false;
    bool stopOffered = false;
    listen([&](const PlayedTone&) {
        iconShown = form1->TrayIcon1->isVisible();
        menu().refresh();
        stopOffered = menu().stop->isVisible();
        // Stops at the first tone, hence the single alarm tone counted below.
        menu().stop->trigger();
    });
    tickAt(QTime(10, 20, 30));
    EXPECT_EQ(countOf(AlarmTone), 1);
    EXPECT_TRUE(iconShown);  // though the window is shown
    EXPECT_TRUE(stopOffered);
    EXPECT_EQ(ui().Label3->text(), "0");
    EXPECT_FALSE(form1->TrayIcon1->isVisible());  // back as it was
    EXPECT_FALSE(menu().stop->isVisible());
}

TEST_F(RingingAlertsTest, TrayMenuEntriesHideRestoreShowTheFloatingClockAndQuit) {
    tray.available = true;
    form1->show();
    menu().showHide->trigger();
    EXPECT_FALSE(form1->isVisible());
    EXPECT_TRUE(form1->TrayIcon1->isVisible());
    menu().refresh();
    EXPECT_EQ(menu().showHide->text(), "Hauptfenster anzeigen");
    menu().showHide->trigger();
    EXPECT_TRUE(form1->isVisible());

    menu().floating->trigger();
    EXPECT_TRUE(form2->isVisible());

    menu().help->trigger();
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened[0].fileName(), QString("Vantilo-Handbuch.pdf"));

    // Quitting works from the tray too, while the window is hidden there.
    menu().showHide->trigger();
    bool closed = false;
    QObject::connect(form1.get(), &TForm1::closed, [&] { closed = true; });
    menu().quit->trigger();
    EXPECT_TRUE(closed);
}

TEST_F(RingingAlertsTest, TooltipShowsTheTimeAndWhatIsSet) {
    tickAt(QTime(10, 0, 5));
    EXPECT_EQ(form1->TrayIcon1->toolTip(), "Vantilo 10:00:05");
    // 07:00:00 is already past at 10:00:05, so the next tick does not ring; it only takes the
    // countdown from 00:05:00 to 00:04:59.
    armAlarm(7, 0, 0);
    startCountdown(5, 0);
    nextTick();
    EXPECT_EQ(form1->TrayIcon1->toolTip(), "Vantilo 10:00:06\nAlarm 07:00:00\nCountdown 00:04:59");
}

}  // namespace
