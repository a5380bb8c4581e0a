// The timing aids' models on their own: no window, plain cells for the hidden labels, and a
// tone output that records what it plays and lets a test act in the pumps between tones (a
// click on a stop button, a nested tick).
#include <gtest/gtest.h>
#include <QDateTime>
#include <QTime>

#include <functional>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "alarm_model.h"
#include "beeper_model.h"
#include "chime_model.h"
#include "countdown_model.h"
#include "stopwatch_model.h"

namespace {

// Field-by-field equality lets a test compare a whole recorded sequence in one EXPECT_EQ, so a
// wrong order, duration or volume fails as surely as a wrong pitch.
struct Tone {
    std::int32_t frequency;
    std::int32_t duration;
    int volume;
    bool operator==(const Tone&) const = default;
};

// The tone both the alarm and the countdown are expected to repeat while ringing; a ring of n
// tones is compared with a vector of n copies.
const Tone Ring{800, 1000, 127};

// Records tones; onPump runs at every pump, and a ring loop that nobody stops is cut off
// after `limit` tones so a broken stop fails instead of hanging.
struct Speaker {
    std::vector<Tone> tones;
    std::function<void()> onPump;
    // The cell whose zero ends a ring loop. It stays null in the chime and beeper tests, where the
    // limit then has no effect; the alarm and countdown rigs point it at their ringing cell.
    AidCell* silence = nullptr;
    std::size_t limit = 200;

    // Both functions hold this Speaker's address, so it must stay in place and outlive the model
    // built on them. They look at onPump and limit at each call, so a test may set either after
    // the model exists.
    ToneOutput output() {
        return {[this](std::int32_t f, std::int32_t d, TVolumeLevel v) {
                    tones.push_back({f, d, v});
                    // The tone is recorded before the limit is checked, so a limit of 1 still
                    // leaves one tone in the list and ends the ring with no call of stop().
                    if (silence && tones.size() >= limit) silence->setValue(0);
                },
                [this] {
                    if (onPump) onPump();
                }};
    }
    int count(std::int32_t frequency) const {
        int n = 0;
        for (const Tone& t : tones) n += t.frequency == frequency ? 1 : 0;
        return n;
    }
};

// The settings reach the model as functions that read these fields through the object's address,
// so a change made during a sequence is seen at the next read. The object must outlive the model.
struct Switches {
    bool hourly = true, quarterly = true, beeper = true;
    std::int32_t beeps = 2;
    int volume = 30;

    ChimeModel::Settings settings() {
        return {[this] { return hourly; }, [this] { return quarterly; }, [this] { return beeper; },
                [this] { return beeps; }, [this] { return static_cast<TVolumeLevel>(volume); }};
    }
};

// What the ring hooks saw.
struct RingLog {
    // One entry for each start of a ringing: nullopt when it rings on time, otherwise the end of
    // the gap in which the set time was passed, in seconds.
    std::vector<std::optional<std::int64_t>> started;
    int shown = 0;
    int finished = 0;

    RingHooks hooks() {
        return {[this](std::optional<std::int64_t> late) { started.push_back(late); },
                [this] { ++shown; }, [this] { ++finished; }};
    }
};

TEST(ChimeModelTest, CountsTheHoursAndQuartersAndAddsTheBeeperBurst) {
    struct Case {
        int hour, minute, second;
        int low, middle, high;
    };
    // The expected counts are hour tones of 500, quarter tones of 1000 and beeper tones of 2000.
    // Hours follow a twelve-hour dial, so 13 gives 1 and 23 gives 11, while 12 keeps its twelve.
    // Quarters count minute / 15, so 45 gives 3. The last column is the default of two beeps.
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
        chimes.strike(c.hour, c.minute, c.second);
        EXPECT_EQ(speaker.count(500), c.low) << c.hour << ":" << c.minute << ":" << c.second;
        EXPECT_EQ(speaker.count(1000), c.middle) << c.hour << ":" << c.minute;
        EXPECT_EQ(speaker.count(2000), c.high) << c.hour << ":" << c.minute;
        // The total catches a tone of some fourth frequency, which the three counts above would
        // miss.
        EXPECT_EQ(speaker.tones.size(), static_cast<std::size_t>(c.low + c.middle + c.high));
    }
}

