#pragma once
#include <QDateTime>

#include "clock.h"

// A clock that stands still until a test moves it.
class FakeClock final : public Clock {
public:
    FakeClock() : now_(QDate(2026, 12, 14), QTime(10, 0, 0)) {}
    QDateTime now() const override { return now_; }
    void set(const QDateTime& time) { now_ = time; }
    // Same day, another time of day.
    void setTime(const QTime& time) { now_.setTime(time); }
    void advanceMs(qint64 ms) { now_ = now_.addMSecs(ms); }

private:
    QDateTime now_;
};
