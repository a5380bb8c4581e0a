// SPDX-License-Identifier: GPL-3.0-or-later
// Gaps in the ticks (a suspend, a clock set forward): an alarm or a countdown expiry inside
// the gap rings once, late, and says so; chimes stay silent; the stopwatch counts the gap.
#include "timing/missed_moments.h"

#include <optional>

#include "timing_test_support.h"

namespace {

class MissedMomentsTest : public TimingFixture {
protected:
    // The machine sleeps until `time` of the same day (real time passes, no tick runs),
    // wakes and ticks; the tones then play out.
    void suspendUntil(const QTime& time) {
        clock.advanceMs(clock.now().time().msecsTo(time));
        tick();
        playOut();
    }
    // The alarm set to 07:00:00 and on; each tone records the open notifications' titles
    // into titles, then STOP is clicked.
    void armSevenOClockAlarm(QStringList& titles) {
        ui().alarmHourEdit->setValue(7);
        ui().alarmMinuteEdit->setValue(0);
        ui().alarmSecondEdit->setValue(0);
        ui().alarmBox->setChecked(true);
        listen([&titles, this](const PlayedTone&) {
            for (const auto& n : notifier.open()) titles << n.title;
            postClick(ui().alarmStopButton);
        });
    }
};

// A suspend from 06:50:00 to 07:30:07 of the test day: the 07:00 chime, no chime moment at
// either end.
const QTime GapStart(6, 50, 0);
const QTime GapEnd(7, 30, 7);

TEST_F(MissedMomentsTest, AnAlarmInsideAFortyMinuteGapRingsOnceLate) {
    QStringList titles;
    armSevenOClockAlarm(titles);
    tickAt(GapStart);
    suspendUntil(GapEnd);
    EXPECT_EQ(heard(), std::vector<HeardTone>{AlarmTone});
    EXPECT_EQ(titles, QStringList{"Alarm 07:00:00, verspätet: geläutet um 07:30:07"});
    nextTick();
    EXPECT_EQ(countOf(AlarmTone), 1);
}

TEST_F(MissedMomentsTest, TheLateNoticeSpeaksTheInterfaceLanguage) {
    ASSERT_TRUE(MainWindowControls::language(*mainWindow).switchTo("en"));
    QStringList titles;
    armSevenOClockAlarm(titles);
    tickAt(GapStart);
    suspendUntil(QTime(7, 41, 12));
    EXPECT_EQ(titles, QStringList{"Alarm 07:00:00, late: rung at 07:41:12"});
    MainWindowControls::language(*mainWindow).switchTo("de");
}

TEST_F(MissedMomentsTest, ACountdownRunningOutInsideAGapRingsLateAndStartsAgain) {
    ui().countdownMinutesEdit->setValue(10);
    ui().countdownBox->setChecked(true);
    QStringList titles;
    std::int32_t restWhileRinging = 0;
    listen([&](const PlayedTone&) {
        for (const auto& n : notifier.open()) titles << n.title;
        restWhileRinging = MainWindowControls::timingAids(*mainWindow).countdown.secondsLeft();
        postClick(ui().countdownStopButton);
    });
    tickAt(GapStart);
    suspendUntil(GapEnd);
    EXPECT_EQ(countOf(AlarmTone), 1);
    EXPECT_EQ(titles, QStringList{"Countdown 00:10:00, verspätet: geläutet um 07:30:07"});
    EXPECT_EQ(restWhileRinging, 600);  // reloaded as at any expiry
}

TEST_F(MissedMomentsTest, AGapWithNothingDueIsSilentAndCountsDown) {
    ui().countdownMinutesEdit->setValue(50);
    ui().countdownBox->setChecked(true);
    ui().alarmHourEdit->setValue(8);
    ui().alarmBox->setChecked(true);  // 08:01:01, after the gap
    MainWindowControls::timingAids(*mainWindow).stopwatch.start();
    tickAt(GapStart);
    suspendUntil(GapEnd);
    EXPECT_TRUE(sound.tones.empty());
    EXPECT_TRUE(notifier.shown.isEmpty());
    // The 2407 seconds after 06:50:00 are gone from the countdown and on the stopwatch.
    EXPECT_EQ(MainWindowControls::timingAids(*mainWindow).countdown.secondsLeft(),
              50 * 60 - 1 - 2407);
    EXPECT_EQ(MainWindowControls::timingAids(*mainWindow).stopwatch.count(), 1 + 2407);
}

TEST(LatestPassedOverTest, TheLatestOccurrenceAfterTheFirstReadingUpToTheSecond) {
    const QDate day(2026, 12, 14);
    const QDateTime start(day, QTime(23, 0, 0));
    struct Case {
        QTime time;
        int from, to;  // seconds after 23:00:00, as the clock reads
        std::optional<QDate> date;
    };
    const Case cases[] = {
        {QTime(23, 30, 0), 0, 3600, day},
        {QTime(23, 0, 0), 0, 3600, std::nullopt},    // the first reading was handled before
        {QTime(0, 0, 0), 0, 3600, day.addDays(1)},   // the second now handled
        {QTime(0, 30, 0), 0, 7200, day.addDays(1)},  // past midnight
        {QTime(12, 0, 0), 0, 3600, std::nullopt},
        {QTime(12, 0, 0), 0, 3 * 86400, day.addDays(3)},  // the latest of three
        {QTime(), 0, 3 * 86400, std::nullopt},            // minute or second 60
        {QTime(22, 30, 0), 0, -3600, std::nullopt},       // the clock went back
        {QTime(7, 30, 0), -16 * 3600, -4 * 3600 + 1,
         day},  // a zone further east: 07:00 to 19:00:01
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LatestPassedOver(c.time, start.addSecs(c.from), start.addSecs(c.to)), c.date)
            << c.time.toString().toStdString() << " in " << c.from << ".." << c.to;
    }
}

}  // namespace
