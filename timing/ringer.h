// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ringing tones of the alarm and of the countdown. The Ringer keeps no ringing state of
// its own: it follows its model's, which starts it and stops it. While started, each tone asks
// for the next when it is over, up to Passes tones; then it tells the model it ran out. The
// 800 Hz tone plays at full volume whatever the volume setting says. Other tones take their
// turn in the queue between the ringing tones. A stop cuts the kind's tones at once.
#include <cstdint>
#include <functional>

#include "timing/tone_output.h"

class Ringer {
public:
    static constexpr std::int32_t Passes = 100000;
    static constexpr std::int32_t Frequency = 800;
    static constexpr std::int32_t Duration = 1000;
    static constexpr TVolumeLevel Volume = 127;

    // ranOut: all passes have rung.
    Ringer(ToneOutput output, ToneKind kind, std::function<void()> ranOut);

    // The model starts ringing: the first tone is queued.
    void start();
    // The model stopped ringing: the kind's tones are cut; a tone still out asks for no next.
    void stop();

private:
    void next(std::uint64_t round);

    ToneOutput output_;
    ToneKind kind_;
    std::function<void()> ranOut_;
    std::int32_t passes_ = 0;
    // The number of the latest start or stop: a tone of an earlier round asks for no next.
    std::uint64_t round_ = 0;
};
