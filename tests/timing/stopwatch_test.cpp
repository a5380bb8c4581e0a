// SPDX-License-Identifier: GPL-3.0-or-later
// The stopwatch on the real main window.
#include "timing_test_support.h"

namespace {

class StopwatchTest : public TimingFixture {
protected:
    QString display() { return ui().stopwatchDisplay->text(); }
    std::vector<int> flags() {
        const StopwatchModel::Flags& f = aids().stopwatch.flags();
        return {f.start, f.pause, f.stop};
    }
};

TEST_F(StopwatchTest, StartPauseStartStop) {
    ui().stopwatchStopButton->click();  // Stopp from idle shows zero at once
    EXPECT_EQ(display(), "00:00:00");
    tickAt(QTime(10, 1, 0));

    ui().stopwatchStartButton->click();
    EXPECT_EQ(flags(), (std::vector<int>{1, 0, 0}));
    nextTick();
    EXPECT_EQ(display(), "00:00:01");
    nextTick();
    nextTick();
    EXPECT_EQ(display(), "00:00:03");

    ui().stopwatchPauseButton->click();
    EXPECT_EQ(flags(), (std::vector<int>{0, 1, 0}));
    nextTick();
    nextTick();
    EXPECT_EQ(display(), "00:00:03");

    ui().stopwatchStartButton->click();
    ui().stopwatchStartButton->click();  // Start while running changes nothing
    nextTick();
    EXPECT_EQ(display(), "00:00:04");

    ui().stopwatchStopButton->click();
    EXPECT_EQ(flags(), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(display(), "00:00:00");
    EXPECT_EQ(aids().stopwatch.count(), 0);
    nextTick();
    EXPECT_EQ(display(), "00:00:00");

    ui().stopwatchStartButton->click();
    nextTick();
    EXPECT_EQ(display(), "00:00:01");
}

TEST_F(StopwatchTest, PastTwentyHoursTheDisplayGoesOn) {
    ui().stopwatchStartButton->click();
    aids().stopwatch.catchUp(71999);
    tickAt(QTime(10, 1, 0));
    EXPECT_EQ(display(), "20:00:00");
    ui().stopwatchStopButton->click();
    ui().stopwatchStartButton->click();
    aids().stopwatch.catchUp(65535);
    nextTick();
    EXPECT_EQ(display(), "18:12:16");
}

TEST_F(StopwatchTest, LateTickCountsEverySkippedSecond) {
    ui().stopwatchStartButton->click();
    tickAt(QTime(10, 1, 0));
    clock.advanceMs(7000);  // the timer came late
    tick();
    EXPECT_EQ(display(), "00:00:08");
    // After a suspend the tick starts afresh from the present, and the stopwatch counts the
    // time that passed: 5933 seconds.
    clock.advanceMs(5933 * 1000);
    tick();
    EXPECT_EQ(display(), "01:39:01");
    // A clock set forward or back is no time passing.
    clock.set(clock.now().addSecs(3600));
    tick();
    clock.set(clock.now().addSecs(-7200));
    tick();
    EXPECT_EQ(display(), "01:39:01");
}

TEST_F(StopwatchTest, CountsDuringTheTonesOfAChime) {
    ui().stopwatchStartButton->click();
    tickAt(QTime(11, 59, 59));
    nextTick();  // twelve hourly tones, while the ticks go on
    runFor(12'000);
    EXPECT_EQ(shownTime(), "12:00:12");
    EXPECT_EQ(display(), "00:00:14");
}

}  // namespace
