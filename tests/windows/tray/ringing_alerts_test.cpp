// SPDX-License-Identifier: GPL-3.0-or-later
// What rings reaches the desktop: the notification with its Stop action, the urgency request,
// and the tray icon's ringing state, menu and tooltip.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QSystemTrayIcon>

#include "timing_test_support.h"
#include "windows/tray/tray_menu.h"

namespace {

class RingingAlertsTest : public TimingFixture {
protected:
    void armAlarm(int h, int m, int s) {
        ui().alarmHourEdit->setValue(h);
        ui().alarmMinuteEdit->setValue(m);
        ui().alarmSecondEdit->setValue(s);
        ui().alarmBox->setChecked(true);
    }
    void startCountdown(int m, int s) {
        ui().countdownHoursEdit->setValue(0);
        ui().countdownMinutesEdit->setValue(m);
        ui().countdownSecondsEdit->setValue(s);
        ui().countdownBox->setChecked(true);
    }
    QStringList openTitles() const {
        QStringList titles;
        for (const auto& n : notifier.open()) titles << n.title;
        return titles;
    }
    DesktopNotifier::Id openId(const QString& title) const {
        for (const auto& n : notifier.open())
            if (n.title == title) return n.id;
        return 0;
    }
    TrayMenu& menu() { return *MainWindowControls::tray(*mainWindow).menu(); }
    // Escape from the event queue, to whatever has the focus, as the user's key reaches a
    // pumping loop.
    static void pressEscape() {
        QMetaObject::invokeMethod(
            qApp,
            [] {
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(QApplication::focusWidget(), &escape);
            },
            Qt::QueuedConnection);
    }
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
        if (tones == 3) {
            alarmStillRang = aids().alarm.ringing();
            postClick(ui().alarmStopButton);
        }
    });
    tickAt(QTime(10, 20, 28));
    nextTick();
    nextTick();  // 10:20:30
    playOut();

    EXPECT_EQ(whileBoth, (QStringList{"Alarm 10:20:30", "Countdown 00:00:03"}));
    const auto& first = notifier.shown.front();
    EXPECT_EQ(first.actions, (QStringList{"stop", "Stopp", "snooze", "Schlummern (5 min)"}));
    EXPECT_EQ(notifier.attentionRequests, 2);
    // The countdown's Stop did what its STOP button does, and nothing to the alarm.
    EXPECT_FALSE(ui().countdownBox->isChecked());
    EXPECT_FALSE(aids().countdown.ringing());
    EXPECT_TRUE(alarmStillRang);
    // The alarm's STOP button withdrew the alarm's notification.
    EXPECT_FALSE(aids().alarm.ringing());
    EXPECT_TRUE(openTitles().isEmpty());
    EXPECT_EQ(notifier.shown.size(), 2);
}

TEST_F(RingingAlertsTest, ANotificationOfAnotherKindOrActionStopsNothing) {
    armAlarm(10, 20, 30);
    listen([&, n = 0](const PlayedTone&) mutable {
        if (++n == 1) {
            notifier.invoke(openId("Alarm 10:20:30"), "default");
            notifier.invoke(999, "stop");
        }
        if (n == 3) postClick(ui().alarmStopButton);
    });
    tickAt(QTime(10, 20, 30));
    playOut();
    EXPECT_EQ(countOf(AlarmTone), 3);
}

// The keyboard meets the ringing: the STOP button has the focus, Escape stops, and the focus
// goes back where it was, not on to the next control after the buttons. (From a field the user
// types in the STOP button takes no focus: timing_snooze_test.cpp.)
TEST_F(RingingAlertsTest, StopTakesTheFocusEscapeStopsAndTheFocusGoesBack) {
    mainWindow->show();
    QApplication::setActiveWindow(mainWindow.get());
    ui().countdownBox->setFocus(Qt::TabFocusReason);
    armAlarm(10, 20, 30);
    startCountdown(0, 3);
    QStringList focusAtTone;
    listen([&, n = 0](const PlayedTone&) mutable {
        focusAtTone << QApplication::focusWidget()->objectName();
        // Both ring from 10:20:30: the countdown's button came last and has the focus.
        if (++n == 2) postClick(ui().countdownStopButton);
        if (n == 3) pressEscape();
    });
    tickAt(QTime(10, 20, 28));
    nextTick();
    nextTick();  // 10:20:30
    playOut();
    ASSERT_GE(focusAtTone.size(), 3);
    EXPECT_EQ(focusAtTone[1], "countdownStopButton");
    EXPECT_EQ(focusAtTone[2], "alarmStopButton");  // the alarm's STOP, still shown, took it over
    EXPECT_FALSE(aids().alarm.ringing());
    EXPECT_FALSE(aids().countdown.ringing());
    EXPECT_EQ(countOf(AlarmTone), 3);
    EXPECT_TRUE(ui().alarmStopButton->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), ui().countdownBox);

    // With nothing ringing, Escape keeps its other uses: in the formula field it closes the
    // panel and stops nothing.
    ui().formulaEdit->setFocus(Qt::TabFocusReason);
    ui().formulaEdit->setText("1");
    ASSERT_TRUE(ui().calculatorPanel->isVisible());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(ui().formulaEdit, &escape);
    EXPECT_FALSE(ui().calculatorPanel->isVisible());
}

