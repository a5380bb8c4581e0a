// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing/stopwatch_model.h"

#include <algorithm>
#include <limits>
#include <utility>

// Counts only while the start flag is set, with step and catchUp both going through add, which
// caps the count. Only step and stop call show_.
StopwatchModel::StopwatchModel(std::function<void(std::int32_t)> show) : show_(std::move(show)) {}

void StopwatchModel::start() {
    flags_ = {1, 0, 0};
}

void StopwatchModel::pause() {
    flags_ = {0, 1, 0};
}

void StopwatchModel::stop() {
    flags_ = {0, 0, 1};
    count_ = 0;
    show_(0);
}

void StopwatchModel::step() {
    if (!running()) return;
    add(1);
    show_(count_);
}

void StopwatchModel::catchUp(std::int64_t skipped) {
    if (running() && skipped > 0) add(skipped);
}

void StopwatchModel::add(std::int64_t seconds) {
    // The count stops at the largest number it holds.
    const std::int64_t room = std::int64_t{std::numeric_limits<std::int32_t>::max()} - count_;
    // The minimum is taken in 64 bits, so the cast fits: with room 3, adding 10 counts 3.
    count_ += static_cast<std::int32_t>(std::min(seconds, room));
}
