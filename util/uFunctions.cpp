// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/uFunctions.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>

namespace {

namespace chr = std::chrono;

constexpr std::int64_t kMsPerDay = 86400000;
// Stamp of 1970-01-01, the epoch of sys_days.
constexpr std::int64_t kUnixEpochStamp = 25569;
// The last day std::chrono's calendar can name.
constexpr double kLastCalendarStamp = static_cast<double>(
    chr::sys_days{chr::year{32767} / 12 / 31}.time_since_epoch().count() + kUnixEpochStamp);

// All zeros stands for "no date"; SplitDate returns it for stamps outside the calendar, and
// MDateToStr prints it as 0000/00/00.
struct DateFields {
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
};

DateFields SplitDate(double DT) {
    // The limit lies one day below the first date because the stamp is cut toward zero: -693593.5
    // still belongs to day -693593, which is 0001-01-01.
    if (!(DT > kMinDateStamp - 1.0)) return {};  // also catches NaN
    const double day = std::trunc(DT);
    // Must come before the cast below, which is undefined for a double too large for 64 bits;
    // positive infinity ends here too.
    if (day > kLastCalendarStamp) return {};
    const chr::year_month_day ymd{
        chr::sys_days{chr::days{static_cast<std::int64_t>(day) - kUnixEpochStamp}}};
    return {static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
            static_cast<unsigned>(ymd.day())};
}

// Milliseconds since midnight: the stamp rounded to whole milliseconds (halves
// away from zero), its magnitude taken modulo one day.
std::int64_t TimeOfDayMs(double DT) {
    // Rounding comes before the modulo, so a time less than half a millisecond before midnight
    // gives 0 and not 86400000. A stamp of -1.25 gives 21600000, which is 06:00.
    const double ms = std::fmod(std::fabs(std::round(DT * static_cast<double>(kMsPerDay))),
                                static_cast<double>(kMsPerDay));
    if (!(ms >= 0.0)) return 0;  // NaN or infinity
    return static_cast<std::int64_t>(ms);
}

// Division rounded down, where C++ cuts toward zero: -1 / 12 is 0 with remainder -1, so the result
// becomes -1. The remainder a caller derives from it is therefore never negative for a positive
// divisor.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Blanks and control characters at both ends go.
std::string Trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
    return std::string(s.substr(b, e - b));
}

// One left-to-right pass; what was just written is not looked at again.
std::string ReplaceAll(const std::string& s, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(s.size());
    // from must not be empty: an empty match would leave pos where it is and the loop would not
    // end.
    std::size_t pos = 0;
    for (std::size_t hit; (hit = s.find(from, pos)) != std::string::npos; pos = hit + from.size()) {
        out.append(s, pos, hit - pos);
        out += to;
    }
    out.append(s, pos, std::string::npos);
    return out;
}

// Each end is handled on its own, so an unpaired quote goes too. The second empty test is needed
// because a text of one quote is already empty by then.
void StripQuotes(std::string& s) {
    if (!s.empty() && s.front() == '"') s.erase(0, 1);
    if (!s.empty() && s.back() == '"') s.pop_back();
}

// An optionally signed decimal whole number in the 32-bit range, blanks around allowed.
std::optional<std::int32_t> WholeNumber(std::string_view field) {
    const std::string s = Trim(field);
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    if (i == s.size()) return std::nullopt;
    std::int64_t value = 0;
    for (; i < s.size(); ++i) {
        if (!IsDigit(s[i])) return std::nullopt;
        value = value * 10 + (s[i] - '0');
        // Checked at every digit, so a long run of digits cannot overflow value. 2147483648 still
        // passes, since with a minus sign it is the smallest 32-bit number; without one it is
        // refused below.
        if (value > std::int64_t{1} << 31) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::int64_t FieldOr(std::string_view field, std::int64_t otherwise) {
    const auto v = WholeNumber(field);
    return v ? *v : otherwise;
}

// Position of the first occurrence of c when it is not the first character.
std::optional<std::size_t> SeparatorAfterStart(const std::string& s, char c) {
    const std::size_t p = s.find(c);
    if (p == std::string::npos || p == 0) return std::nullopt;
    return p;
}

// month must already be within 1..12; MStrToDate brings it there first.
double StampOfMonthStart(std::int64_t year, std::int64_t month) {
    const chr::sys_days d{chr::year{static_cast<int>(year)} / static_cast<int>(month) / 1};
    return static_cast<double>(d.time_since_epoch().count() + kUnixEpochStamp);
}

}  // namespace

std::string MDateToStr(double DT) {
    const DateFields f = SplitDate(DT);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d/%02u/%02u", f.year, f.month, f.day);
    return buf;
}

std::string MTimeToStr(double DT) {
    const std::int64_t ms = TimeOfDayMs(DT);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d.%03d", static_cast<int>(ms / 3600000),
                  static_cast<int>(ms / 60000 % 60), static_cast<int>(ms / 1000 % 60),
                  static_cast<int>(ms % 1000));
    return buf;
}

std::string MDateTimeToStr(double DT) {
    return MDateToStr(DT) + " " + MTimeToStr(DT);
}

