// The interval beeper on the real main window.
#include "timing_test_support.h"

namespace {

class BeeperTest : public TimingFixture {};

TEST_F(BeeperTest, FirstBurstThirtyTicksAfterCheckingThenEveryThirty) {
    ui().CheckBox3->setChecked(true);
    QStringList at;
    listen([&](const PlayedTone&) { at << shownTime(); });
    tickAt(QTime(10, 1, 0));  // the first tick after checking
    while (clock.now().time() < QTime(10, 2, 35)) nextTick();
    EXPECT_EQ(at, (QStringList{"10:01:29", "10:01:59", "10:02:29"}));
    EXPECT_EQ(heard(), std::vector<HeardTone>(3, BeepTone));
}

TEST_F(BeeperTest, NewIntervalTakesEffectAtTheNextReloadAndRecheckingStartsAfresh) {
    ui().SpinEdit1->setValue(3);
    ui().CheckBox3->setChecked(true);
    ui().SpinEdit1->setValue(2);
    QStringList at;
    listen([&](const PlayedTone&) { at << shownTime(); });
    for (int s = 1; s <= 8; ++s) tickAt(QTime(10, 1, s));
    EXPECT_EQ(at, (QStringList{"10:01:03", "10:01:05", "10:01:07"}));

    ui().CheckBox3->setChecked(false);
    tickAt(QTime(10, 1, 9));
    tickAt(QTime(10, 1, 10));
    ui().CheckBox3->setChecked(true);
    tickAt(QTime(10, 1, 11));
    tickAt(QTime(10, 1, 12));
    EXPECT_EQ(at, (QStringList{"10:01:03", "10:01:05", "10:01:07", "10:01:12"}));
}

TEST_F(BeeperTest, BurstsLongerThanTheIntervalRunAnHourWithBoundedNesting) {
    // Two beeps every second: each burst lasts as long as the interval.
    ui().SpinEdit1->setValue(1);
    ui().SpinEdit2->setValue(2);
    ui().CheckBox3->setChecked(true);
    form1->Button7Click(ui().Button7);  // the stopwatch counts the seconds alongside
    int maxDepth = 0;
    int beeps = 0;
    listen([&](const PlayedTone& tone) {
        maxDepth = std::max(maxDepth, form1->tickDepth());
        if (tone.frequency == BeepTone.frequency) ++beeps;
    });
    const QDateTime start = clock.now();
    tick();
    while (clock.now() < start.addSecs(3600)) {
        clock.advanceMs(1000);
        tick();
        sound.tones.clear();
    }
    EXPECT_EQ(form1->tickDepth(), 0);
    // Bursts in the beeper's own step and inside a chime, never one inside another.
    EXPECT_LE(maxDepth, 3);
    EXPECT_GE(beeps, 3000);  // a burst of two at least every other second
    // Every second was counted and shown, though tones blocked the thread throughout.
    EXPECT_EQ(ui().Label18->text().toInt(), 1 + start.secsTo(clock.now()));
    EXPECT_EQ(shownTime(), clock.now().toString("hh:mm:ss"));
}

}  // namespace
