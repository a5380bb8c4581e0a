// SPDX-License-Identifier: GPL-3.0-or-later
// The tones of all the aids share one queue played in virtual time: one tone at a time, each
// whole, in the order asked; ringing takes turns with the others; a stop cuts its own kind
// only; a stalled device piles nothing up.
#include <QApplication>

#include "timing_test_support.h"

namespace {

class SoundQueueTest : public TimingFixture {
protected:
    void armAt(const QTime& time) {
        ui().alarmHourEdit->setValue(time.hour());
        ui().alarmMinuteEdit->setValue(time.minute());
        ui().alarmSecondEdit->setValue(time.second());
        ui().alarmBox->setChecked(true);
    }
    void beepEvery(int seconds, int beeps) {
        ui().beeperIntervalEdit->setValue(seconds);
        ui().beeperCountEdit->setValue(beeps);
        ui().beeperBox->setChecked(true);
    }
    // No tone started before the one before it had ended or was cut.
    void expectOneAtATime() const {
        for (std::size_t i = 1; i < sound.tones.size(); ++i) {
            const PlayedTone& before = sound.tones[i - 1];
            const qint64 heard = before.cutAfterMs.value_or(before.durationMs);
            EXPECT_GE(sound.tones[i].startedAtElapsedMs, before.startedAtElapsedMs + heard) << i;
        }
    }
};

// A beep tells a moment: a burst that could not start within its own interval (behind the
// twelve strokes of noon) is dropped, so after the chime one burst plays, at its time, not a
// pile of late ones; the chime plays whole.
TEST_F(SoundQueueTest, ANoonChimeDropsTheBeeperBurstsWhoseMomentPassedWhileItPlayed) {
    ui().quarterChimeBox->setChecked(false);
    beepEvery(2, 1);
    tickAt(QTime(11, 59, 50));
    runFor(40'000);  // to 12:00:30
    playOut();
    expectOneAtATime();
    EXPECT_EQ(countOf(HourTone), 12);
    QList<QDateTime> beeps;
    for (const PlayedTone& tone : sound.tones) {
        EXPECT_FALSE(tone.cutAfterMs);
        if (tone.frequency == BeepTone.frequency) beeps << tone.startedAt;
    }
    // A burst every odd second before noon, none during the strokes (12:00:00 to 12:00:12),
    // then the one of 12:00:11 (within its two seconds) as they end, and each later one on
    // time.
    const QDateTime noon(clock.now().date(), QTime(12, 0, 0));
    QStringList heardAt;
    for (const QDateTime& at : beeps) heardAt << at.toString(QStringLiteral("mm:ss.zzz"));
    EXPECT_EQ(heardAt.join(' ').toStdString(),
              "59:51.000 59:53.000 59:55.000 59:57.000 59:59.000 00:12.000 00:13.000 00:15.000 "
              "00:17.000 00:19.000 00:21.000 00:23.000 00:25.000 00:27.000 00:29.000");
    EXPECT_EQ(beeps.size(), 15);
    int afterChime = 0;
    for (const QDateTime& at : beeps) {
        const qint64 ms = noon.msecsTo(at);
        if (ms >= 12'000 && ms < 16'700) ++afterChime;  // the 4.7 s after the strokes
    }
    EXPECT_EQ(afterChime, 3);  // 12:00:12, :13 and :15 (before: nine)
}

TEST_F(SoundQueueTest, AnAlarmThatStartsInsideABeepBurstLetsTheBeeperGoOn) {
    ui().hourlyChimeBox->setChecked(false);
    ui().quarterChimeBox->setChecked(false);
    beepEvery(2, 3);  // bursts of 1.5 s every 2 s
    armAt(QTime(10, 20, 31));
    tickAt(QTime(10, 20, 28));
    runFor(20'000);
    const int beepsBeforeStop = countOf(BeepTone);
    ui().alarmStopButton->click();
    ui().beeperBox->setChecked(false);
    playOut();
    expectOneAtATime();
    EXPECT_GE(countOf(AlarmTone), 4);
    // Beeps went on while the alarm rang, to its very end, and none was skipped.
    qint64 lastAlarm = 0;
    for (const PlayedTone& t : sound.tones)
        if (t.frequency == AlarmTone.frequency) lastAlarm = t.startedAtElapsedMs;
    int beepsAfterLastRing = 0;
    for (const PlayedTone& t : sound.tones)
        if (t.frequency == BeepTone.frequency && t.startedAtElapsedMs > lastAlarm)
            ++beepsAfterLastRing;
    EXPECT_GT(beepsBeforeStop, 12);
    // Whole bursts only: a burst is dropped whole when the ringing kept it past its
    // interval, never cut short.
    EXPECT_EQ(countOf(BeepTone) % 3, 0);
    EXPECT_GE(countOf(BeepTone), 3 * 7);  // of the ten asked for
    EXPECT_GT(beepsAfterLastRing, 0);
}

TEST_F(SoundQueueTest, EveryStopCutsItsRingingToneAtOnceAndLeavesTheOtherTones) {
    ui().quarterChimeBox->setChecked(false);
    const std::function<void()> stops[] = {
        [this] { ui().alarmStopButton->click(); },
        [this] { notifier.invoke(notifier.open().front().id, RingingAlerts::StopAction); },
        [this] { MainWindowControls::stopRinging(*mainWindow); },
    };
    int minute = 20;
    for (const auto& stop : stops) {
        sound.tones.clear();
        armAt(QTime(10, ++minute, 0));
        tickAt(QTime(10, minute, 0));
        MainWindowControls::timingAids(*mainWindow)
            .chimes.play(2, 0);  // two hour tones wait behind the ringing
        runFor(300);
        stop();
        finishTones();
        playOut();
        ASSERT_EQ(sound.tones.size(), 3u) << minute;
        EXPECT_EQ(sound.tones[0].frequency, AlarmTone.frequency);
        EXPECT_EQ(sound.tones[0].cutAfterMs, 300);
        EXPECT_EQ(countOf(HourTone), 2);
        EXPECT_TRUE(ui().alarmStopButton->isHidden());
        expectOneAtATime();
    }
}

TEST_F(SoundQueueTest, QuittingDuringAToneCutsItAndLeavesNothingBehind) {
    tickAt(QTime(11, 59, 59));
    nextTick();  // twelve tones asked for
    runFor(500);
    mainWindow->close();
    windows = {};
    clock.advanceMs(2000);
    finishTones();  // a late word from the player finds no queue
    ASSERT_EQ(sound.tones.size(), 1u);
    EXPECT_EQ(sound.tones[0].cutAfterMs, 500);
    EXPECT_FALSE(sound.playing());
}

TEST_F(SoundQueueTest, AStalledDevicePilesNothingUpAndDropsTheChimeThatMissedItsMinute) {
    ui().quarterChimeBox->setChecked(false);
    beepEvery(5, 1);
    armAt(QTime(11, 59, 50));
    tickAt(QTime(11, 59, 49));
    nextTick();            // the alarm's first tone plays ...
    sound.stalled = true;  // ... and the device stops taking sound for 90 s
    testing::internal::CaptureStderr();
    std::size_t longest = 0;
    for (int s = 0; s < 90; ++s) {
        runFor(1000);
        longest = std::max(longest, MainWindowControls::sounds(*mainWindow).waiting());
    }
    sound.stalled = false;
    ui().alarmStopButton->click();
    ui().beeperBox->setChecked(false);
    finishTones();
    playOut();
    const std::string err = testing::internal::GetCapturedStderr();
    // The beeps of a minute and the noon chime at the most; the ringing asked for nothing.
    EXPECT_LE(longest, 13u + 12u + 1u);
    EXPECT_EQ(countOf(HourTone), 0);  // noon was 80 s before the device came back
    EXPECT_NE(err.find("dropped"), std::string::npos) << err;
    EXPECT_EQ(countOf(AlarmTone), 1);
    EXPECT_TRUE(MainWindowControls::sounds(*mainWindow).idle());
}

}  // namespace
