// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing/ringer.h"

#include <utility>

// Chains tones through their done callback: ring starts the chain, and next queues one tone whose
// end calls next again, until the flag clears or Passes is reached.
Ringer::Ringer(ToneOutput output, ToneKind kind, const bool& ringing, RingHooks hooks)
    : output_(std::move(output)), kind_(kind), ringing_(ringing), hooks_(std::move(hooks)) {}

void Ringer::ring(bool armed) {
    const bool starts = armed && !active_;
    // Taken on every call, even one that starts nothing, so a late mark cannot reach a later ring.
    const std::optional<std::int64_t> lateAt = std::exchange(lateAt_, std::nullopt);
    if (starts && hooks_.started) hooks_.started(lateAt);
    if (hooks_.shown) hooks_.shown();
    if (!starts) return;
    active_ = true;
    passes_ = 0;
    next();
}

void Ringer::next() {
    if (!ringing_ || passes_ >= Passes) {
        active_ = false;
        if (hooks_.finished) hooks_.finished();
        return;
    }
    ++passes_;
    output_.queue({kind_, Frequency, Duration, [] { return Volume; }, [this] { next(); }});
}
