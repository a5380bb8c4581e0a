// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing/countdown_model.h"

#include <utility>

// Takes one second off per step() and rings at zero; catchUp() goes first when a tick skipped
// seconds.
CountdownModel::CountdownModel(ToneOutput output, Settings settings, QObject* parent)
    : RingingModel(std::move(output), ToneKind::Countdown, parent),
      settings_(std::move(settings)) {}

void CountdownModel::switched() {
    if (settings_.on()) setLeft(settings_.fullSeconds());
}

void CountdownModel::step() {
    if (!settings_.on()) return;
    setLeft(left_ - 1);
    emit counted(left_);
    if (left_ > 0) return;
    switched();  // counts down afresh while it rings
    ring();
}

void CountdownModel::catchUp(std::int64_t skipped, std::int64_t now) {
    if (!settings_.on() || skipped <= 0) return;
    // The subtraction is done in 64 bits, so a very long gap cannot wrap.
    const std::int64_t left = left_ - skipped;
    if (left >= 1) {
        setLeft(static_cast<std::int32_t>(left));
        return;
    }
    // One second is left for the following step() to take to zero and ring: 5 left with 8 skipped
    // gives -3, which becomes 1.
    setLeft(1);
    markLate(now);
}

void CountdownModel::stop() {
    endRinging();
}

void CountdownModel::setLeft(std::int32_t left) {
    if (left_ == left) return;
    left_ = left;
    emit secondsLeftChanged(left);
}
