// SPDX-License-Identifier: GPL-3.0-or-later
// The one-second tick: the clock display, the chimes and the steps of the timing aids.
//
// Timer1 fires once just after every wall-clock second. Tones never hold the tick: they are
// queued and played by the sound queue, so a tick always runs at its second. A tick handles
// every new wall second since the highest one handled, each once: a clock set back shows the
// earlier time at once but neither chimes nor rings a second again; a gap of up to a minute
// (a late timer, a clock set a little forward) is replayed second by second; after a longer
// gap (a suspend, a clock set far forward) what fell inside rings once, late, and says so.
// The countdown, the beeper and the stopwatch count real seconds: by the wall clock while it
// keeps pace with the elapsed-time reading, by the elapsed time when the clock was set.
#include <QSystemTrayIcon>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "clock_face.h"
#include "display_text.h"
#include "main_window.h"
#include "tick_log.h"
#include "timing_aids.h"
#include "tray_menu.h"
#include "ui_main_window.h"

namespace {

// Gaps up to this long are replayed second by second.
constexpr std::int64_t MaxReplaySeconds = 60;
// A clock set back further than this starts a new timeline.
constexpr std::int64_t NewTimelineSeconds = 86400;
// Wall clock and elapsed time that part by more than this between ticks: the clock was set.
constexpr std::int64_t StepToleranceMs = 2000;

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

std::int64_t secondOf(std::int64_t msecsSinceEpoch) {
    return floorDiv(msecsSinceEpoch, 1000);
}

}  // namespace

void MainWindow::startCounting() {
    // Seconds count from the window's creation, so a slow start does not skip a chime.
    const std::int64_t wallMs = services.clock.msecsSinceEpoch();
    handledUpTo_ = secondOf(wallMs) - 1;
    lastTickWallMs_ = wallMs;
    lastTickElapsedMs_ = countedUpToMs_ = services.clock.elapsedMs();
}

void MainWindow::armTimer() {
    if (!autoTick_) return;
    // Just after the next second boundary; a few ms late so the reading is safely past it.
    constexpr int margin = 5;
    const std::int64_t now = services.clock.msecsSinceEpoch();
    const auto msec = static_cast<int>(now - secondOf(now) * 1000);
    Timer1->start(1000 - msec + margin);
}

void MainWindow::Timer1Timer(QObject*) {
    handleSeconds(services.clock.msecsSinceEpoch(), services.clock.elapsedMs());
    armTimer();
}

void MainWindow::handleSeconds(std::int64_t wallMs, std::int64_t elapsedMs) {
    const std::int64_t now = secondOf(wallMs);
    if (!handledUpTo_) {
        // The first tick after the tick was taken over by hand stands for its own second.
        handledUpTo_ = now - 1;
        lastTickWallMs_ = wallMs - 1000;
        lastTickElapsedMs_ = countedUpToMs_ = elapsedMs - 1000;
    }
    if (*handledUpTo_ - now > NewTimelineSeconds) {
        std::fprintf(stderr,
                     "vantilo: the clock went back by more than a day; its seconds are "
                     "handled afresh\n");
        handledUpTo_ = now - 1;
    }
    const bool clockSet =
        std::llabs((wallMs - lastTickWallMs_) - (elapsedMs - lastTickElapsedMs_)) > StepToleranceMs;
    const std::int64_t wallSecondsPassed =
        std::max<std::int64_t>(0, now - secondOf(lastTickWallMs_));
    lastTickWallMs_ = wallMs;
    lastTickElapsedMs_ = elapsedMs;

    const std::int64_t newSeconds = std::max<std::int64_t>(0, now - *handledUpTo_);
    std::int64_t counterSteps = 0;
    if (!clockSet) {
        // Real time passed with the wall clock: its seconds, also those below the mark
        // after an earlier step back.
        counterSteps = wallSecondsPassed;
        countedUpToMs_ = elapsedMs;
    } else {
        counterSteps = std::max<std::int64_t>(0, floorDiv(elapsedMs - countedUpToMs_, 1000));
        countedUpToMs_ += counterSteps * 1000;
    }

    const auto guarded = [](auto&& step) {
        try {
            step();
        } catch (const std::exception& e) {
            // An error ends this second's tick; the next one runs normally.
            std::fprintf(stderr, "vantilo: tick failed: %s\n", e.what());
        }
    };
    if (newSeconds == 0) {
        guarded([&] { showOnly(now, counterSteps); });
    } else if (newSeconds <= MaxReplaySeconds) {
        // Each second once, in order; the real seconds go with them one by one, any rest
        // with the last.
        for (std::int64_t i = 0; i < newSeconds; ++i) {
            const std::int64_t steps = i + 1 < newSeconds
                                           ? (i < counterSteps ? 1 : 0)
                                           : std::max<std::int64_t>(0, counterSteps - i);
            guarded([&] { runTick(*handledUpTo_ + 1, steps); });
            handledUpTo_ = *handledUpTo_ + 1;
        }
    } else {
        const std::int64_t gapStart = *handledUpTo_;
        handledUpTo_ = now;
        guarded([&] { runTick(now, counterSteps, gapStart); });
    }
}

