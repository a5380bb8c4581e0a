// SPDX-License-Identifier: GPL-3.0-or-later
// The timing aids' models on their own: no window, settings read from the test's variables,
// and a tone output that keeps the queued tones and plays them when the test says so.
#include <gtest/gtest.h>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>

#include <deque>
#include <functional>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "timing/alarm_model.h"
#include "timing/beeper_model.h"
#include "timing/chime_model.h"
#include "timing/countdown_model.h"
#include "timing/stopwatch_model.h"

namespace {

struct Tone {
    std::int32_t frequency;
    std::int32_t duration;
    int volume;
    bool operator==(const Tone&) const = default;
};

const Tone Ring{800, 1000, 127};

// Keeps the queued tones; play() starts and finishes the first of them (reading its volume
// then), as the sound queue does in its turn.
struct Speaker {
    std::deque<ToneRequest> queued;
    std::vector<Tone> tones;

    ToneOutput output() {
        return {[this](ToneRequest tone) { queued.push_back(std::move(tone)); }, {}};
    }
    bool play() {
        if (queued.empty()) return false;
        ToneRequest tone = std::move(queued.front());
        queued.pop_front();
        tones.push_back({tone.frequency, tone.duration, tone.volume ? tone.volume() : 0});
        if (tone.done) tone.done();
        return true;
    }
    // Plays up to `limit` tones; a ringing that nobody stops fails instead of hanging.
    void playAll(std::size_t limit = 200) {
        for (std::size_t n = 0; n < limit; ++n) {
            if (!play()) return;
        }
        if (!queued.empty()) ADD_FAILURE() << "still ringing after " << limit << " tones";
    }
    // What a stop does to the queue: the waiting tones go unheard.
    void removeAll() {
        while (!queued.empty()) {
            ToneRequest tone = std::move(queued.front());
            queued.pop_front();
            if (tone.done) tone.done();
        }
    }
    int count(std::int32_t frequency) const {
        int n = 0;
        for (const Tone& t : tones) n += t.frequency == frequency ? 1 : 0;
        return n;
    }
};

struct Switches {
    bool hourly = true, quarterly = true, beeper = true;
    std::int32_t beeps = 2;
    int volume = 30;

    ChimeModel::Settings settings() {
        return {[this] { return hourly; },
                [this] { return quarterly; },
                [this] { return beeper; },
                [this] { return beeps; },
                [this] { return static_cast<TVolumeLevel>(volume); },
                [] { return 30; }};
    }
};

// What a ringing model announced: each start with its lateness, each call to ring (the stop
// control comes forward), each end.
struct RingLog {
    std::vector<std::optional<std::int64_t>> started;
    int shown = 0;
    int finished = 0;

