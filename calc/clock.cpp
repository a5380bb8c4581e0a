// SPDX-License-Identifier: GPL-3.0-or-later
// The system's local time as a date stamp with milliseconds.
#include <chrono>
#include <ctime>

#include "calc/ucalcul.h"

namespace {

// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, which puts the leap day last in
    // its year.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the year becomes 1969: era 4, yoe 369, doy 306 and doe 135080, so 584388 +
    // 135080 - 719468 gives 0.
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

}  // namespace

double SystemLocalStamp() {
    using namespace std::chrono;
    const long long ms =
        duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    long long secs = ms / 1000;
    long long msec = ms % 1000;
    // Division cuts toward zero, so a time before 1970 leaves a negative remainder: -1 ms becomes
    // second -1 with 999 ms.
    if (msec < 0) {
        msec += 1000;
        --secs;
    }
    std::time_t t = static_cast<std::time_t>(secs);
    std::tm local{};
    localtime_r(&t, &local);
    const long long days =
        DaysFromCivil(local.tm_year + 1900LL, static_cast<unsigned>(local.tm_mon + 1),
                      static_cast<unsigned>(local.tm_mday)) +
        25569;
    const long long dayMs =
        ((local.tm_hour * 60LL + local.tm_min) * 60LL + local.tm_sec) * 1000LL + msec;
    // The time is the fraction of a day: 1970-01-02 18:00 local time gives 25570.75.
    return static_cast<double>(days) + static_cast<double>(dayMs) / 86400000.0;
}