void MainWindow::runTick(std::int64_t second, std::int64_t counterSteps,
                         std::optional<std::int64_t> gapStart) {
    LogTick(second, [this] { return services.clock.msecsSinceEpoch(); });
    // The one conversion to local time of this tick.
    tickReading_ = QDateTime::fromSecsSinceEpoch(second);

    // 1. Display and chimes.
    Uhrzeit_anzeigen();

    if (Form2) {
        // 2. The floating clock shows the same text, also while hidden.
        Form2->showTime(ui->Label1->text());
        // 3 and 4. Its own second: the frame controls hide again at every tenth tick; the colour
        // check runs on the first tick, then every period + 1 ticks.
        Form2->tick();
    }

    // 5. The alarm, after what a gap before this second hid: it rings once, late.
    if (gapStart) Aids->alarm.catchUp(*gapStart, second);
    Aids->alarm.step(second);
    // 6 to 8. The real seconds.
    stepCounters(counterSteps, second);

    TrayIcon1->setToolTip(TrayMenu1->toolTip(tickReading_.time()));
}

void MainWindow::showOnly(std::int64_t second, std::int64_t counterSteps) {
    tickReading_ = QDateTime::fromSecsSinceEpoch(second);
    showReading();
    if (Form2) Form2->showTime(ui->Label1->text());
    stepCounters(counterSteps, second);
    TrayIcon1->setToolTip(TrayMenu1->toolTip(tickReading_.time()));
}

void MainWindow::stepCounters(std::int64_t steps, std::int64_t second) {
    if (steps <= 0) return;
    // Many seconds at once (a long gap) are counted in one go: an expiry among them rings
    // once, late, and the beeper sounds one burst at most.
    if (steps > MaxReplaySeconds) {
        Aids->countdown.catchUp(steps - 1, second);
        Aids->stopwatch.catchUp(steps - 1);
        steps = 1;
    }
    for (std::int64_t i = 0; i < steps; ++i) {
        Aids->countdown.step();
        Aids->beeper.step();
        Aids->stopwatch.step();
    }
}

void MainWindow::showReading() {
    const QDateTime reading = tickReading_;
    ui->Label1->showText(ClockText(reading));
    const QTime time = reading.time();
    Stunde = time.hour();
    Minute = time.minute();
    Sekunde = time.second();
}

void MainWindow::Uhrzeit_anzeigen() {
    showReading();
    Aids->chimes.strike(Stunde, Minute, Sekunde);
}

void MainWindow::Ton_ausgeben(std::int32_t HourCount, std::int32_t QuarterCount) {
    Aids->chimes.play(HourCount, QuarterCount);
}
