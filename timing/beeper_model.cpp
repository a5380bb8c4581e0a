// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing/beeper_model.h"

#include <utility>

// Each step while on lowers the count; at zero the interval is reloaded and a burst asked for.
BeeperModel::BeeperModel(ChimeModel& chimes, std::function<bool()> on,
                         std::function<std::int32_t()> interval)
    : chimes_(chimes), on_(std::move(on)), interval_(std::move(interval)) {}

void BeeperModel::switched() {
    if (on_()) left_ = interval_();
}

void BeeperModel::step() {
    if (!on_()) return;
    if (--left_ > 0) return;
    left_ = interval_();
    // Zero counts queue no chime tones, which leaves only the beeper's burst.
    chimes_.play(0, 0);
}
