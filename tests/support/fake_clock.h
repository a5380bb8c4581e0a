// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDateTime>

#include "clock.h"

// A clock that stands still until a test moves it. advanceMs lets real time pass (the wall
// clock and the elapsed reading move together); set and setTime step the wall clock alone,
// as a user or a time service setting the clock does.
class FakeClock final : public Clock {
public:
    FakeClock() : now_(QDate(2026, 12, 14), QTime(10, 0, 0)) {}
    QDateTime now() const override { return now_; }
    qint64 elapsedMs() const override { return elapsed_; }
    void set(const QDateTime& time) { now_ = time; }
    // Same day, another time of day.
    void setTime(const QTime& time) { now_.setTime(time); }
    void advanceMs(qint64 ms) {
        now_ = now_.addMSecs(ms);
        elapsed_ += ms;
    }

private:
    QDateTime now_;
    qint64 elapsed_ = 1'000'000;
};
