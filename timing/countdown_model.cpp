// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing/countdown_model.h"

#include <utility>

// Counts down while on and hands the end of the count to ringer_, which reads ringing_ by
// reference.
CountdownModel::CountdownModel(ToneOutput output, Settings settings, RingHooks hooks)
    : settings_(std::move(settings)),
      ringer_(std::move(output), ToneKind::Countdown, ringing_, std::move(hooks)) {}

void CountdownModel::switched() {
    if (settings_.on()) left_ = settings_.fullSeconds();
}

void CountdownModel::step() {
    if (!settings_.on()) return;
    --left_;
    settings_.showRest(left_);
    if (left_ > 0) return;
    // Set before ring(), since the ringer tests the flag before its first tone and would otherwise
    // finish at once.
    ringing_ = true;
    switched();  // counts down afresh while it rings
    ring();
}

void CountdownModel::catchUp(std::int64_t skipped, std::int64_t now) {
    if (!settings_.on() || skipped <= 0) return;
    const std::int64_t left = left_ - skipped;
    if (left >= 1) {
        left_ = static_cast<std::int32_t>(left);
        return;
    }
    // With left_ 5 and skipped 9, left is -4; leaving 1 lets the following step reach zero and
    // ring.
    left_ = 1;
    ringer_.markLate(now);
}

void CountdownModel::ring() {
    ringer_.ring(settings_.on());
}
