// SPDX-License-Identifier: GPL-3.0-or-later
// The tick on the real main window: display, chimes, the floating clock's share, catch-up.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include "main_window_fixture.h"
#include "windows/main/timing_aids.h"

namespace {

struct Tone {
    int frequency;
    int durationMs;
    int volume;
    bool operator==(const Tone&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Tone& t) {
    return os << t.frequency << "Hz/" << t.durationMs << "ms/vol" << t.volume;
}

std::vector<Tone> repeat(int n, Tone tone) {
    return std::vector<Tone>(static_cast<std::size_t>(n), tone);
}

std::vector<Tone> operator+(std::vector<Tone> a, const std::vector<Tone>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Tone hourTone{500, 1000, 30};
const Tone quarterTone{1000, 1000, 30};
const Tone beep{2000, 500, 30};

}  // namespace

class TickTest : public MainWindowFixture {
protected:
    std::vector<Tone> played() const {
        std::vector<Tone> out;
        for (const auto& t : sound.tones) out.push_back({t.frequency, t.durationMs, t.volume});
        return out;
    }
    // One tick just before the moment, so the tick at the moment is an ordinary next one.
    void tickAtMoment(const QTime& moment) {
        tickAt(moment.addSecs(-1));
        // What that second asked for (hh:45:00 before hh:45:01) stays out of the way.
        MainWindowControls::sounds(*mainWindow).stopAll();
        finishTones();
        sound.tones.clear();
        nextTick();
    }
    // Lets the queued tones play out (the ticks running meanwhile).
    void playOut() {
        for (int n = 0; n < 120 && !MainWindowControls::sounds(*mainWindow).idle(); ++n)
            runFor(1000);
    }
};

struct ChimeCase {
    QTime at;
    bool beeper;
    std::vector<Tone> expected;
};

class ChimeTest : public TickTest, public ::testing::WithParamInterface<ChimeCase> {};

TEST_P(ChimeTest, SoundsTheTonesOfTheMoment) {
    const auto& c = GetParam();
    ui().beeperIntervalEdit->setValue(900);  // the beeper's own interval stays out of the way
    ui().beeperCountEdit->setValue(2);
    ui().beeperBox->setChecked(c.beeper);
    tickAtMoment(c.at);
    playOut();
    EXPECT_EQ(played(), c.expected) << c.at.toString().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Moments, ChimeTest,
    ::testing::Values(ChimeCase{QTime(12, 0), false, repeat(12, hourTone)},
                      ChimeCase{QTime(0, 0), false, {}},
                      ChimeCase{QTime(13, 0), false, repeat(1, hourTone)},
                      ChimeCase{QTime(23, 0), false, repeat(11, hourTone)},
                      ChimeCase{QTime(9, 15), false, repeat(1, quarterTone)},
                      ChimeCase{QTime(9, 30), false, repeat(2, quarterTone)},
                      ChimeCase{QTime(9, 45), false, repeat(3, quarterTone)},
                      ChimeCase{QTime(9, 44, 59), false, {}}, ChimeCase{QTime(9, 45, 1), false, {}},
                      ChimeCase{QTime(12, 0), true, repeat(12, hourTone) + repeat(2, beep)},
                      ChimeCase{QTime(0, 0), true, repeat(2, beep)},
                      ChimeCase{QTime(9, 45), true, repeat(3, quarterTone) + repeat(2, beep)},
                      ChimeCase{QTime(9, 46), true, {}}));

TEST_F(TickTest, SwitchesGateTheirOwnSequenceOnly) {
    ui().hourlyChimeBox->setChecked(false);
    tickAtMoment(QTime(15, 0));
    playOut();
    EXPECT_TRUE(played().empty());

    ui().quarterChimeBox->setChecked(false);
    ui().beeperBox->setChecked(true);
    ui().beeperIntervalEdit->setValue(900);
    tickAtMoment(QTime(15, 30));
    playOut();
    EXPECT_EQ(played(), repeat(1, beep));
}

TEST_F(TickTest, VolumeIsReadAnewForEachTone) {
    ui().volumeEdit->setValue(100);
    sound.onPlay = [this](const PlayedTone&) { ui().volumeEdit->setValue(7); };
    tickAtMoment(QTime(15, 0));
    playOut();
    EXPECT_EQ(played(), (std::vector<Tone>{{500, 1000, 100}, {500, 1000, 7}, {500, 1000, 7}}));
}

TEST_F(TickTest, DisplayShowsTimeAndDateOnTwoLines) {
    tickAt(QTime(14, 5, 9));
    EXPECT_EQ(ui().clockFace->text(), "14:05:09\n14.12.2026");
    EXPECT_EQ(MainWindowControls::shownTime(*mainWindow), QTime(14, 5, 9));
}

TEST_F(TickTest, TheTickRunsEverySecondWhileANoonChimePlays) {
    // Each tone starts while the display shows its own second: tones never hold the tick.
    QStringList shown;
    sound.onPlay = [&](const PlayedTone&) { shown << ui().clockFace->text().section('\n', 0, 0); };
    ui().stopwatchStartButton->click();  // the stopwatch counts every tick
    tickAtMoment(QTime(12, 0));
    EXPECT_EQ(MainWindowControls::sounds(*mainWindow).waiting(), 11u);  // the tick returned at once
    playOut();
    QStringList expected;
    for (int s = 0; s < 12; ++s) expected << QTime(12, 0, s).toString("hh:mm:ss");
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(ui().stopwatchDisplay->text(), SecondsToTime(14));  // 11:59:59 to 12:00:12
}

TEST_F(TickTest, FloatingClockGetsTheTextEveryTickAlsoWhenHidden) {
    ASSERT_FALSE(floatingClock->isVisible());
    tickAt(QTime(8, 0, 1));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(floating().timeText->text(), ui().clockFace->text());
        nextTick();
    }
    EXPECT_EQ(floating().timeText->text(), "08:00:04\n14.12.2026");
}

TEST_F(TickTest, ColourCheckRunsOnTicksOneThirtyTwoSixtyThree) {
    std::vector<int> checks;
    qsizetype reads = 0;
    tickAt(QTime(8, 0, 1));
    for (int n = 1; n <= 70; ++n) {
        if (n > 1) nextTick();
        // Each check samples the screen behind the floating clock.
        if (screen.reads.size() > reads) checks.push_back(n);
        reads = screen.reads.size();
    }
    EXPECT_EQ(checks, (std::vector<int>{1, 32, 63}));
}

TEST_F(TickTest, FloatingClockControlsHideAtEveryTenthTick) {
    tickAt(QTime(8, 0, 1));
    for (int n = 2; n <= 9; ++n) nextTick();
    floating().showFrameButton->show();
    EXPECT_FALSE(floating().showFrameButton->isHidden());
    nextTick();  // the tenth
    EXPECT_TRUE(floating().showFrameButton->isHidden());
    EXPECT_TRUE(floating().hideFrameButton->isHidden());
    EXPECT_TRUE(floating().periodEdit->isHidden());
}

TEST_F(TickTest, LateTickStillChimesTheSkippedMomentOnce) {
    tickAt(QTime(12, 59, 59));
    clock.advanceMs(3300);  // the timer came late
    tick();
    EXPECT_EQ(played(), repeat(1, hourTone));
    EXPECT_EQ(ui().clockFace->text().section('\n', 0, 0), "13:00:02");
    tick();
    runFor(3000);
    EXPECT_EQ(played(), repeat(1, hourTone));
}

TEST_F(TickTest, SecondsAreCountedNotTimerEvents) {
    // The floating clock checks its colour at the first tick and then at every third.
    floating().periodEdit->setValue(2);
    tickAt(QTime(10, 0, 30));
    tick();  // no second has passed: nothing is due
    tick();
    EXPECT_EQ(screen.reads.size(), 16);  // one check of sixteen points
    clock.advanceMs(3000);
    tick();  // three seconds late: each of them is a tick, the third checks
    EXPECT_EQ(screen.reads.size(), 32);
}

TEST_F(TickTest, LongGapResynchronisesWithoutReplay) {
    tickAt(QTime(11, 58, 0));
    clock.setTime(QTime(12, 0, 30));
    tick();
    EXPECT_TRUE(played().empty());
    EXPECT_EQ(ui().clockFace->text().section('\n', 0, 0), "12:00:30");
    // The clock set back by an hour: the display follows at once.
    clock.setTime(QTime(11, 0, 30));
    tick();
    EXPECT_EQ(ui().clockFace->text().section('\n', 0, 0), "11:00:30");
}

TEST_F(TickTest, ClockSetBackBrieflyWaitsInsteadOfRepeating) {
    tickAt(QTime(12, 0, 0));
    const auto tones = played().size();
    clock.setTime(QTime(11, 59, 58));
    tick();
    clock.setTime(QTime(12, 0, 0, 500));
    tick();
    EXPECT_EQ(played().size(), tones);  // 12:00:00 does not chime twice
}

TEST_F(TickTest, ToneTooHighShowsTheMessageAndPlaysNothing) {
    MainWindowControls::playTone(*mainWindow, 6616, 1000, 30);
    EXPECT_TRUE(sound.tones.empty());
    EXPECT_EQ(messages.messages,
              QStringList{"Sample rate of 11025 is too Low to play a tone of 6616Hz"});
    MainWindowControls::playTone(*mainWindow, 6615, 1000,
                                 30);  // queued and started at once: nothing else plays
    ASSERT_EQ(sound.tones.size(), 1u);
    EXPECT_EQ(sound.tones[0].image, BuildWaveImage(6615, 1000, 30));  // above what samples show
}

TEST_F(TickTest, ClosingTheWindowSilencesTonesAndRinging) {
    bool closedSignal = false;
    QObject::connect(mainWindow.get(), &MainWindow::closed, [&] { closedSignal = true; });
    // The alarm and a two-second countdown both ring at 12:00:00, behind the chime.
    ui().alarmHourEdit->setValue(12);
    ui().alarmMinuteEdit->setValue(0);
    ui().alarmSecondEdit->setValue(0);
    ui().alarmBox->setChecked(true);
    ui().countdownMinutesEdit->setValue(0);
    ui().countdownSecondsEdit->setValue(2);
    ui().countdownBox->setChecked(true);
    mainWindow->show();
    tickAtMoment(QTime(12, 0));
    ASSERT_TRUE(MainWindowControls::timingAids(*mainWindow).alarm.ringing());
    ASSERT_TRUE(MainWindowControls::timingAids(*mainWindow).countdown.ringing());
    runFor(300);
    mainWindow->close();
    finishTones();
    EXPECT_TRUE(closedSignal);
    EXPECT_TRUE(MainWindowControls::sounds(*mainWindow)
                    .idle());  // the other eleven tones of the chime are dropped
    ASSERT_EQ(sound.tones.size(), 1u);
    EXPECT_EQ(sound.tones[0].cutAfterMs, 300);  // and the one playing is cut
    EXPECT_FALSE(MainWindowControls::timingAids(*mainWindow).alarm.ringing());
    EXPECT_FALSE(MainWindowControls::timingAids(*mainWindow).countdown.ringing());
}

TEST_F(TickTest, SlowStartStillChimesAMomentAfterTheWindowWasCreated) {
    clock.setTime(QTime(12, 59, 59, 500));
    MainWindow form(services);  // counts seconds from its creation
    form.setWindows(floatingClock.get(), infoDialog.get());
    MainWindowControls::tickDriver(form).timer().stop();
    clock.setTime(QTime(13, 0, 2));  // the first tick comes late
    MainWindowControls::tickDriver(form).tick();
    MainWindowControls::tickDriver(form).timer().stop();
    EXPECT_EQ(played(), repeat(1, hourTone));
}
