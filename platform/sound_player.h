// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

// Plays WAV images held in memory, one at a time, without making the caller wait. start hands
// over an image and returns at once; finished runs exactly once, on any thread, when the tone
// has been heard whole, was cut, or could not be played. A caller starts the next image only
// after the previous one's finished has run.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void start(std::vector<std::uint8_t> image, std::function<void()> finished) = 0;
    // Cuts the tone that plays now (its finished follows soon); nothing when none plays.
    virtual void cut() = 0;
};
