// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing/missed_moments.h"

// Tests a single candidate: upTo's own date if the time has come by then, else the day before,
// kept only if later than `after`.
std::optional<QDate> LatestPassedOver(const QTime& time, const QDateTime& after,
                                      const QDateTime& upTo) {
    if (!time.isValid() || AsShown(upTo) <= AsShown(after)) return std::nullopt;
    const QDate date = time <= upTo.time() ? upTo.date() : upTo.date().addDays(-1);
    if (QDateTime(date, time, Qt::UTC) <= AsShown(after)) return std::nullopt;
    return date;
}
