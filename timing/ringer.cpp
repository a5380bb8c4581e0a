// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing/ringer.h"

#include <utility>

// Chains tones through a callback: next() queues one tone, whose end calls next() again until
// Passes is reached.
Ringer::Ringer(ToneOutput output, ToneKind kind, std::function<void()> ranOut)
    : output_(std::move(output)), kind_(kind), ranOut_(std::move(ranOut)) {}

void Ringer::start() {
    passes_ = 0;
    next(++round_);
}

void Ringer::stop() {
    // A new number makes a callback from the old round return at the check in next().
    ++round_;
    if (output_.stop) output_.stop(kind_);
}

void Ringer::next(std::uint64_t round) {
    if (round != round_) return;
    if (passes_ >= Passes) {
        if (ranOut_) ranOut_();
        return;
    }
    ++passes_;
    output_.queue(
        {kind_, Frequency, Duration, [] { return Volume; }, [this, round] { next(round); }});
}
