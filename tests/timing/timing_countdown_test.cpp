// SPDX-License-Identifier: GPL-3.0-or-later
// The countdown on the real main window: display, expiry, ringing while it restarts, stop.
#include "timing_test_support.h"

namespace {

class CountdownTest : public TimingFixture {
protected:
    void start(int h, int m, int s) {
        ui().countdownHoursEdit->setValue(h);
        ui().countdownMinutesEdit->setValue(m);
        ui().countdownSecondsEdit->setValue(s);
        ui().countdownBox->setChecked(true);
    }
    QString display() { return ui().countdownDisplay->text(); }
};

TEST_F(CountdownTest, OneMinuteShowsTheRestAndRingsOnTheSixtiethTick) {
    start(0, 1, 0);
    EXPECT_EQ(aids().countdown.secondsLeft(), 60);
    int firstRing = 0;
    listen([&](const PlayedTone&) {
        postClick(ui().countdownStopButton);
        if (!firstRing) firstRing = aids().countdown.secondsLeft();
    });
    tickAt(QTime(10, 1, 0));
    EXPECT_EQ(display(), "00:00:59");
    for (int n = 2; n < 60; ++n) nextTick();
    EXPECT_EQ(display(), "00:00:01");
    EXPECT_TRUE(sound.tones.empty());

    nextTick();
    playOut();
    EXPECT_EQ(heard(), std::vector<HeardTone>{AlarmTone});
    EXPECT_EQ(firstRing, 60);  // reloaded before the ringing began
    EXPECT_FALSE(ui().countdownBox->isChecked());
    EXPECT_TRUE(ui().countdownStopButton->isHidden());
    EXPECT_FALSE(aids().countdown.ringing());
}

TEST_F(CountdownTest, RestartsWhileItRingsAndOneStopSilencesIt) {
    start(0, 1, 0);
    QStringList shown;
    listen([&](const PlayedTone&) {
        shown << display();
        if (shown.size() == 62) postClick(ui().countdownStopButton);
    });
    tickAt(QTime(10, 1, 0));
    for (int n = 2; n <= 60; ++n) nextTick();
    playOut();

    // Tone k starts in the k-th second of the ringing: the countdown ran out again at the
    // 61st tone and went on from the full minute, while the one ringing went on.
    ASSERT_EQ(shown.size(), 62);
    EXPECT_EQ(shown[0], "00:00:00");
    EXPECT_EQ(shown[1], "00:00:59");
    EXPECT_EQ(shown[59], "00:00:01");
    EXPECT_EQ(shown[60], "00:00:00");
    EXPECT_EQ(shown[61], "00:00:59");
    EXPECT_EQ(countOf(AlarmTone), 62);
    EXPECT_EQ(notifier.shown.size(), 1);  // one ringing: one notification

    EXPECT_FALSE(ui().countdownBox->isChecked());
    EXPECT_TRUE(ui().countdownStopButton->isHidden());
    EXPECT_FALSE(aids().countdown.ringing());
    // Switched off: the counter and display keep their last values.
    const QString last = display();
    for (int n = 0; n < 3; ++n) nextTick();
    EXPECT_EQ(display(), last);
    EXPECT_EQ(countOf(AlarmTone), 62);

    // Checking again starts from the full time.
    ui().countdownBox->setChecked(true);
    nextTick();
    EXPECT_EQ(display(), "00:00:59");
}

TEST_F(CountdownTest, ZeroRingsOnTheFirstTick) {
    start(0, 0, 0);
    listen([&](const PlayedTone&) { postClick(ui().countdownStopButton); });
    tickAt(QTime(10, 1, 0));
    EXPECT_EQ(display(), "00:00:00");
    playOut();
    EXPECT_EQ(heard(), std::vector<HeardTone>{AlarmTone});
}

TEST_F(CountdownTest, LongCountdownShowsTheTrueHours) {
    start(20, 0, 0);
    tickAt(QTime(10, 1, 0));
    EXPECT_EQ(display(), "19:59:59");
    EXPECT_EQ(aids().countdown.secondsLeft(), 71999);
}

TEST_F(CountdownTest, LateTickCountsEverySkippedSecondAndRingsForAnExpiryInThem) {
    start(0, 0, 5);
    listen([&](const PlayedTone&) { postClick(ui().countdownStopButton); });
    tickAt(QTime(10, 1, 0));  // 4 left
    clock.advanceMs(3000);    // the timer came late
    tick();
    EXPECT_EQ(aids().countdown.secondsLeft(), 1);
    EXPECT_TRUE(sound.tones.empty());
    clock.advanceMs(6000);  // runs out at 10:01:04
    tick();
    playOut();
    EXPECT_EQ(heard(), std::vector<HeardTone>{AlarmTone});
}

TEST_F(CountdownTest, EachStopSilencesOnlyItsOwnKind) {
    // The alarm starts ringing while the countdown rings; their tones take turns.
    start(0, 0, 2);
    ui().alarmHourEdit->setValue(10);
    ui().alarmMinuteEdit->setValue(20);
    ui().alarmSecondEdit->setValue(32);
    ui().alarmBox->setChecked(true);
    bool alarmRangOn = false;
    listen([&, n = 0](const PlayedTone&) mutable {
        ++n;
        if (n == 3) postClick(ui().countdownStopButton);
        if (n == 5) alarmRangOn = !aids().countdown.ringing() && !ui().alarmStopButton->isHidden();
        if (n == 6) postClick(ui().alarmStopButton);
    });
    tickAt(QTime(10, 20, 30));
    nextTick();  // the countdown runs out at 10:20:31
    playOut();
    EXPECT_TRUE(alarmRangOn);
    EXPECT_EQ(heard(), std::vector<HeardTone>(6, AlarmTone));
    EXPECT_TRUE(ui().alarmStopButton->isHidden());
    EXPECT_TRUE(ui().countdownStopButton->isHidden());
}

TEST(SecondsToTimeTest, ShowsTheTrueCountAsHoursMinutesSeconds) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "00:00:00"},     {65, "00:01:05"},     {3599, "00:59:59"},        {65535, "18:12:15"},
        {65536, "18:12:16"}, {72000, "20:00:00"},  {359999, "99:59:59"},      {360000, "100:00:00"},
        {-1, "00:00:00"},    {-65536, "00:00:00"}, {36719603, "10199:53:23"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(SecondsToTime(seconds), text) << seconds;
}

}  // namespace
