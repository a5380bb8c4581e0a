// SPDX-License-Identifier: GPL-3.0-or-later
#include "countdown_model.h"

#include <utility>

CountdownModel::CountdownModel(ToneOutput output, AidCell& secondsLeft, AidCell& ringing,
                               Settings settings, RingHooks hooks)
    : left_(secondsLeft),
      ringing_(ringing),
      settings_(std::move(settings)),
      ringer_(std::move(output), ToneKind::Countdown, ringing, std::move(hooks)) {}

void CountdownModel::switched() {
    if (settings_.on()) left_.setValue(settings_.fullSeconds());
}

void CountdownModel::step() {
    if (!settings_.on()) return;
    const std::int32_t left = left_.value() - 1;
    // The count is stored and shown before the test for the end, so showRest also receives the
    // final 0 before switched() reloads the count.
    left_.setValue(left);
    settings_.showRest(left);
    if (left > 0) return;
    ringing_.setValue(1);
    switched();  // counts down afresh while it rings
    ring();
}

void CountdownModel::catchUp(std::int64_t skipped, std::int64_t now) {
    if (!settings_.on() || skipped <= 0) return;
    // Subtracted in 64 bits, so a long gap cannot overflow. A result of at least 1 is below the
    // old count and fits the cast.
    const std::int64_t left = left_.value() - skipped;
    if (left >= 1) {
        left_.setValue(static_cast<std::int32_t>(left));
        return;
    }
    // One second is left so that the next step() reaches 0 and rings in the usual way. With 5
    // left, 3 skipped gives 2, while 10 skipped gives 1 and a late mark.
    left_.setValue(1);
    ringer_.markLate(now);
}

void CountdownModel::ring() {
    ringer_.ring(settings_.on());
}
