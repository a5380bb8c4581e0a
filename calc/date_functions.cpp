// Date and time functions: fields of a date text, stamps from and to text,
// month lengths. Stamps are doubles counting days since 1899-12-30.
#include <cmath>
#include <cstdint>
#include <string>

#include "builtins.h"
#include "double_narrowing.h"
#include "number_bases.h"
#include "uFunctions.h"

namespace vantilo {
namespace {

constexpr std::int64_t MsPerDay = 86'400'000;
// Stamps at or below this day have no date (the day before 0001-01-01).
constexpr std::int64_t NoDateDay = -693'594;
// Days from 1899-12-30 to 1970-01-01, where the civil-date routine counts from.
constexpr std::int64_t UnixEpochDay = 25'569;

struct DateFields {
    std::int64_t year = 0;
    int month = 0;
    int day = 0;
};

// Proleptic Gregorian date of a day counted from 1970-01-01 (H. Hinnant's
// days-to-civil algorithm, exact for any day count in range).
DateFields CivilFromDays(std::int64_t z) {
    z += 719'468;
    const std::int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const std::int64_t doe = z - era * 146'097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    return {yoe + era * 400 + (m <= 2 ? 1 : 0), static_cast<int>(m), static_cast<int>(d)};
}

// Stamps that no date text can produce are refused before they reach an integer.
void CheckStampRange(double stamp) {
    if (!std::isfinite(stamp) || std::fabs(stamp) > 1e12) throw CalcFault();
}

// The whole-day part, cut toward zero as the formatting routines cut it.
std::int64_t WholeDay(double stamp) {
    CheckStampRange(stamp);
    return static_cast<std::int64_t>(std::trunc(stamp));
}

DateFields DateOf(double stamp) {
    const std::int64_t dayNumber = WholeDay(stamp);
    if (dayNumber <= NoDateDay) return {};
    return CivilFromDays(dayNumber - UnixEpochDay);
}

// Milliseconds since midnight: the stamp rounded to the nearest millisecond (halves
// away from zero), its time of day taken from the absolute value.
std::int64_t MillisecondOfDay(double stamp) {
    CheckStampRange(stamp);
    const std::int64_t ms = std::llround(stamp * static_cast<double>(MsPerDay));
    return (ms < 0 ? -ms : ms) % MsPerDay;
}

// 1 Monday .. 7 Sunday; day 0 (1899-12-30) is a Saturday.
int WeekdayOf(double stamp) {
    const std::int64_t r = ((WholeDay(stamp) % 7) + 7) % 7;
    return static_cast<int>((r + 5) % 7 + 1);
}

std::string Whole(BuiltinContext& ctx, std::int64_t v) {
    return ctx.M2(static_cast<long double>(v));
}

std::string Weekday(BuiltinContext& ctx, const std::string& s) {
    return Whole(ctx, WeekdayOf(MStrToDateTime(s)));
}
std::string Month(BuiltinContext& ctx, const std::string& s) {
    return Whole(ctx, DateOf(MStrToDateTime(s)).month);
}
std::string Year(BuiltinContext& ctx, const std::string& s) {
    return Whole(ctx, DateOf(MStrToDateTime(s)).year);
}
std::string Day(BuiltinContext& ctx, const std::string& s) {
    return Whole(ctx, DateOf(MStrToDateTime(s)).day);
}
std::string Hour(BuiltinContext& ctx, const std::string& s) {
    return Whole(ctx, MillisecondOfDay(MStrToDateTime(s)) / 3'600'000);
}
std::string Minute(BuiltinContext& ctx, const std::string& s) {
    return Whole(ctx, MillisecondOfDay(MStrToDateTime(s)) / 60'000 % 60);
}
std::string Sec(BuiltinContext& ctx, const std::string& s) {
    return Whole(ctx, MillisecondOfDay(MStrToDateTime(s)) / 1000 % 60);
}

std::string StrToStamp(BuiltinContext& ctx, const std::string& s) {
    return ctx.M2(MStrToDateTime(s));
}

// A stamp argument is a number; a failed conversion has been recorded by M1.
double StampArgument(BuiltinContext& ctx, const std::string& s) {
    return NarrowToDouble(ctx.M1(s));
}
std::string StampToDateStr(BuiltinContext& ctx, const std::string& s) {
    const double x = StampArgument(ctx, s);
    return ctx.CalcError() ? std::string() : MDateToStr(x);
}
std::string StampToTimeStr(BuiltinContext& ctx, const std::string& s) {
    const double x = StampArgument(ctx, s);
    return ctx.CalcError() ? std::string() : MTimeToStr(x);
}
std::string StampToStr(BuiltinContext& ctx, const std::string& s) {
    const double x = StampArgument(ctx, s);
    return ctx.CalcError() ? std::string() : MDateTimeToStr(x);
}

// The stamp is first cut to a whole day by M0: lastday(42931.6) is July's 31.
std::string LastDayFunction(BuiltinContext& ctx, const std::string& s) {
    const std::int32_t dayNumber = ctx.M0(s);
    if (ctx.CalcError()) return {};
    return Whole(ctx, LastDay(static_cast<double>(dayNumber)));
}

}  // namespace

void RegisterDateFunctions(BuiltinTable& table) {
    table.AddArgFunction(32, LastDayFunction);
    table.AddArgFunction(48, Weekday);
    table.AddArgFunction(49, Month);
    table.AddArgFunction(50, Year);
    table.AddArgFunction(51, Day);
    table.AddArgFunction(52, Hour);
    table.AddArgFunction(53, Minute);
    table.AddArgFunction(54, Sec);
    table.AddArgFunction(55, StrToStamp);
    table.AddArgFunction(56, StampToDateStr);
    table.AddArgFunction(57, StampToTimeStr);
    table.AddArgFunction(58, StampToStr);
}

}  // namespace vantilo
