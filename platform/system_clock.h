// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <utility>

#include "platform/clock.h"
#include "platform/system_zone_watch.h"

// The machine's clock. Local readings follow a change of the system's time zone at once and
// say it once on stderr.
class SystemClock final : public Clock {
public:
    SystemClock();
    // Tests point the watch at a zone file of their own.
    explicit SystemClock(SystemZoneWatch watch) : zone_(std::move(watch)) {}

    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 msecsSinceEpoch() const override { return QDateTime::currentMSecsSinceEpoch(); }
    QDateTime localTime(qint64 msecsSinceEpoch) const override;
    qint64 elapsedMs() const override;

private:
    // Looked at on the window's thread only, at each local reading.
    mutable SystemZoneWatch zone_;
};
