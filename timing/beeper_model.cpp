// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing/beeper_model.h"

#include <utility>

// Counts seconds down to a burst: switched() loads the count, and each step() while on takes one
// off and reloads at zero.
BeeperModel::BeeperModel(ChimeModel& chimes, std::function<bool()> on,
                         std::function<std::int32_t()> interval, QObject* parent)
    : QObject(parent), chimes_(chimes), on_(std::move(on)), interval_(std::move(interval)) {}

void BeeperModel::switched() {
    if (on_()) setLeft(interval_());
}

void BeeperModel::step() {
    if (!on_()) return;
    setLeft(left_ - 1);
    if (left_ > 0) return;
    // With an interval of 3, steps announce 2, 1, 0 and at once 3 again.
    setLeft(interval_());
    chimes_.play(0, 0);
}

void BeeperModel::setLeft(std::int32_t left) {
    if (left_ == left) return;
    left_ = left;
    emit secondsLeftChanged(left);
}
