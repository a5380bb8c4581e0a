// SPDX-License-Identifier: GPL-3.0-or-later
// What each second of the tick does: the clock display, the chimes, the floating clock and the
// steps of the timing aids. Which seconds are due, and when, is the tick driver's business
// (tick_driver.h).
//
// Tones never hold the tick: they are queued and played by the sound queue, so a tick always
// runs at its second. Each second is read in the time zone in force at the tick; when the
// local time jumps (a gap in the ticks, a clock step, a daylight-saving or time-zone change),
// an alarm time it jumped over rings once, late, and says so, and nothing that sounded that
// date sounds again. The countdown, the beeper and the stopwatch step by the real seconds the
// driver counted.

#include "ui_main_window.h"
#include "windows/main/clock_face.h"
#include "windows/main/display_text.h"
#include "windows/main/main_window.h"
#include "windows/main/timing_aids.h"
#include "windows/tray/tray_controller.h"

void MainWindow::runSecond(std::int64_t second, std::int64_t counterSteps,
                           std::optional<std::int64_t> /*gapStart: a jump of the reading*/) {
    // The one conversion to local time of this tick.
    tickReading_ = services_.clock.localTime(second * 1000);

    // 1. Display and chimes.
    showTime();
    aids_->chimes.strike(tickReading_);

    if (floatingClock_) {
        // 2. The floating clock shows the same text, also while hidden.
        floatingClock_->showTime(ui->clockFace->text());
        // 3 and 4. Its own second: the frame controls hide again at every tenth tick; the colour
        // check runs on the first tick, then every period + 1 ticks.
        floatingClock_->tick();
    }

    // 5. The alarm (and the end of a snooze).
    aids_->alarm.step(second, tickReading_);
    // 6 to 8. The real seconds.
    stepCounters(counterSteps, second);

    tray_->showTime(tickReading_.time());
    tray_->followDesktop();
}

void MainWindow::showSecond(std::int64_t second, std::int64_t counterSteps) {
    tickReading_ = services_.clock.localTime(second * 1000);
    showTime();
    if (floatingClock_) floatingClock_->showTime(ui->clockFace->text());
    stepCounters(counterSteps, second);
    tray_->showTime(tickReading_.time());
}

void MainWindow::stepCounters(std::int64_t steps, std::int64_t second) {
    if (steps <= 0) return;
    // Many seconds at once (a long gap) are counted in one go: an expiry among them rings
    // once, late, and the beeper sounds one burst at most.
    if (steps > MaxReplaySeconds) {
        aids_->countdown.catchUp(steps - 1, second);
        aids_->stopwatch.catchUp(steps - 1);
        steps = 1;
    }
    for (std::int64_t i = 0; i < steps; ++i) {
        aids_->countdown.step();
        aids_->beeper.step();
        aids_->stopwatch.step();
    }
}

void MainWindow::showTime() {
    ui->clockFace->showText(ClockText(tickReading_));
    shownTime_ = tickReading_.time();
}
