// SPDX-License-Identifier: GPL-3.0-or-later
// What each second of the tick does: the clock display, the chimes, the floating clock and the
// steps of the timing aids. Which seconds are due, and when, is the tick driver's business
// (tick_driver.h).
//
// Tones never hold the tick: they are queued and played by the sound queue, so a tick always
// runs at its second. After a gap too long to replay, what fell inside rings once, late, and
// says so. The countdown, the beeper and the stopwatch step by the real seconds the driver
// counted.

#include "clock_face.h"
#include "display_text.h"
#include "main_window.h"
#include "timing_aids.h"
#include "tray_controller.h"
#include "ui_main_window.h"

void MainWindow::runSecond(std::int64_t second, std::int64_t counterSteps,
                           std::optional<std::int64_t> gapStart) {
    // The one conversion to local time of this tick.
    tickReading_ = QDateTime::fromSecsSinceEpoch(second);

    // 1. Display and chimes.
    showTime();
    aids_->chimes.strike(shownTime_.hour(), shownTime_.minute(), shownTime_.second());

    if (floatingClock_) {
        // 2. The floating clock shows the same text, also while hidden.
        floatingClock_->showTime(ui->clockFace->text());
        // 3 and 4. Its own second: the frame controls hide again at every tenth tick; the colour
        // check runs on the first tick, then every period + 1 ticks.
        floatingClock_->tick();
    }

    // 5. The alarm, after what a gap before this second hid: it rings once, late.
    if (gapStart) aids_->alarm.catchUp(*gapStart, second);
    aids_->alarm.step(second);
    // 6 to 8. The real seconds.
    stepCounters(counterSteps, second);

    tray_->showTime(tickReading_.time());
    tray_->followDesktop();
}

void MainWindow::showSecond(std::int64_t second, std::int64_t counterSteps) {
    tickReading_ = QDateTime::fromSecsSinceEpoch(second);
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

void MainWindow::playChime(std::int32_t hours, std::int32_t quarters) {
    aids_->chimes.play(hours, quarters);
}