    template <typename Model>
    void follow(Model& model) {
        QObject::connect(&model, &Model::ringingChanged, [this, &model](bool ringing) {
            if (ringing) {
                started.push_back(model.lateAt());
            } else {
                ++finished;
            }
        });
        QObject::connect(&model, &Model::rang, [this] { ++shown; });
    }
};

const QDate TestDay(2026, 3, 10);

// A local time on a test day, as the tick reads it.
QDateTime Local(const QTime& time, QDate date = TestDay) {
    return QDateTime(date, time);
}

TEST(ChimeModelTest, CountsTheHoursAndQuartersAndAddsTheBeeperBurst) {
    struct Case {
        int hour, minute, second;
        int low, middle, high;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 2},  // midnight: no hour tone, the beeper still bursts
        {12, 0, 0, 12, 0, 2},
        {13, 0, 0, 1, 0, 2},
        {23, 0, 0, 11, 0, 2},
        {9, 15, 0, 0, 1, 2},
        {9, 30, 0, 0, 2, 2},
        {9, 45, 0, 0, 3, 2},
        {9, 0, 1, 0, 0, 0},  // only the second :00
                             // chimes
        {9, 20, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Speaker speaker;
        Switches switches;
        ChimeModel chimes(speaker.output(), switches.settings());
        chimes.strike(Local(QTime(c.hour, c.minute, c.second)));
        speaker.playAll();
        EXPECT_EQ(speaker.count(500), c.low) << c.hour << ":" << c.minute << ":" << c.second;
        EXPECT_EQ(speaker.count(1000), c.middle) << c.hour << ":" << c.minute;
        EXPECT_EQ(speaker.count(2000), c.high) << c.hour << ":" << c.minute;
        EXPECT_EQ(speaker.tones.size(), static_cast<std::size_t>(c.low + c.middle + c.high));
    }
}

TEST(ChimeModelTest, SwitchesGateTheirSequenceAndTheVolumeIsReadPerTone) {
    Speaker speaker;
    Switches switches;
    switches.hourly = false;
    ChimeModel chimes(speaker.output(), switches.settings());
    chimes.strike(Local(QTime(12, 0, 0)));
    EXPECT_TRUE(speaker.tones.empty());  // queued, not yet started
    switches.hourly = true;              // read when the sequences were queued
    speaker.play();
    switches.volume = 90;  // changed while the first beep sounds
    speaker.play();
    EXPECT_FALSE(speaker.play());
    EXPECT_EQ(speaker.tones, (std::vector<Tone>{{2000, 500, 30}, {2000, 500, 90}}));
}

TEST(ChimeModelTest, AMomentTheLocalTimeBringsRoundAgainStaysSilent) {
    // The change back from summer time, or to a zone further west: 02:00 and 02:15 come again.
    const QTimeZone berlin("Europe/Berlin");
    const QDate night(2027, 10, 31);
    const QDateTime summer =
        QDateTime(night, QTime(0, 0), Qt::UTC).toTimeZone(berlin);  // 02:00 CEST
    Speaker speaker;
    Switches switches;
    switches.beeper = false;
    ChimeModel chimes(speaker.output(), switches.settings());
    for (const int minutes : {0, 15, 60, 75, 120}) chimes.strike(summer.addSecs(minutes * 60));
    speaker.playAll();
    // 02:00 and 02:15 CEST, then 02:00 and 02:15 CET again (silent), then 03:00 CET.
    EXPECT_EQ(speaker.count(500), 2 + 3);
    EXPECT_EQ(speaker.count(1000), 1);
    chimes.strike(summer.addDays(1));  // the next day's 02:00
    speaker.playAll();
    EXPECT_EQ(speaker.count(500), 2 + 3 + 2);
}

TEST(BeeperModelTest, BurstsEveryIntervalFromTheSwitchingOn) {
    Speaker speaker;
    Switches switches;
    switches.hourly = switches.quarterly = false;
    switches.beeps = 1;
    ChimeModel chimes(speaker.output(), switches.settings());
    bool on = false;
    std::int32_t interval = 3;
    BeeperModel beeper(
        chimes, [&] { return on; }, [&] { return interval; });

    beeper.step();  // off: nothing counts
    EXPECT_EQ(beeper.secondsLeft(), 0);
    on = true;
    beeper.switched();
    EXPECT_EQ(beeper.secondsLeft(), 3);
    std::vector<int> beepsAfterStep;
    for (int i = 0; i < 6; ++i) {
        beeper.step();
        speaker.playAll();
        beepsAfterStep.push_back(speaker.count(2000));
    }
    EXPECT_EQ(beepsAfterStep, (std::vector<int>{0, 0, 1, 1, 1, 2}));
    interval = 5;  // a new interval counts from the next reload
    beeper.step();
    EXPECT_EQ(beeper.secondsLeft(), 2);
}

TEST(BeeperModelTest, AnExpiryWhileABurstStillPlaysQueuesTheNextBurstWhole) {
    Speaker speaker;
    Switches switches;
    switches.beeps = 3;
    ChimeModel chimes(speaker.output(), switches.settings());
    BeeperModel beeper(
        chimes, [] { return true; }, [] { return 1; });
    beeper.switched();
    beeper.step();
    speaker.play();  // the burst outlasts the one-second interval
    beeper.step();
    speaker.playAll();
    EXPECT_EQ(speaker.count(2000), 6);
    EXPECT_EQ(beeper.secondsLeft(), 1);
}

struct AlarmRig {
    Speaker speaker;
    RingLog log;
    bool armed = true;
    std::int32_t hour = 7, minute = 0, second = 0;
    std::int32_t snoozeMinutes = 5;
    AlarmModel alarm{speaker.output(),
                     {[this] { return armed; }, [this] { return hour; }, [this] { return minute; },
                      [this] { return second; }, [this] { return snoozeMinutes; }}};
    AlarmRig() { log.follow(alarm); }
    // The tick of a second that reads `reading`.
    void step(const QDateTime& reading) { alarm.step(reading.toSecsSinceEpoch(), reading); }
    void step(const QTime& time, QDate date = TestDay) { step(Local(time, date)); }
    // Plays `tones` tones, then stops as the stop button does and lets the queue run out.
    void stopAfter(std::size_t tones) {
        for (std::size_t n = 0; n < tones; ++n) speaker.play();
        alarm.stop();
        speaker.removeAll();
    }
};

using Starts = std::vector<std::optional<std::int64_t>>;

TEST(AlarmModelTest, RingsAtTheSetSecondUntilStopped) {
    AlarmRig rig;
    rig.step(QTime(6, 59, 59));
    EXPECT_TRUE(rig.speaker.queued.empty());
    rig.step(QTime(7, 0, 0));
    EXPECT_EQ(rig.speaker.queued.size(), 1u);  // one tone waits at a time
    rig.speaker.play();
    EXPECT_EQ(rig.speaker.queued.size(), 1u);  // the next is asked for when one is over
    rig.stopAfter(2);
    EXPECT_EQ(rig.speaker.tones, std::vector<Tone>(3, Ring));
    EXPECT_FALSE(rig.alarm.ringing());
    EXPECT_EQ(rig.log.started, Starts{std::nullopt});
    EXPECT_EQ(rig.log.shown, 1);
    EXPECT_EQ(rig.log.finished, 1);
}

TEST(AlarmModelTest, NeverRingsDisarmedOrAtMinuteOrSecondSixty) {
    for (const auto& [armed, minute, second] :
         {std::tuple{false, 0, 0}, std::tuple{true, 60, 0}, std::tuple{true, 0, 60}}) {
        AlarmRig rig;
        rig.armed = armed;
        rig.minute = minute;
        rig.second = second;
        for (const QTime& t : {QTime(7, 0, 0), QTime(8, 0, 0), QTime(7, 1, 0)}) rig.step(t);
        rig.step(QTime(6, 0, 0), TestDay.addDays(3));  // a jump over three days
        rig.speaker.playAll();
        EXPECT_TRUE(rig.speaker.tones.empty()) << armed << " " << minute << " " << second;
        EXPECT_TRUE(rig.log.started.empty());
    }
}

TEST(AlarmModelTest, RingingAgainWhileRingingKeepsOneRingingAndOneStopSilencesIt) {
    AlarmRig rig;
    rig.step(QTime(7, 0, 0));
    rig.speaker.play();
    rig.alarm.ring();  // the same kind rings again while it rings
    EXPECT_EQ(rig.speaker.queued.size(), 1u);
    rig.stopAfter(2);
    EXPECT_EQ(rig.speaker.tones.size(), 3u);
    EXPECT_EQ(rig.log.started.size(), 1u);
    EXPECT_EQ(rig.log.shown, 2);  // the second call brings the stop button forward only
    EXPECT_EQ(rig.log.finished, 1);
}

TEST(AlarmModelTest, RingsOncePerDateWhateverTheReadingsHandedToIt) {
    // Reaching the set time rings; the same date's set time never rings twice.
    AlarmRig rig;
    rig.hour = 2;
    rig.minute = 30;
    rig.step(QTime(2, 30, 0));
    rig.stopAfter(1);
    rig.step(QTime(2, 30, 0));
    rig.step(QTime(2, 0, 0));  // back
    rig.step(QTime(3, 0, 0));  // and over 02:30 again
    rig.speaker.playAll();
    EXPECT_EQ(rig.log.started.size(), 1u);
    rig.step(QTime(2, 30, 0), TestDay.addDays(1));  // the next date rings again
    EXPECT_EQ(rig.log.started.size(), 2u);
}

TEST(AlarmModelTest, AJumpOverTheSetTimeRingsOnceLate) {
    // A suspend or a clock set forward, from 06:50 to 06:55 and on to 07:30.
    AlarmRig rig;
    rig.step(QTime(6, 50, 0));
    rig.step(QTime(6, 55, 0));
    EXPECT_TRUE(rig.log.started.empty());
    const QDateTime inside = Local(QTime(7, 30, 0));
    rig.step(inside);
    rig.stopAfter(1);
    EXPECT_EQ(rig.log.started, Starts{inside.toSecsSinceEpoch()});
    EXPECT_EQ(rig.speaker.tones.size(), 1u);
    // The lateness belongs to that ringing only; a jump that lands on the set time is on time.
    rig.step(QTime(7, 0, 0), TestDay.addDays(1));
    EXPECT_EQ(rig.log.started.back(), std::nullopt);
}

// A snooze kept by an earlier run, whatever moment the file holds: ahead rings at it (no later
// than the longest snooze from now), past rings at the next second, late, and one more than a
// day past, or none, is forgotten.
TEST(AlarmModelTest, AKeptSnoozeRingsAtItsMomentLateOrNotAtAll) {
    const std::int64_t now = Local(QTime(7, 17, 0)).toSecsSinceEpoch();
    struct Case {
        std::int64_t until;
        std::optional<std::int64_t> ringsAt;
        std::optional<std::int64_t> late;
    };
    const std::int64_t longest = std::int64_t{AlarmModel::MaxSnoozeMinutes} * 60;
    const Case cases[] = {
        {now + 180, now + 180, std::nullopt}, {now + 100'000'000, now + longest, std::nullopt},
        {now - 600, now + 1, now + 1},        {now - 2 * 86400, std::nullopt, std::nullopt},
        {0, std::nullopt, std::nullopt},      {-5, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.until - now);
        AlarmRig rig;
        rig.hour = 3;  // the set time plays no part
        rig.alarm.resumeSnooze(c.until, now);
        std::optional<std::int64_t> rang;
        for (std::int64_t second = now + 1; second <= now + longest + 5 && !rang; ++second) {
            rig.step(QDateTime::fromSecsSinceEpoch(second));
            if (rig.alarm.ringing()) rang = second;
        }
        EXPECT_EQ(rang, c.ringsAt);
        if (rang) {
            EXPECT_EQ(rig.log.started, std::vector<std::optional<std::int64_t>>{c.late});
        }
        EXPECT_FALSE(rig.alarm.snoozedUntil());
        rig.stopAfter(1);
    }
}

TEST(AlarmModelTest, ASnoozeLastsItsLengthWithinItsRangeAndOnlyARingingAlarmSnoozes) {
    const std::int64_t seven = Local(QTime(7, 0, 0)).toSecsSinceEpoch();
    for (const auto& [minutes, expected] :
         {std::pair{5, 5}, std::pair{0, 1}, std::pair{12, 12}, std::pair{999, 60}}) {
        AlarmRig rig;
        rig.snoozeMinutes = minutes;
        EXPECT_FALSE(rig.alarm.snooze(seven));  // nothing rings
        rig.step(QTime(7, 0, 0));
        ASSERT_TRUE(rig.alarm.snooze(seven));
        EXPECT_FALSE(rig.alarm.ringing());
        EXPECT_EQ(rig.alarm.snoozedUntil(), seven + expected * 60) << minutes;
        rig.alarm.stop();  // a stop ends the snooze too
        EXPECT_FALSE(rig.alarm.snoozedUntil());
        rig.speaker.removeAll();
    }
}

TEST(AlarmModelTest, AZoneChangeIsAJumpOfTheLocalTimeLikeAnyOther) {
    // The system zone goes from UTC to Asia/Tokyo between 10:00:04 and 10:00:05 UTC, and back
    // from Tokyo's 10:30:10 to UTC's 01:30:11. The alarm is set to 10:30:00.
    const QTimeZone utc("UTC"), tokyo("Asia/Tokyo");
    AlarmRig rig;
    rig.hour = 10;
    rig.minute = 30;
    const QDateTime change(TestDay, QTime(10, 0, 4), utc);
    rig.step(change);
    const QDateTime east = change.addSecs(1).toTimeZone(tokyo);  // 19:00:05
    rig.step(east);
    rig.stopAfter(1);
    EXPECT_EQ(rig.log.started, Starts{east.toSecsSinceEpoch()});  // late: rung at 19:00:05
    // The next date in Tokyo rings at its time; after the zone goes back west, the UTC
    // 10:30:00 of that date comes round again and stays silent.
    const QDateTime next(TestDay.addDays(1), QTime(10, 30, 0), tokyo);
    rig.step(next.addSecs(-1));
    rig.step(next);
    rig.stopAfter(1);
    QDateTime west = next.addSecs(11).toTimeZone(utc);  // 01:30:11
    rig.step(next.addSecs(10));
    for (const QDateTime to = west.addSecs(10 * 3600); west < to; west = west.addSecs(60)) {
        rig.step(west);
    }
    rig.speaker.playAll();
    EXPECT_EQ(rig.log.started, (Starts{east.toSecsSinceEpoch(), std::nullopt}));
}

TEST(AlarmModelTest, EachDateRingsOnceAcrossNewTimelinesAndTheMemoryIsBounded) {
    // Rung on the test day; the clock goes back two days (a new timeline) and forward again.
    AlarmRig rig;
    rig.step(QTime(7, 0, 0));
    rig.stopAfter(1);
    rig.step(QTime(7, 0, 30), TestDay.addDays(-2));
    rig.step(QTime(7, 1, 0), TestDay);  // over the test day's 07:00, which has rung
    rig.speaker.playAll();
    EXPECT_EQ(rig.log.started.size(), 1u);
    // Many dates later the memory holds only the latest, and still the latest ring once.
    for (int day = 1; day <= 200; ++day) {
        rig.step(QTime(7, 0, 0), TestDay.addDays(day));
        rig.stopAfter(1);
    }
    EXPECT_EQ(rig.log.started.size(), 201u);
    EXPECT_EQ(rig.alarm.remembered(), AlarmModel::RememberedRings);
    rig.step(QTime(6, 0, 0), TestDay.addDays(200));
    rig.step(QTime(7, 0, 0), TestDay.addDays(200));
    EXPECT_EQ(rig.log.started.size(), 201u);
}

struct CountdownRig {
    Speaker speaker;
    RingLog log;
    bool on = true;
    std::int32_t full = 60;
    std::vector<std::int32_t> shown;
    CountdownModel countdown{speaker.output(), {[this] { return on; }, [this] { return full; }}};
    CountdownRig() {
        log.follow(countdown);
        QObject::connect(&countdown, &CountdownModel::counted,
                         [this](qint32 rest) { shown.push_back(rest); });
    }
};

TEST(CountdownModelTest, CountsDownShowsTheRestAndRingsWhileCountingAfresh) {
    CountdownRig rig;
    rig.countdown.switched();
    for (int i = 0; i < 59; ++i) rig.countdown.step();
    EXPECT_EQ(rig.shown.front(), 59);
    EXPECT_TRUE(rig.speaker.queued.empty());
    rig.countdown.step();
    EXPECT_EQ(rig.countdown.secondsLeft(), 60);  // reloaded as it starts ringing
    // It counts on while it rings, and running out again keeps the one ringing.
    for (int i = 0; i < 60; ++i) {
        rig.speaker.play();
        rig.countdown.step();
    }
    EXPECT_EQ(rig.countdown.secondsLeft(), 60);
    EXPECT_EQ(rig.log.started.size(), 1u);
    EXPECT_EQ(rig.speaker.queued.size(), 1u);
    rig.countdown.stop();
    rig.speaker.removeAll();
    EXPECT_EQ(rig.speaker.tones, std::vector<Tone>(60, Ring));
    EXPECT_EQ(rig.log.finished, 1);
    EXPECT_FALSE(rig.countdown.ringing());
}

TEST(CountdownModelTest, ZeroRingsAtTheFirstStepAndOffCountsNothing) {
    CountdownRig rig;
    rig.full = 0;
    rig.countdown.switched();
    rig.countdown.step();
    EXPECT_EQ(rig.shown, std::vector<std::int32_t>{-1});
    EXPECT_EQ(rig.speaker.queued.size(), 1u);

    CountdownRig off;
    off.on = false;
    off.countdown.switched();
    off.countdown.step();
    off.countdown.catchUp(99, 100);
    EXPECT_EQ(off.countdown.secondsLeft(), 0);
    EXPECT_TRUE(off.shown.empty());
}

TEST(CountdownModelTest, AGapCountsItsSecondsAndAnExpiryInsideRingsLateAtTheStep) {
    CountdownRig rig;
    rig.countdown.switched();
    rig.countdown.catchUp(20, 1021);  // twenty skipped seconds
    EXPECT_EQ(rig.countdown.secondsLeft(), 40);
    rig.countdown.catchUp(99, 2100);
    EXPECT_EQ(rig.countdown.secondsLeft(), 1);
    EXPECT_TRUE(rig.log.started.empty());
    rig.countdown.step();
    EXPECT_EQ(rig.log.started, std::vector<std::optional<std::int64_t>>{2100});
    EXPECT_EQ(rig.countdown.secondsLeft(), 60);
}

// The followers (tray, window) hold no copy: every change of the snooze and of the rest is
// announced, and only a change.
TEST(AlarmModelTest, EveryChangeOfTheSnoozeIsAnnouncedOnce) {
    AlarmRig rig;
    int changes = 0;
    QObject::connect(&rig.alarm, &AlarmModel::snoozeChanged, [&] { ++changes; });
    const std::int64_t seven = Local(QTime(7, 0, 0)).toSecsSinceEpoch();
    rig.step(QTime(7, 0, 0));
    ASSERT_TRUE(rig.alarm.snooze(seven));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(rig.log.finished, 1);  // a snooze ends the ringing
    rig.speaker.removeAll();
    rig.step(QTime(7, 4, 59));
    EXPECT_EQ(changes, 1);
    rig.step(QTime(7, 5, 0));  // rings again: the snooze is over
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(rig.alarm.ringing());
    rig.stopAfter(0);
    EXPECT_EQ(changes, 2);  // nothing to end
    rig.alarm.resumeSnooze(seven + 120, seven);
    rig.armed = false;
    rig.step(QTime(7, 6, 0));  // switched off: the snooze ends
    EXPECT_EQ(changes, 4);
}

TEST(CountdownModelTest, EveryChangeOfTheRestIsAnnounced) {
    CountdownRig rig;
    rig.full = 3;
    std::vector<qint32> rests;
    QObject::connect(&rig.countdown, &CountdownModel::secondsLeftChanged,
                     [&](qint32 left) { rests.push_back(left); });
    rig.countdown.switched();
    for (int i = 0; i < 3; ++i) rig.countdown.step();
    rig.countdown.catchUp(1, 10);
    EXPECT_EQ(rests, (std::vector<qint32>{3, 2, 1, 0, 3, 2}));
    EXPECT_EQ(rig.shown, (std::vector<std::int32_t>{2, 1, 0}));  // the display: before a reload
    rig.countdown.stop();
    rig.speaker.removeAll();
}

TEST(StopwatchModelTest, ButtonsSetTheirFlagAndTheTickCountsOnlyWhileRunning) {
    std::vector<std::int32_t> shown;
    StopwatchModel watch;
    QObject::connect(&watch, &StopwatchModel::counted, [&](qint32 c) { shown.push_back(c); });
    using Flags = std::tuple<int, int, int>;
    auto flags = [&] {
        return Flags{watch.flags().start, watch.flags().pause, watch.flags().stop};
    };
    EXPECT_EQ(flags(), (Flags{0, 0, 0}));
    watch.step();
    watch.start();
    watch.start();  // changes nothing
    watch.step();
    watch.step();
    EXPECT_EQ(flags(), (Flags{1, 0, 0}));
    watch.pause();
    watch.step();
    watch.catchUp(49);  // paused: a gap counts nothing
    EXPECT_EQ(flags(), (Flags{0, 1, 0}));
    watch.start();
    watch.catchUp(49);  // running: the 49 seconds between
    watch.step();
    EXPECT_EQ(shown, (std::vector<std::int32_t>{1, 2, 52}));
    watch.stop();
    EXPECT_EQ(flags(), (Flags{0, 0, 1}));
    EXPECT_EQ(watch.count(), 0);
    EXPECT_EQ(shown.back(), 0);
}

TEST(StopwatchModelTest, TheCountStopsAtTheLargestItHolds) {
    constexpr std::int32_t largest = std::numeric_limits<std::int32_t>::max();
    StopwatchModel watch;
    watch.start();
    watch.catchUp(largest - 1);
    watch.step();
    watch.step();
    watch.catchUp(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(watch.count(), largest);
}

}  // namespace