TEST(ChimeModelTest, SwitchesGateTheirSequenceAndTheVolumeIsReadPerTone) {
    Speaker speaker;
    Switches switches;
    switches.hourly = false;
    ChimeModel chimes(speaker.output(), switches.settings());
    // The volume changes while the first beep sounds (in a pump after it).
    speaker.onPump = [&] {
        // The check for a recorded tone keeps a pump that comes before the first beep from raising
        // the volume too early; the first beep must still sound at 30.
        if (!speaker.tones.empty()) switches.volume = 90;
    };
    // Twelve o'clock would bring twelve hour tones, so the two beeps alone in the list show that
    // the hourly switch holds them back.
    chimes.strike(12, 0, 0);
    EXPECT_EQ(speaker.tones, (std::vector<Tone>{{2000, 500, 30}, {2000, 500, 90}}));
}

TEST(BeeperModelTest, BurstsEveryIntervalFromTheSwitchingOn) {
    Speaker speaker;
    Switches switches;
    switches.hourly = switches.quarterly = false;
    switches.beeps = 1;
    ChimeModel chimes(speaker.output(), switches.settings());
    PlainCell left;
    bool on = false;
    std::int32_t interval = 3;
    BeeperModel beeper(
        chimes, left, [&] { return on; }, [&] { return interval; });

    beeper.step();  // off: nothing counts
    EXPECT_EQ(left.value(), 0);
    on = true;
    beeper.switched();
    EXPECT_EQ(left.value(), 3);
    std::vector<int> beepsAfterStep;
    for (int i = 0; i < 6; ++i) {
        beeper.step();
        beepsAfterStep.push_back(speaker.count(2000));
    }
    // From 3 the steps count 2, 1, 0: the third step beeps and loads 3 again, and so does the
    // sixth.
    EXPECT_EQ(beepsAfterStep, (std::vector<int>{0, 0, 1, 1, 1, 2}));
    interval = 5;  // a new interval counts from the next reload
    beeper.step();
    // The sixth step had already loaded the old 3, so this step leaves 2; had the new interval
    // applied at once, it would leave 4.
    EXPECT_EQ(left.value(), 2);
}

// With an interval of 1 every step expires, so each nested step falls due while the outer burst of
// three is still sounding. A second burst would push the count above 3.
TEST(BeeperModelTest, ANestedTickDuringABurstReloadsButStartsNoSecondBurst) {
    Speaker speaker;
    Switches switches;
    switches.beeps = 3;
    ChimeModel chimes(speaker.output(), switches.settings());
    PlainCell left;
    BeeperModel beeper(
        chimes, left, [] { return true; }, [] { return 1; });
    beeper.switched();
    int nested = 0;
    speaker.onPump = [&] {
        // The bound of four keeps the recursion finite should a nested step ever start a burst,
        // whose pumps would come back here.
        if (nested++ < 4) beeper.step();  // the burst outlasts the one-second interval
    };
    beeper.step();
    EXPECT_EQ(speaker.count(2000), 3);
    EXPECT_EQ(left.value(), 1);
}

// The alarm is built from the speaker, the ringing cell and the log, so it must be declared after
// them. Its functions hold the rig's address; a rig must not be copied or moved.
struct AlarmRig {
    Speaker speaker;
    RingLog log;
    PlainCell ringing;
    bool armed = true;
    std::int32_t hour = 7, minute = 0, second = 0;
    AlarmModel alarm{speaker.output(),
                     ringing,
                     {[this] { return armed; }, [this] { return hour; }, [this] { return minute; },
                      [this] { return second; }},
                     log.hooks()};
    AlarmRig() { speaker.silence = &ringing; }
    // The stop, as a click handled in a pump, after `tones` alarm tones.
    void stopAfter(std::size_t tones) {
        // This takes over onPump, so a test uses either this or a pump function of its own. It
        // stays in place for later rings: the tones add up, so a second ring is stopped at its
        // first pump.
        speaker.onPump = [this, tones] {
            if (speaker.tones.size() >= tones) alarm.stop();
        };
    }
};

