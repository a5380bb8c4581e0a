// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing/tick_driver.h"

#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "platform/clock.h"
#include "timing/tick_log.h"

namespace {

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

// An error ends this second's work; the next second runs normally.
template <typename Step>
void guarded(Step&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vantilo: tick failed: %s\n", e.what());
    }
}

}  // namespace

TickDriver::TickDriver(const Clock& clock, TickTarget& target, QObject* parent)
    : QObject(parent), clock_(clock), target_(target), timer_(new QTimer(this)) {
    timer_->setObjectName(QStringLiteral("tickTimer"));
    timer_->setSingleShot(true);
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, [this] { tick(); });

    const std::int64_t wallMs = clock_.msecsSinceEpoch();
    handledUpTo_ = secondOf(wallMs) - 1;
    lastTickWallMs_ = wallMs;
    lastTickElapsedMs_ = countedUpToMs_ = clock_.elapsedMs();
}

void TickDriver::start() {
    arm();
}

void TickDriver::setAutomatic(bool on) {
    automatic_ = on;
    if (on) {
        arm();
    } else {
        handledUpTo_.reset();
        timer_->stop();
    }
}

void TickDriver::arm() {
    if (!automatic_) return;
    // Just after the next second boundary; a few ms late so the reading is safely past it.
    constexpr int margin = 5;
    const std::int64_t now = clock_.msecsSinceEpoch();
    const auto msec = static_cast<int>(now - secondOf(now) * 1000);
    timer_->start(1000 - msec + margin);
}

void TickDriver::tick() {
    handleSeconds(clock_.msecsSinceEpoch(), clock_.elapsedMs());
    arm();
}

void TickDriver::handleSeconds(std::int64_t wallMs, std::int64_t elapsedMs) {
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

    const auto run = [this](std::int64_t second, std::int64_t steps,
                            std::optional<std::int64_t> gapStart) {
        LogTick(second, [this] { return clock_.msecsSinceEpoch(); });
        guarded([&] { target_.runSecond(second, steps, gapStart); });
    };
    if (newSeconds == 0) {
        guarded([&] { target_.showSecond(now, counterSteps); });
    } else if (newSeconds <= MaxReplaySeconds) {
        // Each second once, in order; the real seconds go with them one by one, any rest
        // with the last.
        for (std::int64_t i = 0; i < newSeconds; ++i) {
            const std::int64_t steps = i + 1 < newSeconds
                                           ? (i < counterSteps ? 1 : 0)
                                           : std::max<std::int64_t>(0, counterSteps - i);
            run(*handledUpTo_ + 1, steps, std::nullopt);
            handledUpTo_ = *handledUpTo_ + 1;
        }
    } else {
        const std::int64_t gapStart = *handledUpTo_;
        handledUpTo_ = now;
        run(now, counterSteps, gapStart);
    }
}
