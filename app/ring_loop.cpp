/*
 * Plays a tone in passes, checking before each whether the ringing was stopped. A call that is
 * unarmed or comes during a running ring only runs the shown hook; otherwise started, shown and
 * finished run in that order.
 */
#include "ring_loop.h"

#include <utility>

#include "running_flag.h"

RingLoop::RingLoop(ToneOutput output, AidCell& ringing, RingHooks hooks)
    : output_(std::move(output)), ringing_(ringing), hooks_(std::move(hooks)) {}

void RingLoop::ring(bool armed) {
    const bool rings = armed && !running_;
    // Cleared even when nothing rings, so a late time is never carried over to a later ring.
    const std::optional<std::int64_t> lateAt = std::exchange(lateAt_, std::nullopt);
    if (rings && hooks_.started) hooks_.started(lateAt);
    if (hooks_.shown) hooks_.shown();
    if (!rings) return;
    {
        const RunningFlag running(running_);
        for (std::int32_t pass = 0; pass < Passes; ++pass) {
            output_.pump();
            // Once stopped, the remaining passes would only pump: leave at once.
            if (ringing_.value() != 1) break;
            output_.pump();
            output_.play(Frequency, Duration, Volume);
            output_.pump();
        }
    }
    if (hooks_.finished) hooks_.finished();
}