TEST(AlarmModelTest, RingsAtTheSetSecondUntilStopped) {
    AlarmRig rig;
    rig.stopAfter(3);
    rig.alarm.step(QTime(6, 59, 59));
    EXPECT_TRUE(rig.speaker.tones.empty());
    // The call returns when the ringing is over, since the stop comes from a pump inside it; the
    // checks below therefore see the finished state.
    rig.alarm.step(QTime(7, 0, 0));
    EXPECT_EQ(rig.speaker.tones, std::vector<Tone>(3, Ring));
    EXPECT_FALSE(rig.alarm.ringing());
    EXPECT_EQ(rig.log.started, std::vector<std::optional<std::int64_t>>{std::nullopt});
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
        // The times are those a carry would produce: 07:60:00 would be 08:00:00 and 07:00:60 would
        // be 07:01:00. Neither may ring.
        for (const QTime& t : {QTime(7, 0, 0), QTime(8, 0, 0), QTime(7, 1, 0)}) rig.alarm.step(t);
        // Three whole days contain every time of day, so a gap this long would ring for any alarm
        // that is armed and has a valid time.
        rig.alarm.catchUp(0, 3 * 86400);
        EXPECT_TRUE(rig.speaker.tones.empty()) << armed << " " << minute << " " << second;
        EXPECT_TRUE(rig.log.started.empty());
    }
}

TEST(AlarmModelTest, ANestedRingStartsNoSecondLoopAndOneStopSilencesIt) {
    AlarmRig rig;
    int pumps = 0;
    rig.speaker.onPump = [&] {
        ++pumps;
        // The outer step is still in its ring loop here. The nested one must return without
        // looping, or the tones and the finished count would show a second ring.
        if (pumps == 2) rig.alarm.step(QTime(7, 0, 0));  // a nested tick of the same second
        if (rig.speaker.tones.size() >= 4) rig.alarm.stop();
    };
    rig.alarm.step(QTime(7, 0, 0));
    EXPECT_EQ(rig.speaker.tones.size(), 4u);
    EXPECT_EQ(rig.log.started.size(), 1u);
    EXPECT_EQ(rig.log.shown, 2);  // the nested call brings the stop button forward only
    EXPECT_EQ(rig.log.finished, 1);
}

TEST(AlarmModelTest, AGapOverTheSetTimeRingsOnceLate) {
    // Built in local time, as the alarm's 07:00:00 is a time of day; the two gap ends are then
    // plain second offsets from 06:50.
    const std::int64_t gapStart = QDateTime(QDate(2026, 3, 10), QTime(6, 50, 0)).toSecsSinceEpoch();
    const std::int64_t inside = gapStart + 40 * 60;  // 07:30:00
    const std::int64_t before = gapStart + 5 * 60;   // 06:55:00
    AlarmRig rig;
    rig.stopAfter(1);
    rig.alarm.catchUp(gapStart, before);
    EXPECT_TRUE(rig.log.started.empty());
    rig.alarm.catchUp(gapStart, inside);
    // The value reported is the end of the gap, 07:30:00, and not the set time of 07:00:00.
    EXPECT_EQ(rig.log.started, std::vector<std::optional<std::int64_t>>{inside});
    EXPECT_EQ(rig.speaker.tones.size(), 1u);
    // The lateness belongs to that ringing only.
    rig.alarm.step(QTime(7, 0, 0));
    EXPECT_EQ(rig.log.started.back(), std::nullopt);
}

struct CountdownRig {
    Speaker speaker;
    RingLog log;
    PlainCell left, ringing;
    bool on = true;
    std::int32_t full = 60;
    std::vector<std::int32_t> shown;
    CountdownModel countdown{speaker.output(),
                             left,
                             ringing,
                             {[this] { return on; }, [this] { return full; },
                              [this](std::int32_t rest) { shown.push_back(rest); }},
                             log.hooks()};
    CountdownRig() { speaker.silence = &ringing; }
};

