// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the timing aids sound: a tone is put in the sound queue (sound_queue.h) and the call
// returns at once; the request's done runs when the tone is over.
#include <cstdint>
#include <functional>

#include "wave_image.h"

enum class ToneKind { Chime, Beeper, Alarm, Countdown };

struct ToneRequest {
    ToneKind kind = ToneKind::Chime;
    std::int32_t frequency = 0;
    std::int32_t duration = 0;
    std::function<TVolumeLevel()> volume;  // read as the tone starts
    // Runs once on the window's thread when the tone has been heard, was cut, removed by a
    // stop, or dropped; not when the queue itself goes away.
    std::function<void()> done;
};

struct ToneOutput {
    std::function<void(ToneRequest)> queue;
};