double MStrToDate(const std::string& DT) {
    std::string s = Trim(DT);
    StripQuotes(s);
    s = Trim(ReplaceAll(ReplaceAll(s, " /", "/"), "/ ", "/"));
    if (s.empty() || !IsDigit(s[0])) return 0.0;
    // Blanks around slashes had to go first: "2024 / 5 / 3 10:00" is "2024/5/3 10:00" by now, so
    // the first blank left ends the date.
    if (const std::size_t blank = s.find(' '); blank != std::string::npos) s.resize(blank);

    std::int64_t year = 1, month = 1, day = 1;
    if (const auto slash = SeparatorAfterStart(s, '/')) {
        year = FieldOr(std::string_view(s).substr(0, *slash), 0);
        s.erase(0, *slash + 1);
        if (const auto slash2 = SeparatorAfterStart(s, '/')) {
            month = FieldOr(std::string_view(s).substr(0, *slash2), 1);
            s.erase(0, *slash2 + 1);
        }
        // With a single slash the second field is the day, not the month: "2024/5" is 5 January
        // 2024.
        day = FieldOr(s, 0);
    } else {
        year = FieldOr(s, 1);
    }

    // Whole years carry a month outside 1..12 into range: 0 is December of the year before.
    year += FloorDiv(month - 1, 12);
    // The year must be adjusted before this line, since both use the month as read. Month 14 adds
    // one year and becomes 2; month 0 takes one off and becomes 12.
    month -= 12 * FloorDiv(month - 1, 12);
    if (year < 1) year = month = day = 1;
    if (year > 9999)
        throw EDateEncodeError("Invalid date: year " + std::to_string(year) + " is beyond 9999");
    // The day is added as a plain count, so one past the month's end runs on: 2023/2/30 gives 2
    // March 2023.
    const double result = StampOfMonthStart(year, month) + static_cast<double>(day - 1);
    return result < kMinDateStamp ? kMinDateStamp : result;
}

double MStrToTime(const std::string& DT) {
    std::string s = Trim(DT);
    StripQuotes(s);
    s = Trim(s);
    static constexpr std::string_view kJoins[][2] = {
        {"  ", " "}, {" /", "/"}, {"/ ", "/"}, {" :", ":"}, {": ", ":"}, {" .", "."}, {". ", "."}};
    // The pairs run in list order, each on the result of the one before: "10 : 30" becomes "10:
    // 30" and then "10:30".
    for (const auto& j : kJoins) s = ReplaceAll(s, j[0], j[1]);
    // A blank that survived the joins separates a date from the time, so "2024/5/3 10:30" leaves
    // "10:30".
    if (const auto blank = SeparatorAfterStart(s, ' ')) s = Trim(s.substr(*blank + 1, 255));
    if (s.empty() || (s[0] != '-' && !IsDigit(s[0]))) return 0.0;

    std::int64_t hours = 0, minutes = 0, seconds = 0, millis = 0;
    if (const auto colon = SeparatorAfterStart(s, ':')) {
        hours = FieldOr(std::string_view(s).substr(0, *colon), 0);
        s.erase(0, *colon + 1);
        if (const auto colon2 = SeparatorAfterStart(s, ':')) {
            minutes = FieldOr(std::string_view(s).substr(0, *colon2), 0);
            s.erase(0, *colon2 + 1);
            if (const std::size_t dot = s.find('.'); dot != std::string::npos) {
                seconds = FieldOr(std::string_view(s).substr(0, dot), 0);
                // The digits after the dot are a count of milliseconds, not a decimal fraction:
                // "0:0:1.5" is 1005 ms.
                millis = FieldOr(std::string_view(s).substr(dot + 1), 0);
            } else {
                seconds = FieldOr(s, 0);
            }
        } else {
            minutes = FieldOr(s, 0);
        }
    } else {
        // Without a colon the whole text is hours: "36" gives 1.5 days.
        hours = FieldOr(s, 0);
    }

    // Each field is within 32 bits, so the sum stays far inside 64 bits.
    const std::int64_t t = hours * 3600000 + minutes * 60000 + seconds * 1000 + millis;
    // Rounding down keeps rest within 0..86399999 for negative spans too: "-6" is -21600000 ms,
    // which splits into day -1 and 64800000 ms, together -0.25.
    const std::int64_t days = FloorDiv(t, kMsPerDay);
    const std::int64_t rest = t - days * kMsPerDay;
    return static_cast<double>(days) + static_cast<double>(rest) / static_cast<double>(kMsPerDay);
}

double MStrToDateTime(const std::string& DT) {
    const std::string s = Trim(DT);
    const bool hasTime = s.find(':') != std::string::npos;
    // A lone number therefore counts as a date, and "2024" is 1 January 2024.
    if (s.find('/') == std::string::npos) return hasTime ? MStrToTime(s) : MStrToDate(s);
    // The same text can go to both readers: MStrToDate stops at the blank, and MStrToTime drops
    // what stands before it.
    const double date = MStrToDate(s);
    if (!hasTime) return date;
    const double time = MStrToTime(s);
    // From day 0 on, day and fraction both count forward and can simply be added. Below it, day
    // -10 at 06:00 must become -10.25, which SplitDate and TimeOfDayMs read back as day -10 and
    // 06:00.
    if (date >= 0.0) return date + time;
    // Before 1899-12-30 the fraction counts forward from midnight while the day counts
    // backward, so the time is subtracted.
    if (time >= 0.0) return date + std::trunc(time) - (time - std::trunc(time));
    const std::int64_t tod = TimeOfDayMs(std::fabs(time));
    const std::int64_t h = tod / 3600000, m = tod / 60000 % 60, sec = tod / 1000 % 60;
    const std::int64_t complement = (23 - h) * 3600000 + (59 - m) * 60000 + (59 - sec) * 1000 + 999;
    return date + std::trunc(time) - 1.0 -
           static_cast<double>(complement) / static_cast<double>(kMsPerDay);
}

std::string Prefix(int Count, char C, const std::string& S) {
    // Clamped before the cast, since a negative Count would turn into a huge width.
    const std::size_t width = static_cast<std::size_t>(Count < 0 ? 0 : Count > 255 ? 255 : Count);
    // This return also keeps the subtraction below from wrapping around. Count 3 with '0' and "7"
    // gives "007".
    if (S.size() >= width) return S;
    return std::string(width - S.size(), C) + S;
}