TEST(CountdownModelTest, CountsDownShowsTheRestAndRingsWhileCountingAfresh) {
    CountdownRig rig;
    rig.countdown.switched();
    // Stopped from the pump after the second tone; a nested tick meanwhile counts on.
    rig.speaker.onPump = [&] {
        // The reload to 60 has happened by the first tone. Asking for exactly 60 lets the nested
        // step run once: it leaves 59, and later pumps no longer match.
        if (rig.speaker.tones.size() == 1 && rig.left.value() == 60) rig.countdown.step();
        if (rig.speaker.tones.size() >= 2) rig.countdown.stop();
    };
    for (int i = 0; i < 59; ++i) rig.countdown.step();
    EXPECT_EQ(rig.shown.front(), 59);
    EXPECT_TRUE(rig.speaker.tones.empty());
    rig.countdown.step();
    EXPECT_EQ(rig.speaker.tones, std::vector<Tone>(2, Ring));
    EXPECT_EQ(rig.log.started.size(), 1u);
    EXPECT_EQ(rig.left.value(), 59);  // reloaded to 60, then one nested second
    EXPECT_FALSE(rig.countdown.ringing());
}

// A full time of 0 loads 0, and the first step goes to -1. Expiry must therefore include values
// below zero; a test for exactly 0 would count on downwards without ringing.
TEST(CountdownModelTest, ZeroRingsAtTheFirstStepAndOffCountsNothing) {
    CountdownRig rig;
    rig.full = 0;
    rig.speaker.limit = 1;
    rig.countdown.switched();
    rig.countdown.step();
    EXPECT_EQ(rig.shown, std::vector<std::int32_t>{-1});
    EXPECT_EQ(rig.speaker.tones.size(), 1u);

    CountdownRig off;
    off.on = false;
    off.countdown.switched();
    off.countdown.step();
    off.countdown.catchUp(0, 100);
    EXPECT_EQ(off.left.value(), 0);
    EXPECT_TRUE(off.shown.empty());
}

TEST(CountdownModelTest, AGapCountsItsSecondsAndAnExpiryInsideRingsLateAtTheStep) {
    CountdownRig rig;
    rig.countdown.switched();
    // The end of a gap belongs to the tick that follows, so the gap counts 1021 - 1000 - 1 = 20
    // seconds and 60 becomes 40.
    rig.countdown.catchUp(1000, 1021);  // twenty skipped seconds
    EXPECT_EQ(rig.left.value(), 40);
    rig.speaker.limit = 1;
    rig.countdown.catchUp(2000, 2100);
    // The 99 skipped seconds exceed the 40 left, yet the count halts at 1 and nothing rings during
    // catchUp. The next step takes it to 0 and rings, passing on the remembered gap end of 2100.
    EXPECT_EQ(rig.left.value(), 1);
    EXPECT_TRUE(rig.log.started.empty());
    rig.countdown.step();
    EXPECT_EQ(rig.log.started, std::vector<std::optional<std::int64_t>>{2100});
    EXPECT_EQ(rig.left.value(), 60);
}

TEST(StopwatchModelTest, ButtonsSetTheirFlagAndTheTickCountsOnlyWhileRunning) {
    PlainCell count;
    std::vector<std::int32_t> shown;
    StopwatchModel watch(count, [&](std::int32_t c) { shown.push_back(c); });
    using Flags = std::tuple<int, int, int>;
    auto flags = [&] {
        return Flags{watch.flags().start, watch.flags().pause, watch.flags().stopp};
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
    watch.catchUp(0, 50);  // paused: a gap counts nothing
    EXPECT_EQ(flags(), (Flags{0, 1, 0}));
    watch.start();
    watch.catchUp(0, 50);  // running: the 49 seconds between
    watch.step();
    // Two steps give 1 and 2, the paused step and gap add nothing, and the running gap adds 49 to
    // make 51. That sum is not shown by itself; the step after it shows 52.
    EXPECT_EQ(shown, (std::vector<std::int32_t>{1, 2, 52}));
    watch.stop();
    EXPECT_EQ(flags(), (Flags{0, 0, 1}));
    EXPECT_EQ(count.value(), 0);
    EXPECT_EQ(shown.back(), 0);
}

// The first step reaches the largest 32-bit value; the second step and the 999 seconds of the gap
// must leave it there, since adding on would overflow a signed integer.
TEST(StopwatchModelTest, TheCountStopsAtTheLargestItsStoreHolds) {
    PlainCell count(std::numeric_limits<std::int32_t>::max() - 1);
    StopwatchModel watch(count, [](std::int32_t) {});
    watch.start();
    watch.step();
    watch.step();
    watch.catchUp(0, 1000);
    EXPECT_EQ(count.value(), std::numeric_limits<std::int32_t>::max());
}

}  // namespace
