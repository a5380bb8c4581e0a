// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing/stopwatch_model.h"

#include <algorithm>
#include <limits>

// State changes go through setFlags and seconds through add; step and catchUp count only while
// running, and only step announces the new count.
StopwatchModel::StopwatchModel(QObject* parent) : QObject(parent) {}

void StopwatchModel::start() {
    setFlags({1, 0, 0});
}

void StopwatchModel::pause() {
    setFlags({0, 1, 0});
}

void StopwatchModel::stop() {
    setFlags({0, 0, 1});
    count_ = 0;
    emit counted(0);
}

void StopwatchModel::step() {
    if (!running()) return;
    add(1);
    emit counted(count_);
}

void StopwatchModel::setFlags(Flags flags) {
    const bool same =
        flags.start == flags_.start && flags.pause == flags_.pause && flags.stop == flags_.stop;
    // Stored before the signal, so a directly connected slot reading running() sees the new state.
    flags_ = flags;
    if (!same) emit flagsChanged();
}

void StopwatchModel::catchUp(std::int64_t skipped) {
    if (running() && skipped > 0) add(skipped);
}

void StopwatchModel::add(std::int64_t seconds) {
    // The count stops at the largest number it holds.
    const std::int64_t room = std::int64_t{std::numeric_limits<std::int32_t>::max()} - count_;
    // With count_ at 2147483640, room is 7: 60 seconds add only 7, and the cast loses nothing.
    count_ += static_cast<std::int32_t>(std::min(seconds, room));
}
