// SPDX-License-Identifier: GPL-3.0-or-later
// The tick when the wall clock does not simply run on: set back, set forward, suspended, the
// nights of the daylight-saving changes (in Europe/Berlin, set here) and changes of the time
// zone. Nothing chimes or rings twice for one moment, an alarm time that the local time jumps
// over rings right after the jump, marked late, and the stopwatch counts real seconds.
#include <cstdlib>
#include <ctime>
#include <optional>
#include <ostream>
#include <string>

#include <QTimeZone>

#include "timing_test_support.h"

namespace {

class ClockChangeTest : public BerlinTimingFixture {
protected:
    void armAt(const QTime& time) {
        ui().alarmHourEdit->setValue(time.hour());
        ui().alarmMinuteEdit->setValue(time.minute());
        ui().alarmSecondEdit->setValue(time.second());
        ui().alarmBox->setChecked(true);
    }
    // Each ringing is stopped at its first tone; the tones' start times are kept.
    void stopEachRinging() {
        listen([this](const PlayedTone& tone) {
            if (tone.frequency == AlarmTone.frequency) {
                alarmsAt << tone.startedAt;
                postClick(ui().alarmStopButton);
            }
            if (tone.frequency == HourTone.frequency) hourTonesAt << tone.startedAt;
        });
    }
    // Local time and UTC offset, as a user would read them off the clock.
    static QStringList shown(const QList<QDateTime>& times) {
        QStringList out;
        for (const QDateTime& t : times) out << t.toString(QStringLiteral("dd. HH:mm:ss t"));
        return out;
    }

