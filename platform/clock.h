// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDateTime>

// The local date and time, to the millisecond, and a reading of elapsed real time. The tick
// and the timing aids read the time only through this, so tests can move time by hand.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // The same moment as milliseconds since the epoch. The tick counts seconds in this form:
    // it needs no time zone, so no conversion to local time (which rereads the zone file).
    virtual qint64 msecsSinceEpoch() const { return now().toMSecsSinceEpoch(); }
    // A moment as the local date and time of the time zone in force now. The zone may change
    // while the program runs; the tick reads each second through this, on the window's thread.
    virtual QDateTime localTime(qint64 msecsSinceEpoch) const {
        return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch);
    }
    // Milliseconds of real time from an arbitrary origin: it counts a suspend of the machine
    // and is not moved when the wall clock is set.
    virtual qint64 elapsedMs() const = 0;
};
