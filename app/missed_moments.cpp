// SPDX-License-Identifier: GPL-3.0-or-later
#include "missed_moments.h"

#include <QDateTime>

std::optional<QDate> LatestOccurrenceWithin(const QTime& time, std::int64_t after,
                                            std::int64_t before) {
    if (!time.isValid() || before - after < 2) return std::nullopt;
    const QDate first = QDateTime::fromSecsSinceEpoch(after).date();
    const QDate last = QDateTime::fromSecsSinceEpoch(before).date();
    // Every time of day occurs within any three days in a row, whatever daylight saving does.
    for (QDate date = last; date >= first && date.daysTo(last) < 3; date = date.addDays(-1)) {
        const std::int64_t at = QDateTime(date, time).toSecsSinceEpoch();
        if (at > after && at < before) return date;
    }
    return std::nullopt;
}
