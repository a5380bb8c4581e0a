// SPDX-License-Identifier: GPL-3.0-or-later
// The daily alarm on the real main window: when it rings, what it plays, how it stops.
#include <QApplication>
#include <QKeyEvent>

#include "timing_test_support.h"

namespace {

// Drives the daily alarm through the main window's own widgets and a clock moved by hand, then
// checks which tones were played and when. A test arms a time, registers a listener that reacts to
// the tones as they play, and then ticks up to the alarm second. The listener has to be in place
// before that tick, because ringing goes on until the stop button is clicked. Clicks are posted to
// the event queue, so the stop arrives as its own event and not inside the tone callback.
class AlarmTest : public TimingFixture {
protected:
    void armAt(int h, int m, int s) {
        ui().alarmHourEdit->setValue(h);
        ui().alarmMinuteEdit->setValue(m);
        ui().alarmSecondEdit->setValue(s);
        ui().alarmBox->setChecked(true);
    }
    // Stops the alarm by a click from the event queue once `tones` alarm tones have played.
    void stopAfter(int tones, QStringList* shown = nullptr, bool* stopShown = nullptr) {
        // The count n lives in the mutable lambda, so it survives from tone to tone and starts at
        // zero with each new listener. Chime tones return early and do not use up the count.
        listen([this, tones, shown, stopShown, n = 0](const PlayedTone& tone) mutable {
            if (tone.frequency != AlarmTone.frequency) return;
            if (shown) *shown << shownTime();
            if (stopShown) *stopShown = !ui().alarmStopButton->isHidden();
            if (++n == tones) postClick(ui().alarmStopButton);
        });
    }
};

TEST_F(AlarmTest, RingsAtTheSetSecondUntilStoppedWhileTheClockRuns) {
    armAt(10, 20, 30);
    QStringList shown;
    bool stopShown = false;
    stopAfter(4, &shown, &stopShown);
    tickAt(QTime(10, 20, 28));
    nextTick();
    EXPECT_TRUE(sound.tones.empty());
    EXPECT_TRUE(ui().alarmStopButton->isHidden());

    nextTick();  // 10:20:30
    // The fourth tone, at 10:20:33, posts the click; the remaining time would expose a fifth.
    runFor(5000);
    EXPECT_EQ(heard(), std::vector<HeardTone>(4, AlarmTone));
    // The ticks moved the display on while the tones played.
    EXPECT_EQ(shown, (QStringList{"10:20:30", "10:20:31", "10:20:32", "10:20:33"}));
    EXPECT_TRUE(stopShown);
    EXPECT_TRUE(ui().alarmStopButton->isHidden());
    EXPECT_FALSE(aids().alarm.ringing());

    // Armed again for the next day, silent for the rest of this one.
    for (int i = 0; i < 5; ++i) nextTick();
    EXPECT_EQ(countOf(AlarmTone), 4);
    EXPECT_TRUE(ui().alarmBox->isChecked());
}

TEST_F(AlarmTest, AlarmToneIgnoresTheVolumeSetting) {
    ui().volumeEdit->setValue(5);
    armAt(10, 20, 30);
    stopAfter(1);
    tickAt(QTime(10, 20, 29));
    nextTick();
    playOut();
    EXPECT_EQ(heard(), std::vector<HeardTone>{AlarmTone});
}

TEST_F(AlarmTest, UncheckedAlarmDoesNotRing) {
    armAt(10, 20, 30);
    // The time fields keep 10:20:30, so the checkbox alone decides the silence.
    ui().alarmBox->setChecked(false);
    tickAt(QTime(10, 20, 29));
    nextTick();
    EXPECT_TRUE(sound.tones.empty());
    EXPECT_FALSE(aids().alarm.ringing());
}

TEST_F(AlarmTest, RingsAfterTheChimeOfItsSecond) {
    armAt(13, 0, 0);
    stopAfter(2);
    tickAt(QTime(12, 59, 59));
    nextTick();
    playOut();
    EXPECT_EQ(heard(), (std::vector<HeardTone>{HourTone, AlarmTone, AlarmTone}));
}

TEST_F(AlarmTest, RingsAtMidnight) {
    armAt(0, 0, 0);
    stopAfter(1);
    // Sets the date too, so that the next tick crosses from 14 to 15 December.
    clock.set(QDateTime(QDate(2026, 12, 14), QTime(23, 59, 59)));
    tick();
    nextTick();
    EXPECT_EQ(shownTime(), "00:00:00");
    playOut();
    EXPECT_EQ(heard(), std::vector<HeardTone>{AlarmTone});
}

// Plain ints, since a QTime cannot hold a minute or second of 60.
struct NeverCase {
    int h, m, s;
};

class AlarmNeverTest : public AlarmTest, public ::testing::WithParamInterface<NeverCase> {};

TEST_P(AlarmNeverTest, MinuteOrSecondSixtyNeverRings) {
    const auto& c = GetParam();
    ui().hourlyChimeBox->setChecked(false);
    armAt(c.h, c.m, c.s);
    stopAfter(1);
    // Runs from 10:59:57 to 11:01:02. Were sixty carried over, 10:60:00 and 10:59:60 would ring at
    // 11:00:00 and 10:60:60 at 11:01:00, all inside this span.
    tickAt(QTime(c.h, 59, 57));
    runFor(65000);
    EXPECT_EQ(countOf(AlarmTone), 0);
    EXPECT_FALSE(aids().alarm.ringing());
}

INSTANTIATE_TEST_SUITE_P(Settings, AlarmNeverTest,
                         ::testing::Values(NeverCase{10, 60, 0}, NeverCase{10, 59, 60},
                                           NeverCase{10, 60, 60}));

TEST_F(AlarmTest, LateTickThatSkipsTheSecondStillRingsOnce) {
    armAt(10, 20, 30);
    stopAfter(2);
    tickAt(QTime(10, 20, 28));
    clock.advanceMs(5000);  // the timer came late: 29 to 33 come in one tick
    tick();
    runFor(5000);
    EXPECT_EQ(heard(), std::vector<HeardTone>(2, AlarmTone));
    EXPECT_TRUE(ui().alarmStopButton->isHidden());
    runFor(5000);
    EXPECT_EQ(countOf(AlarmTone), 2);
}

TEST_F(AlarmTest, UncheckingWhileRingingDoesNotStopIt) {
    armAt(10, 20, 30);
    // Unchecks at the first tone and stops at the third, so the second and third prove that the
    // ringing went on unchecked.
    listen([this, n = 0](const PlayedTone&) mutable {
        if (++n == 1) ui().alarmBox->setChecked(false);
        if (n == 3) postClick(ui().alarmStopButton);
    });
    tickAt(QTime(10, 20, 30));
    playOut();
    EXPECT_EQ(countOf(AlarmTone), 3);
}

TEST_F(AlarmTest, TheShownStopButtonHasTheFocusSoSpaceOrEnterStopsTheRinging) {
    mainWindow->show();
    QApplication::setActiveWindow(mainWindow.get());
    int minute = 20;
    for (const int key : {Qt::Key_Space, Qt::Key_Return}) {
        // (From a field the user types in, the focus stays there: timing_snooze_test.cpp.)
        ui().hourlyChimeBox->setFocus();
        // 10:21:05 for Space, then 10:22:05 for Return, so the second round has a fresh alarm time
        // still ahead of the clock.
        armAt(10, ++minute, 5);
        bool focused = false;
        listen([&, n = 0](const PlayedTone&) mutable {
            if (++n != 2) return;
            focused = ui().alarmStopButton->hasFocus();
            // The keys go to whichever widget holds the focus, as a user's would, not straight to
            // the button.
            QWidget* target = QApplication::focusWidget();
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(' ')));
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(QChar(' ')));
            QApplication::sendEvent(target, &press);
            // A Qt button pressed with Space clicks on the release, so the press alone would not
            // do.
            QApplication::sendEvent(target, &release);
        });
        sound.tones.clear();
        tickAt(QTime(10, minute, 5));
        playOut();
        EXPECT_TRUE(focused) << key;
        EXPECT_EQ(sound.tones.size(), 2u) << key;
        EXPECT_TRUE(ui().alarmStopButton->isHidden()) << key;
    }
}

}  // namespace
