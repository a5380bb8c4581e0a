// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The daily alarm: when the set time of day is reached it sets its ringing flag and rings
// until stopped. It rings once per date and set time, however the local time moves: a set
// time that the local time jumps over (a suspend, a clock set forward, a change to summer
// time or to a zone further east) rings right after the jump, marked late; one that the local
// time brings round again (a clock set back, the change back from summer time, a zone further
// west, a new timeline after the clock went back days) does not ring again.
#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cstddef>
#include <cstdint>
#include <functional>

#include "missed_moments.h"
#include "ring_loop.h"

class AlarmModel {
public:
    struct Settings {
        std::function<bool()> armed;
        // The set time; a minute or second of 60 never occurs.
        std::function<std::int32_t()> hour, minute, second;
    };
    // The dates rung that are remembered: more than a clock set back and forth can revisit.
    static constexpr std::size_t RememberedRings = 64;

    AlarmModel(ToneOutput output, Settings settings, RingHooks hooks);
    AlarmModel(const AlarmModel&) = delete;
    AlarmModel& operator=(const AlarmModel&) = delete;

    // The tick of `second` (seconds since the epoch), which reads `reading` in local time:
    // rings when armed and the local time passed the set time since the second handled
    // before; late when it jumped over it.
    void step(std::int64_t second, const QDateTime& reading);
    void ring();
    void stop() { ringing_ = false; }
    bool ringing() const { return ringing_; }
    std::size_t remembered() const { return rung_.size(); }

private:
    QTime setTime() const;

    bool ringing_ = false;
    Settings settings_;
    Ringer ringer_;
    // The reading of the second handled before, as shown.
    QDateTime lastReading_;
    SoundedMoments<RememberedRings> rung_;
};
