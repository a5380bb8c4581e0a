#pragma once
// How the timing aids sound: a tone that returns when it has played, and the pump that lets
// the window handle its events (and run a nested tick) between tones.
#include <cstdint>
#include <functional>

#include "wave_image.h"

struct ToneOutput {
    std::function<void(std::int32_t frequency, std::int32_t duration, TVolumeLevel volume)> play;
    std::function<void()> pump;
};
