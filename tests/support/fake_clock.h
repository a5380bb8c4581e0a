// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDateTime>
#include <QTimeZone>

#include <optional>

#include "platform/clock.h"

// A clock that stands still until a test moves it. advanceMs lets real time pass (the wall
// clock and the elapsed reading move together); set and setTime step the wall clock alone,
// as a user or a time service setting the clock does. setZone changes the time zone the
// local readings are in, as a new system zone does: the moment stays, its local time moves.
class FakeClock final : public Clock {
public:
    FakeClock() : now_(QDate(2026, 12, 14), QTime(10, 0, 0)) {}
    QDateTime now() const override { return now_; }
    QDateTime localTime(qint64 msecsSinceEpoch) const override {
        return zone_ ? QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, *zone_)
                     : QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch);
    }
    qint64 elapsedMs() const override { return elapsed_; }
    void set(const QDateTime& time) { now_ = zone_ ? time.toTimeZone(*zone_) : time; }
    // Same day, another time of day (in the zone in force).
    void setTime(const QTime& time) { now_.setTime(time); }
    void setZone(const QTimeZone& zone) {
        zone_ = zone;
        now_ = now_.toTimeZone(zone);
    }
    void advanceMs(qint64 ms) {
        now_ = now_.addMSecs(ms);
        elapsed_ += ms;
    }

private:
    QDateTime now_;
    std::optional<QTimeZone> zone_;
    qint64 elapsed_ = 1'000'000;
};
