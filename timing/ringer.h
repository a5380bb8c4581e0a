// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ringing of the alarm and of the countdown, as a state: while the kind's ringing flag
// is set, each tone asks for the next when it is over, up to Passes tones. The 800 Hz tone
// plays at full volume whatever the volume setting says. Other tones take their turn in the
// queue between the ringing tones. A stop (the flag cleared, the kind's tones removed and
// cut) ends the ringing at once.
#include <cstdint>
#include <functional>
#include <optional>

#include "timing/tone_output.h"

struct RingHooks {
    // The ringing really starts; lateAt is the second it rings for when a gap in the ticks
    // hid the moment, else empty.
    std::function<void(std::optional<std::int64_t> lateAt)> started;
    // Every call to ring, also one that does not start a ringing: the stop control comes
    // forward.
    std::function<void()> shown;
    // The ringing has ended (stopped, or all its passes rung).
    std::function<void()> finished;
};

class Ringer {
public:
    static constexpr std::int32_t Passes = 100000;
    static constexpr std::int32_t Frequency = 800;
    static constexpr std::int32_t Duration = 1000;
    static constexpr TVolumeLevel Volume = 127;

    // ringing: the owning model's flag, read before each tone.
    Ringer(ToneOutput output, ToneKind kind, const bool& ringing, RingHooks hooks);

    // Starts ringing if armed (read once, here) and not ringing yet; a ringing that goes on
    // simply keeps ringing for the new moment.
    void ring(bool armed);
    // The next ring stands for the moment `second`, which a gap in the ticks skipped.
    void markLate(std::int64_t second) { lateAt_ = second; }

private:
    void next();

    ToneOutput output_;
    ToneKind kind_;
    const bool& ringing_;
    RingHooks hooks_;
    std::optional<std::int64_t> lateAt_;
    std::int32_t passes_ = 0;
    bool active_ = false;
};