    QList<QDateTime> alarmsAt;
    QList<QDateTime> hourTonesAt;
};

class ClockSetBackTest : public ClockChangeTest, public ::testing::WithParamInterface<int> {};

TEST_P(ClockSetBackTest, NothingRingsTwiceTheDisplayFollowsAndTheStopwatchCountsOn) {
    const int back = GetParam();
    ui().quarterChimeBox->setChecked(false);
    armAt(QTime(13, 0, 2));
    stopEachRinging();
    MainWindowControls::timingAids(*mainWindow).stopwatch.start();
    tickAt(QTime(12, 59, 58));
    runFor(10'000);  // 13:00:08: the chime and the alarm have sounded
    ASSERT_EQ(hourTonesAt.size(), 1);
    ASSERT_EQ(alarmsAt.size(), 1);

    clock.set(clock.now().addSecs(-back));
    tick();
    EXPECT_EQ(shownTime(), clock.now().toString(QStringLiteral("hh:mm:ss")));
    runFor((back + 10) * 1000);  // the same moments come round again, and ten seconds more
    EXPECT_EQ(hourTonesAt.size(), 1);
    EXPECT_EQ(alarmsAt.size(), 1);
    EXPECT_EQ(notifier.shown.size(), 1);
    EXPECT_EQ(shownTime(), clock.now().toString(QStringLiteral("hh:mm:ss")));
    // Every real second counted once: the first tick, ten, then back + 10.
    EXPECT_EQ(aids().stopwatch.count(), 1 + 10 + back + 10);
}

INSTANTIATE_TEST_SUITE_P(Steps, ClockSetBackTest, ::testing::Values(5, 70, 3600));

TEST_F(ClockChangeTest, AClockSetBackMoreThanADayStartsAfreshButTheAlarmKeepsItsDay) {
    ui().hourlyChimeBox->setChecked(false);
    armAt(QTime(10, 0, 2));
    stopEachRinging();
    tickAt(QTime(10, 0, 0));
    runFor(5000);
    ASSERT_EQ(alarmsAt.size(), 1);
    testing::internal::CaptureStderr();
    clock.set(clock.now().addDays(-2).addSecs(-10));  // 09:59:55 two days earlier
    tick();
    runFor(10'000);  // the moment two days earlier is handled anew: a new day's alarm
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("more than a day"), std::string::npos) << err;
    EXPECT_EQ(alarmsAt.size(), 2);
    // Forward again, past the first day's alarm, which has rung: nothing rings.
    clock.set(clock.now().addDays(2).addSecs(20));
    tick();
    runFor(10'000);
    EXPECT_EQ(alarmsAt.size(), 2);
    EXPECT_EQ(notifier.shown.size(), 2);
}

struct DaylightCase {
    QDate night;
    QTime alarm;
    // When the alarm's one tone starts, as the clock shows it: after the strokes of the hour
    // when it rings at a full hour (the chime comes first in a tick).
    QString rings;
    // The notification: late when the change skipped the set time.
    QString title;
};

// Names the case in test lists, e.g. "2027-03-28 02:30".
void PrintTo(const DaylightCase& c, std::ostream* out) {
    *out << c.night.toString(Qt::ISODate).toStdString() << ' '
         << c.alarm.toString(QStringLiteral("HH:mm")).toStdString();
}

class DaylightSavingTest : public ClockChangeTest,
                           public ::testing::WithParamInterface<DaylightCase> {};

TEST_P(DaylightSavingTest, TheAlarmRingsOnceAtTheRightMomentAndTheChimesFollowTheClock) {
    const DaylightCase& c = GetParam();
    ui().quarterChimeBox->setChecked(false);
    armAt(c.alarm);
    stopEachRinging();
    clock.set(QDateTime(c.night, QTime(1, 59, 50)));
    tick();
    // To ten seconds after the local 03:00 that comes last.
    const QDateTime end = QDateTime(c.night, QTime(3, 0, 10));
    runFor(clock.now().msecsTo(end));
    EXPECT_EQ(shown(alarmsAt), QStringList{c.rings});
    ASSERT_EQ(notifier.shown.size(), 1);
    EXPECT_EQ(notifier.shown[0].title, c.title);
    const bool spring = c.night.month() == 3;
    // The hour 02:00 that the change back brings round again does not strike again.
    const QStringList strokes =
        spring ? QStringList(3, QStringLiteral("28. 03:00:00 CEST"))
               : QStringList{"31. 02:00:00 CEST", "31. 02:00:01 CEST", "31. 03:00:00 CET",
                             "31. 03:00:01 CET", "31. 03:00:02 CET"};
    QStringList hours = shown(hourTonesAt);
    EXPECT_EQ(hours.size(), strokes.size()) << hours.join(", ").toStdString();
    if (spring) {
        // The alarm's tone takes its turn between the strokes at 03:00.
        for (const QString& h : hours) EXPECT_TRUE(h.startsWith("28. 03:00:0")) << h.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Berlin2027, DaylightSavingTest,
    ::testing::Values(
        // 02:00 CET becomes 03:00 CEST: 02:30 does not exist that night.
        DaylightCase{QDate(2027, 3, 28), QTime(2, 30), "28. 03:00:03 CEST",
                     "Alarm 02:30:00, verspätet: geläutet um 03:00:00"},
        DaylightCase{QDate(2027, 3, 28), QTime(3, 0), "28. 03:00:03 CEST", "Alarm 03:00:00"},
        // 03:00 CEST becomes 02:00 CET: 02:30 comes twice, 03:00 once.
        DaylightCase{QDate(2027, 10, 31), QTime(2, 30), "31. 02:30:00 CEST", "Alarm 02:30:00"},
        DaylightCase{QDate(2027, 10, 31), QTime(3, 0), "31. 03:00:03 CET", "Alarm 03:00:00"}));

class ForwardGapTest : public ClockChangeTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ForwardGapTest, AStepOrASuspendRingsWhatFellInsideOnceLate) {
    const bool suspend = GetParam();
    armAt(QTime(10, 30, 0));
    stopEachRinging();
    MainWindowControls::timingAids(*mainWindow).stopwatch.start();
    tickAt(QTime(10, 0, 1));
    constexpr int gap = 2 * 3600 + 6;  // to 12:00:07
    if (suspend) {
        clock.advanceMs(gap * 1000);  // real time passes, no tick runs
    } else {
        clock.set(clock.now().addSecs(gap));
    }
    tick();
    playOut();
    EXPECT_EQ(alarmsAt.size(), 1);
    ASSERT_EQ(notifier.shown.size(), 1);
    EXPECT_EQ(notifier.shown[0].title, "Alarm 10:30:00, verspätet: geläutet um 12:00:07");
    EXPECT_TRUE(hourTonesAt.isEmpty());  // the chimes of the gap stay silent
    const int played = static_cast<int>(QTime(12, 0, 7).secsTo(clock.now().time()));
    runFor(5000);
    EXPECT_EQ(alarmsAt.size(), 1);
    // A suspend is real time; a clock set forward is not.
    EXPECT_EQ(aids().stopwatch.count(), 1 + (suspend ? gap : 0) + played + 5);
}

INSTANTIATE_TEST_SUITE_P(Ways, ForwardGapTest, ::testing::Bool());

TEST_F(ClockChangeTest, AZoneChangeEastRingsTheAlarmItSkippedOnceLate) {
    // The system zone goes from UTC to Asia/Tokyo at 10:00:05; the alarm is set to 10:30.
    clock.setZone(QTimeZone("UTC"));
    armAt(QTime(10, 30, 0));
    stopEachRinging();
    tickAt(QTime(10, 0, 1));
    runFor(3000);
    clock.setZone(QTimeZone("Asia/Tokyo"));
    runFor(1000);
    EXPECT_EQ(shownTime(), "19:00:05");
    playOut();
    EXPECT_EQ(shown(alarmsAt), QStringList{"14. 19:00:05 JST"});
    ASSERT_EQ(notifier.shown.size(), 1);
    EXPECT_EQ(notifier.shown[0].title, "Alarm 10:30:00, verspätet: geläutet um 19:00:05");
    runFor(60'000);
    EXPECT_EQ(alarmsAt.size(), 1);
    EXPECT_TRUE(hourTonesAt.isEmpty());  // the hours the jump skipped stay silent
}

TEST_F(ClockChangeTest, AZoneChangeWestRepeatsNothingThatSoundedThatDate) {
    // From Berlin to London (an hour back) at 10:30:05, after the chimes of 10:00, 10:15 and
    // 10:30 and the alarm at 10:30 have sounded; then the same hour once more, in which only
    // 09:45 had not sounded.
    const HeardTone quarterTone{1000, 1000, 30};
    clock.setZone(QTimeZone("Europe/Berlin"));
    armAt(QTime(10, 30, 0));
    stopEachRinging();
    tickAt(QTime(9, 59, 58));
    runFor((30 * 60 + 7) * 1000);
    ASSERT_EQ(hourTonesAt.size(), 10);
    ASSERT_EQ(countOf(quarterTone), 1 + 2);
    ASSERT_EQ(alarmsAt.size(), 1);
    clock.setZone(QTimeZone("Europe/London"));
    runFor(3600 * 1000);
    EXPECT_EQ(shownTime(), "10:30:05");
    EXPECT_EQ(hourTonesAt.size(), 10);
    EXPECT_EQ(countOf(quarterTone), 1 + 2 + 3);
    EXPECT_EQ(alarmsAt.size(), 1);
    EXPECT_EQ(notifier.shown.size(), 1);
    runFor(15 * 60 * 1000);  // and 10:45
    EXPECT_EQ(countOf(quarterTone), 1 + 2 + 3 + 3);
}

}  // namespace
