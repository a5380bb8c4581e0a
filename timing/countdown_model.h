// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The countdown: counts its full time down once a second, shows the rest, and when it runs
// out rings until stopped while it counts down afresh. It counts real seconds, so a clock
// set back or forward does not change its count.
#include <cstdint>
#include <functional>

#include "timing/ringer.h"

class CountdownModel {
public:
    struct Settings {
        std::function<bool()> on;
        std::function<std::int32_t()> fullSeconds;   // the set hours, minutes and seconds
        std::function<void(std::int32_t)> showRest;  // the display of the seconds left
    };

    CountdownModel(ToneOutput output, Settings settings, RingHooks hooks);
    CountdownModel(const CountdownModel&) = delete;
    CountdownModel& operator=(const CountdownModel&) = delete;

    // Switched on (or run out): the count starts afresh from the full time.
    void switched();
    // One second of the tick.
    void step();
    // Before the step of a tick that stands for more seconds than one: the `skipped` seconds
    // are counted; a countdown that ran out in them runs out at the following step and rings
    // late, for the second `now`.
    void catchUp(std::int64_t skipped, std::int64_t now);
    void ring();
    void stop() { ringing_ = false; }
    bool ringing() const { return ringing_; }
    // The seconds left of the running count.
    std::int32_t secondsLeft() const { return left_; }

private:
    std::int32_t left_ = 0;
    bool ringing_ = false;
    Settings settings_;
    Ringer ringer_;
};
