#include "missed_moments.h"

#include <QDateTime>

bool TimeOfDayWithin(const QTime& time, std::int64_t after, std::int64_t before) {
    if (!time.isValid() || before - after < 2) return false;
    constexpr std::int64_t day = 86400;
    // A gap of more than two days holds every time of day (a change of daylight saving time
    // cannot hide one over that span).
    if (before - after > 2 * day) return true;
    const QDate first = QDateTime::fromSecsSinceEpoch(after).date();
    const QDate last = QDateTime::fromSecsSinceEpoch(before).date();
    for (QDate date = first; date <= last; date = date.addDays(1)) {
        const std::int64_t at = QDateTime(date, time).toSecsSinceEpoch();
        if (at > after && at < before) return true;
    }
    return false;
}
