// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The daily alarm: when the set time of day is reached it sets its ringing flag and rings
// until stopped. It rings once per day and set time, whatever the clock does: a time that a
// change to summer time skips rings right after the change, a time that the change back
// repeats rings at its first occurrence, and a clock set back does not ring it again.
#include <QDate>
#include <QTime>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "ring_loop.h"

class AlarmModel {
public:
    struct Settings {
        std::function<bool()> armed;
        // The set time; a minute or second of 60 never occurs.
        std::function<std::int32_t()> hour, minute, second;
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
    void stop() { ringing_ = false; }
    bool ringing() const { return ringing_; }

private:
    QTime setTime() const;
    // Rings for the set time on `date` unless it already rang for it.
    bool ringFor(const QDate& date, const QTime& time);

    bool ringing_ = false;
    Settings settings_;
    Ringer ringer_;
    std::optional<std::pair<QDate, QTime>> rungFor_;
};
