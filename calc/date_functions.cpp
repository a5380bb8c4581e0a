// SPDX-License-Identifier: GPL-3.0-or-later
// Date and time functions: fields of a date text, stamps from and to text,
// month lengths. Stamps are doubles counting days since 1899-12-30.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "calc/double_narrowing.h"
#include "calc/function_handlers.h"
#include "calc/number_bases.h"
#include "util/uFunctions.h"

namespace vantilo {
namespace {

// The fields of a stamp are read back from the text the formatting routines write
// for it, so a field function never disagrees with stamptostr of the same stamp,
// also where no calendar date exists (0000/00/00).
struct StampFields {
    std::int64_t year = 0, month = 0, day = 0;
    std::int64_t hour = 0, minute = 0, second = 0;
};

// Reads the whole numbers of text that stand between the separators, in order.
template <std::size_t N>
std::array<std::int64_t, N> NumbersOf(const std::string& text) {
    std::array<std::int64_t, N> out{};
    const char* p = text.data();
    const char* const end = text.data() + text.size();
    for (std::size_t i = 0; i < N; ++i) {
        const auto [next, ec] = std::from_chars(p, end, out[i]);
        if (ec != std::errc()) throw CalcFault();
        p = next == end ? end : next + 1;
    }
    return out;
}

StampFields FieldsOf(double stamp) {
    if (!std::isfinite(stamp)) throw CalcFault();
    const auto date = NumbersOf<3>(MDateToStr(stamp));  // year/month/day
    const auto time = NumbersOf<3>(MTimeToStr(stamp));  // hour:minute:second.ms
    return {date[0], date[1], date[2], time[0], time[1], time[2]};
}

// 1 Monday .. 7 Sunday, from the whole-day part cut toward zero; day 0
// (1899-12-30) is a Saturday.
int WeekdayOf(double stamp) {
    if (!std::isfinite(stamp) || std::fabs(stamp) > 1e15) throw CalcFault();
    const auto day = static_cast<std::int64_t>(std::trunc(stamp));
    const std::int64_t r = ((day % 7) + 7) % 7;
    return static_cast<int>((r + 5) % 7 + 1);
}

std::string Whole(BuiltinContext& ctx, std::int64_t v) {
    return ctx.M2(static_cast<long double>(v));
}

}  // namespace

namespace functions {

std::string Weekday(BuiltinContext& ctx, const std::string& s) {
    return Whole(ctx, WeekdayOf(MStrToDateTime(s)));
}
std::string Month(BuiltinContext& ctx, const std::string& s) {
    return Whole(ctx, FieldsOf(MStrToDateTime(s)).month);
}
std::string Year(BuiltinContext& ctx, const std::string& s) {
    return Whole(ctx, FieldsOf(MStrToDateTime(s)).year);
}
std::string Day(BuiltinContext& ctx, const std::string& s) {
    return Whole(ctx, FieldsOf(MStrToDateTime(s)).day);
}
std::string Hour(BuiltinContext& ctx, const std::string& s) {
    return Whole(ctx, FieldsOf(MStrToDateTime(s)).hour);
}
std::string Minute(BuiltinContext& ctx, const std::string& s) {
    return Whole(ctx, FieldsOf(MStrToDateTime(s)).minute);
}
std::string Sec(BuiltinContext& ctx, const std::string& s) {
    return Whole(ctx, FieldsOf(MStrToDateTime(s)).second);
}

std::string StrToStamp(BuiltinContext& ctx, const std::string& s) {
    return ctx.M2(MStrToDateTime(s));
}

// A stamp argument is a number; a failed conversion has been recorded by M1.
static double StampArgument(BuiltinContext& ctx, const std::string& s) {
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

}  // namespace functions
}  // namespace vantilo
