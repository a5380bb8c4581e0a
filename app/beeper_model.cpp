// SPDX-License-Identifier: GPL-3.0-or-later
#include "beeper_model.h"

#include <utility>

BeeperModel::BeeperModel(ChimeModel& chimes, AidCell& secondsLeft, std::function<bool()> on,
                         std::function<std::int32_t()> interval)
    : chimes_(chimes), left_(secondsLeft), on_(std::move(on)), interval_(std::move(interval)) {}

// Switching off leaves the count as it stands; the next switching on overwrites it.
void BeeperModel::switched() {
    if (on_()) left_.setValue(interval_());
}

void BeeperModel::step() {
    if (!on_()) return;
    // An interval of 3 goes 2, 1, then reloads to 3 and plays on the third step. An interval of 1
    // or less plays on each step.
    const std::int32_t left = left_.value() - 1;
    if (left > 0) {
        left_.setValue(left);
        return;
    }
    left_.setValue(interval_());
    chimes_.play(0, 0);
}
