// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the timing aids sound: a tone is put in the sound queue (sound_queue.h) and the call
// returns at once; the request's done runs when the tone is over. A stop silences a kind.
#include <cstdint>
#include <functional>

#include "timing/wave_image.h"

enum class ToneKind { Chime, Beeper, Alarm, Countdown };

struct ToneRequest {
    ToneKind kind = ToneKind::Chime;
    std::int32_t frequency = 0;
    std::int32_t duration = 0;
    std::function<TVolumeLevel()> volume;  // read as the tone starts
    // Runs once on the window's thread when the tone has been heard, was cut, removed by a
    // stop, or dropped; not when the queue itself goes away.
    std::function<void()> done;
    // The beeper's bursts: the tones of one burst share a number (0: no burst). A burst that
    // could not start within maxWaitMs of being asked for (its interval) is dropped whole,
    // and so is one still waiting when the next burst is asked for: one burst waits at most.
    std::uint64_t burst = 0;
    std::int64_t maxWaitMs = 0;
};

struct ToneOutput {
    std::function<void(ToneRequest)> queue;
    // Removes the kind's waiting tones and cuts its playing one (may be empty).
    std::function<void(ToneKind)> stop;
};
