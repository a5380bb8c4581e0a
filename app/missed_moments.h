#pragma once
// What a gap in the ticks (a suspend, a clock set forward) skipped over.
#include <QTime>

#include <cstdint>

// True when the local time of day `time` occurred in a second strictly after `after` and
// strictly before `before` (seconds since the epoch). An invalid time never occurs.
bool TimeOfDayWithin(const QTime& time, std::int64_t after, std::int64_t before);
