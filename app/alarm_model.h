// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The daily alarm: when the set time of day is reached it sets its ringing flag and rings
// until stopped. It rings once per day and set time, whatever the clock does: a time that a
// change to summer time skips rings right after the change, a time that the change back
// repeats rings at its first occurrence, and a clock set back does not ring it again.
//
// A ringing alarm can be snoozed: it falls silent and rings again once the snooze length has
// passed, at an absolute moment (seconds since the epoch), so a change of the clock's zone
// or of summer time does not move it; the moment is handled by the same ticks as the set
// time, so a clock set back does not ring it twice and a gap over it rings it once, late.
// Stop ends the ringing and any snooze for the day; switching the alarm off ends a snooze.
#include <QDate>
#include <QTime>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "ring_loop.h"

class AlarmModel {
public:
    // The snooze lengths a user can set, in minutes.
    static constexpr std::int32_t MinSnoozeMinutes = 1;
    static constexpr std::int32_t MaxSnoozeMinutes = 60;

    struct Settings {
        std::function<bool()> armed;
        // The set time; a minute or second of 60 never occurs.
        std::function<std::int32_t()> hour, minute, second;
        // The snooze length in minutes, read as a snooze begins.
        std::function<std::int32_t()> snoozeMinutes;
    };

    AlarmModel(ToneOutput output, Settings settings, RingHooks hooks);
    AlarmModel(const AlarmModel&) = delete;
    AlarmModel& operator=(const AlarmModel&) = delete;

    // The tick of `second` (seconds since the epoch): rings when armed and the set time of
    // day was passed between the local times of the second before and this one.
    void step(std::int64_t second);
    // After a gap in the ticks: the set time fell into the seconds after gapStart and before
    // now (seconds since the epoch), so it rings once, late.
    void catchUp(std::int64_t gapStart, std::int64_t now);
    void ring();
    // Ends the ringing and any snooze.
    void stop() {
        ringing_ = false;
        snoozedUntil_.reset();
    }
    bool ringing() const { return ringing_; }
    // While it rings: silent until the snooze length after `now` (seconds since the epoch).
    // Returns whether it was snoozed.
    bool snooze(std::int64_t now);
    // The moment a snoozed alarm rings again, else empty.
    std::optional<std::int64_t> snoozedUntil() const { return snoozedUntil_; }
    // A snooze kept from an earlier run: rings again at `until`; a moment already past rings
    // at the next tick, late (a moment more than a day past is forgotten, one further ahead
    // than the longest snooze is taken as that far).
    void resumeSnooze(std::int64_t until, std::int64_t now);

private:
    QTime setTime() const;
    // Rings for the set time on `date` unless it already rang for it.
    bool ringFor(const QDate& date, const QTime& time);
    // Rings again for a snooze whose moment is at or before `second`; late when past it.
    void endSnooze(std::int64_t second);

    bool ringing_ = false;
    Settings settings_;
    Ringer ringer_;
    std::optional<std::pair<QDate, QTime>> rungFor_;
    std::optional<std::int64_t> snoozedUntil_;
};
