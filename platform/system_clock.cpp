// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system_clock.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// Whether TZ names the zone, so the system's zone file does not count.
bool ZoneFromEnvironment() {
    const char* tz = std::getenv("TZ");
    return tz != nullptr;
}

// "UTC+09:00", "UTC-03:30".
QString OffsetText(int seconds) {
    const int minutes = (seconds < 0 ? -seconds : seconds) / 60;
    return QStringLiteral("UTC%1%2:%3")
        .arg(seconds < 0 ? QChar('-') : QChar('+'))
        .arg(minutes / 60, 2, 10, QChar('0'))
        .arg(minutes % 60, 2, 10, QChar('0'));
}

}  // namespace

SystemClock::SystemClock() : zone_("/etc/localtime", ZoneFromEnvironment()) {}

QDateTime SystemClock::localTime(qint64 msecsSinceEpoch) const {
    if (zone_.changed()) {
        // Qt's local time runs tzset() itself; this is for anything else that reads it.
        tzset();
        const QDateTime reading = QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch);
        std::fprintf(stderr,
                     "vantilo: the time zone changed: local time is now %s (%s); times of day "
                     "it skipped ring late, none rings twice\n",
                     qPrintable(OffsetText(reading.offsetFromUtc())),
                     qPrintable(reading.timeZoneAbbreviation()));
        return reading;
    }
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch);
}

qint64 SystemClock::elapsedMs() const {
    timespec t{};
    clock_gettime(CLOCK_BOOTTIME, &t);
    return qint64{t.tv_sec} * 1000 + t.tv_nsec / 1'000'000;
}
