// SPDX-License-Identifier: GPL-3.0-or-later
// The interval beeper on the real main window.
#include "timing_test_support.h"

namespace {

class BeeperTest : public TimingFixture {};

TEST_F(BeeperTest, FirstBurstThirtyTicksAfterCheckingThenEveryThirty) {
    ui().beeperBox->setChecked(true);
    QStringList at;
    listen([&](const PlayedTone&) { at << shownTime(); });
    tickAt(QTime(10, 1, 0));  // the first tick after checking
    while (clock.now().time() < QTime(10, 2, 35)) nextTick();
    EXPECT_EQ(at, (QStringList{"10:01:29", "10:01:59", "10:02:29"}));
    EXPECT_EQ(heard(), std::vector<HeardTone>(3, BeepTone));
}

TEST_F(BeeperTest, NewIntervalTakesEffectAtTheNextReloadAndRecheckingStartsAfresh) {
    ui().beeperIntervalEdit->setValue(3);
    ui().beeperBox->setChecked(true);
    ui().beeperIntervalEdit->setValue(2);
    QStringList at;
    listen([&](const PlayedTone&) { at << shownTime(); });
    tickAt(QTime(10, 1, 1));
    for (int s = 2; s <= 8; ++s) nextTick();
    EXPECT_EQ(at, (QStringList{"10:01:03", "10:01:05", "10:01:07"}));

    ui().beeperBox->setChecked(false);
    nextTick();
    nextTick();
    ui().beeperBox->setChecked(true);
    nextTick();
    nextTick();
    EXPECT_EQ(at, (QStringList{"10:01:03", "10:01:05", "10:01:07", "10:01:12"}));
}

TEST_F(BeeperTest, BurstsAsLongAsTheIntervalAllPlayWholeWhileEverySecondIsCounted) {
    // Two beeps every second: each burst lasts as long as the interval.
    ui().beeperIntervalEdit->setValue(1);
    ui().beeperCountEdit->setValue(2);
    ui().beeperBox->setChecked(true);
    MainWindowControls::timingAids(*mainWindow)
        .stopwatch.start();  // the stopwatch counts the seconds alongside
    tickAt(QTime(10, 0, 30));
    const QDateTime start = clock.now();
    runFor(600'000);
    // Every burst whole, one after another (the recording player fails on an overlap).
    EXPECT_GE(countOf(BeepTone), 2 * 599);
    EXPECT_LE(MainWindowControls::sounds(*mainWindow).waiting(), 2u);
    for (const PlayedTone& tone : sound.tones) EXPECT_FALSE(tone.cutAfterMs);
    EXPECT_EQ(aids().stopwatch.count(), 1 + start.secsTo(clock.now()));
    EXPECT_EQ(shownTime(), clock.now().toString("hh:mm:ss"));
}

}  // namespace
