#pragma once
// The ringing of the alarm and of the countdown: the 800 Hz tone at full volume, again and
// again while the kind's ringing flag reads 1, pumping between tones so nested ticks keep the
// clock going and a stop is heard. A loop that already runs is not started again from a
// nested tick: that tick sets the flag, and the running loop rings for it. One stop (the flag
// back to 0) silences the kind at once.
#include <cstdint>
#include <functional>
#include <optional>

#include "aid_cell.h"
#include "tone_output.h"

struct RingHooks {
    // The loop really starts ringing; lateAt is the second it rings for when a gap in the
    // ticks hid the moment, else empty.
    std::function<void(std::optional<std::int64_t> lateAt)> started;
    // Every call to ring, also one that does not ring itself: the stop control comes forward.
    std::function<void()> shown;
    // The loop that really rang has ended.
    std::function<void()> finished;
};

class RingLoop {
public:
    static constexpr std::int32_t Passes = 100000;
    static constexpr std::int32_t Frequency = 800;
    static constexpr std::int32_t Duration = 1000;
    static constexpr TVolumeLevel Volume = 127;  // whatever the volume setting says

    RingLoop(ToneOutput output, AidCell& ringing, RingHooks hooks);

    // Rings if armed (read once, here) and no loop of this kind runs yet.
    void ring(bool armed);
    // The next ring stands for the moment `second`, which a gap in the ticks skipped.
    void markLate(std::int64_t second) { lateAt_ = second; }
    bool running() const { return running_; }

private:
    ToneOutput output_;
    AidCell& ringing_;
    RingHooks hooks_;
    std::optional<std::int64_t> lateAt_;
    bool running_ = false;
};
