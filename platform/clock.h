#pragma once
#include <QDateTime>

// The local date and time, to the millisecond. The tick and the timing aids read the time
// only through this, so tests can move time by hand.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};
