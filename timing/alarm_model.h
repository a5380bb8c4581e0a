// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The daily alarm: when the set time of day is reached it sets its ringing flag and rings
// until stopped. It rings once per date and set time, however the local time moves: a set
// time that the local time jumps over (a suspend, a clock set forward, a change to summer
// time or to a zone further east) rings right after the jump, marked late; one that the local
// time brings round again (a clock set back, the change back from summer time, a zone further
// west, a new timeline after the clock went back days) does not ring again.
//
// A ringing alarm can be snoozed: it falls silent and rings again once the snooze length has
// passed, at an absolute moment (seconds since the epoch), so a change of the clock's zone
// or of summer time does not move it; the moment is handled by the same ticks as the set
// time, so a clock set back does not ring it twice and a gap over it rings it once, late.
// Stop ends the ringing and any snooze for the day; switching the alarm off ends a snooze.
//
// The model is the one owner of whether it rings and until when it is snoozed, and announces
// each change: the ringer, the window, the notifications and the tray follow its signals.
#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "timing/missed_moments.h"
#include "timing/ringing_model.h"

class AlarmModel final : public RingingModel {
    Q_OBJECT
    Q_PROPERTY(qint64 snoozedUntil READ snoozeMoment NOTIFY snoozeChanged)

public:
    struct Settings {
        std::function<bool()> armed;
        // The set time; a minute or second of 60 never occurs.
        std::function<std::int32_t()> hour, minute, second;
        // The snooze length in minutes, read as a snooze begins.
        std::function<std::int32_t()> snoozeMinutes;
    };
    // The snooze lengths a user can set, in minutes.
    static constexpr std::int32_t MinSnoozeMinutes = 1;
    static constexpr std::int32_t MaxSnoozeMinutes = 60;
    // The dates rung that are remembered: more than a clock set back and forth can revisit.
    static constexpr std::size_t RememberedRings = 64;

    AlarmModel(ToneOutput output, Settings settings, QObject* parent = nullptr);

    // The tick of `second` (seconds since the epoch), which reads `reading` in local time:
    // rings when armed and the local time passed the set time since the second handled
    // before; late when it jumped over it.
    void step(std::int64_t second, const QDateTime& reading);
    // Ends the ringing and any snooze.
    void stop();
    // Ends the ringing and keeps a snooze (the program ends: it rings after a restart).
    void silence() { endRinging(); }
    // While it rings: silent until the snooze length after `now` (seconds since the epoch).
    // Returns whether it was snoozed.
    bool snooze(std::int64_t now);
    // The moment a snoozed alarm rings again, else empty (snoozeMoment: 0).
    std::optional<std::int64_t> snoozedUntil() const { return snoozedUntil_; }
    qint64 snoozeMoment() const { return snoozedUntil_.value_or(0); }
    // A snooze kept from an earlier run: rings again at `until`; a moment already past rings
    // at the next tick, late (a moment more than a day past is forgotten, one further ahead
    // than the longest snooze is taken as that far).
    void resumeSnooze(std::int64_t until, std::int64_t now);
    std::size_t remembered() const { return rung_.size(); }

    // What the user set, as the model reads it: switched on, the set time in seconds of the
    // day (a minute or second of 60 counted as it stands), the snooze length.
    bool armed() const { return settings_.armed(); }
    std::int64_t setSeconds() const;
    std::int32_t snoozeMinutes() const {
        return settings_.snoozeMinutes ? settings_.snoozeMinutes() : 5;
    }

signals:
    // snoozedUntil() changed.
    void snoozeChanged();

private:
    QTime setTime() const;
    // Rings again for a snooze whose moment is at or before `second`; late when past it.
    void endSnooze(std::int64_t second);
    bool mayRing() const override { return armed(); }
    void setSnooze(std::optional<std::int64_t> until);

    Settings settings_;
    // The reading of the second handled before, as shown.
    QDateTime lastReading_;
    SoundedMoments<RememberedRings> rung_;
    std::optional<std::int64_t> snoozedUntil_;
};
