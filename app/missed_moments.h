// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a gap in the ticks (a suspend, a clock set forward) skipped over.
#include <QDate>
#include <QTime>

#include <cstdint>
#include <optional>

// The local date of the latest occurrence of the time of day `time` in a second strictly
// after `after` and strictly before `before` (seconds since the epoch); nothing when it did
// not occur there. An invalid time never occurs.
std::optional<QDate> LatestOccurrenceWithin(const QTime& time, std::int64_t after,
                                            std::int64_t before);

// True when the time of day occurred within the gap, as above.
inline bool TimeOfDayWithin(const QTime& time, std::int64_t after, std::int64_t before) {
    return LatestOccurrenceWithin(time, after, before).has_value();
}