TEST_F(RingingAlertsTest, AWindowLeftWhileSomethingRingsAsksForAttention) {
    QWidget other;
    mainWindow->show();
    other.show();
    QCoreApplication::processEvents();  // the platform's own activation of the new window
    QApplication::setActiveWindow(mainWindow.get());
    QCoreApplication::processEvents();
    armAlarm(10, 20, 30);
    std::vector<int> requests;
    listen([&, n = 0](const PlayedTone&) mutable {
        requests.push_back(notifier.attentionRequests);
        switch (++n) {
            case 1:  // the user looks elsewhere
                QApplication::setActiveWindow(&other);
                break;
            case 2:  // and comes back
                QApplication::setActiveWindow(mainWindow.get());
                break;
            case 3:
                postClick(ui().alarmStopButton);
                break;
        }
    });
    tickAt(QTime(10, 20, 30));
    playOut();
    // The active window asked nothing when the ringing started; left, it asked; back, no more.
    EXPECT_EQ(requests, (std::vector<int>{0, 1, 1}));
    // Nothing rings: leaving the window asks nothing.
    QApplication::setActiveWindow(&other);
    EXPECT_EQ(notifier.attentionRequests, 1);
}

TEST_F(RingingAlertsTest, TheTrayShowsTheRingingAndItsMenuStopsIt) {
    tray.available = true;
    mainWindow->show();
    menu().refresh();
    EXPECT_FALSE(menu().stop->isVisible());
    EXPECT_EQ(menu().showHide->text(), "Hauptfenster ausblenden");
    armAlarm(10, 20, 30);
    bool iconShown = false;
    bool stopOffered = false;
    listen([&](const PlayedTone&) {
        iconShown = MainWindowControls::tray(*mainWindow).icon()->isVisible();
        menu().refresh();
        stopOffered = menu().stop->isVisible();
        menu().stop->trigger();
    });
    tickAt(QTime(10, 20, 30));
    EXPECT_EQ(countOf(AlarmTone), 1);
    EXPECT_TRUE(iconShown);  // though the window is shown
    EXPECT_TRUE(stopOffered);
    EXPECT_FALSE(aids().alarm.ringing());
    EXPECT_FALSE(MainWindowControls::tray(*mainWindow).icon()->isVisible());  // back as it was
    EXPECT_FALSE(menu().stop->isVisible());
}

TEST_F(RingingAlertsTest, TrayMenuEntriesHideRestoreShowTheFloatingClockAndQuit) {
    tray.available = true;
    mainWindow->show();
    menu().showHide->trigger();
    EXPECT_FALSE(mainWindow->isVisible());
    EXPECT_TRUE(MainWindowControls::tray(*mainWindow).icon()->isVisible());
    menu().refresh();
    EXPECT_EQ(menu().showHide->text(), "Hauptfenster anzeigen");
    menu().showHide->trigger();
    EXPECT_TRUE(mainWindow->isVisible());

    menu().floating->trigger();
    EXPECT_TRUE(floatingClock->isVisible());

    menu().help->trigger();
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened[0].fileName(), QString("Vantilo-Handbuch.pdf"));

    // Quitting works from the tray too, while the window is hidden there.
    menu().showHide->trigger();
    bool closed = false;
    QObject::connect(mainWindow.get(), &MainWindow::closed, [&] { closed = true; });
    menu().quit->trigger();
    EXPECT_TRUE(closed);
}

TEST_F(RingingAlertsTest, TooltipShowsTheTimeAndWhatIsSet) {
    tickAt(QTime(10, 0, 5));
    EXPECT_EQ(MainWindowControls::tray(*mainWindow).icon()->toolTip(), "Vantilo 10:00:05");
    armAlarm(7, 0, 0);
    startCountdown(5, 0);
    nextTick();
    EXPECT_EQ(MainWindowControls::tray(*mainWindow).icon()->toolTip(),
              "Vantilo 10:00:06\nAlarm 07:00:00\nCountdown 00:04:59");
}

}  // namespace
