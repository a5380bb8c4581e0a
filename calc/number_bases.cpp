// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/number_bases.h"

#include <chrono>
#include <cmath>
#include <limits>

namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

// 0..15 for "0".."9", "A".."F" and "a".."f"; -1 for anything else.
int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string NumBase(std::int32_t AnyInteger, std::int32_t NumberBase) {
    if (NumberBase < 2 || NumberBase > 16) return {};
    const auto base = static_cast<std::uint32_t>(NumberBase);
    // A negative number is written as "-" and the digits of its magnitude; the
    // magnitude of INT32_MIN only fits unsigned.
    std::uint32_t magnitude = AnyInteger < 0 ? 0u - static_cast<std::uint32_t>(AnyInteger)
                                             : static_cast<std::uint32_t>(AnyInteger);
    char Digit[DATASIZE];
    int count = 0;
    do {
        Digit[count++] = kDigits[magnitude % base];
        magnitude /= base;
    } while (magnitude != 0 && count < DATASIZE);
    std::string result;
    result.reserve(static_cast<std::size_t>(count) + 1);
    if (AnyInteger < 0) result += '-';
    while (count > 0) result += Digit[--count];
    return result;
}

std::int32_t BaseNum(const std::string& S, std::int32_t NumberBase) {
    if (NumberBase < 2 || NumberBase > 16) return -1;
    const std::size_t first = S.find_first_not_of('0');
    if (first == std::string::npos) return 0;
    const auto base = static_cast<std::int64_t>(NumberBase);
    std::int64_t power = 1;  // NumberBase to the power k, exact
    std::uint32_t sum = 0;   // wraps modulo 2^32 like the stored 32-bit result
    for (std::size_t i = S.size(); i-- > first;) {
        if (i + 1 < S.size()) {
            if (power > std::numeric_limits<std::int64_t>::max() / base) return -1;
            power *= base;
        }
        const int value = DigitValue(S[i]);
        if (value < 0) return -1;
        // The 64-bit product may wrap; only its low 32 bits reach the sum.
        sum += static_cast<std::uint32_t>(static_cast<std::uint64_t>(value) *
                                          static_cast<std::uint64_t>(power));
    }
    return static_cast<std::int32_t>(sum);
}

std::uint8_t LastDay(double DD) {
    namespace chr = std::chrono;
    if (!std::isfinite(DD)) return 0;
    double day = std::trunc(DD);
    if (day <= -693593.0) return 0;  // 0001-01-01 and everything before it
    // The Gregorian calendar repeats every 146097 days (400 years), so a stamp past
    // 9999 has the month length of its counterpart in 1899..2299.
    if (day > 2958465.0) day = std::fmod(day, 146097.0);
    const chr::year_month_day ymd{chr::sys_days{chr::days{static_cast<std::int64_t>(day) - 25569}}};
    const auto month = static_cast<unsigned>(ymd.month());
    std::int32_t result = DaysPerMonth[month];
    if (month == 2 && ymd.year().is_leap()) ++result;
    return static_cast<std::uint8_t>(result);
}
