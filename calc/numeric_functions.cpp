// Numeric functions: trigonometric, hyperbolic, rounding, aggregates, bases.
//
// One-argument functions compute in extended precision and leave every domain
// error (NaN, infinity) to M2, which turns it into the engine's arithmetic fault.
#include <cmath>
#include <cstdint>
#include <string>

#include "builtins.h"
#include "double_narrowing.h"
#include "engine_internal.h"
#include "number_bases.h"

namespace vantilo {
namespace {

using Ext = long double;

std::string Cos(BuiltinContext& ctx, const std::string& s) {
    return ctx.M2(std::cos(ctx.M1(s)));
}
std::string Sin(BuiltinContext& ctx, const std::string& s) {
    return ctx.M2(std::sin(ctx.M1(s)));
}
std::string Tg(BuiltinContext& ctx, const std::string& s) {
    return ctx.M2(std::tan(ctx.M1(s)));
}
// 1 / tan x: infinite where the tangent is exactly 0, so M2 faults there.
std::string Ctg(BuiltinContext& ctx, const std::string& s) {
    return ctx.M2(1.0L / std::tan(ctx.M1(s)));
}
std::string Abs(BuiltinContext& ctx, const std::string& s) {
    return ctx.M2(std::fabs(ctx.M1(s)));
}
// The band that counts as zero is deliberately asymmetric: -1e-7 .. 1e-8.
std::string Sign(BuiltinContext& ctx, const std::string& s) {
    const Ext x = ctx.M1(s);
    if (x < -1e-7L) return "-1";
    if (x > 1e-8L) return "1";
    return "0";
}
std::string Sqrt(BuiltinContext& ctx, const std::string& s) {
    return ctx.M2(std::sqrt(ctx.M1(s)));
}
std::string Ln(BuiltinContext& ctx, const std::string& s) {
    return ctx.M2(std::log(ctx.M1(s)));
}
std::string Exp(BuiltinContext& ctx, const std::string& s) {
    return ctx.M2(std::exp(ctx.M1(s)));
}
std::string ArcSin(BuiltinContext& ctx, const std::string& s) {
    return ctx.M2(std::asin(ctx.M1(s)));
}
std::string ArcCos(BuiltinContext& ctx, const std::string& s) {
    return ctx.M2(std::acos(ctx.M1(s)));
}
std::string ArcTg(BuiltinContext& ctx, const std::string& s) {
    return ctx.M2(std::atan(ctx.M1(s)));
}
std::string ArcCtg(BuiltinContext& ctx, const std::string& s) {
    const Ext halfPi = std::acos(0.0L);
    return ctx.M2(halfPi - std::atan(ctx.M1(s)));
}

// The hyperbolic functions are built from two exponentials on purpose, not from
// the library's sinh/cosh/tanh: where e^x or e^-x overflows the quotient is
// infinite or NaN and the formula faults, even where tanh itself would be finite.
struct ExpPair {
    Ext plus;   // e^x
    Ext minus;  // e^-x
};
ExpPair Exponentials(BuiltinContext& ctx, const std::string& s) {
    const Ext x = ctx.M1(s);
    return {std::exp(x), std::exp(-x)};
}
std::string Sh(BuiltinContext& ctx, const std::string& s) {
    const ExpPair e = Exponentials(ctx, s);
    return ctx.M2((e.plus - e.minus) / 2);
}
std::string Ch(BuiltinContext& ctx, const std::string& s) {
    const ExpPair e = Exponentials(ctx, s);
    return ctx.M2((e.plus + e.minus) / 2);
}
std::string Th(BuiltinContext& ctx, const std::string& s) {
    const ExpPair e = Exponentials(ctx, s);
    return ctx.M2((e.plus - e.minus) / (e.plus + e.minus));
}
std::string Cth(BuiltinContext& ctx, const std::string& s) {
    const ExpPair e = Exponentials(ctx, s);
    return ctx.M2((e.plus + e.minus) / (e.plus - e.minus));
}

std::string Heaviside(BuiltinContext& ctx, const std::string& s) {
    return ctx.M1(s) < 0 ? "0" : "1";
}
// The fraction keeps the sign of x: frac(-2.5) is -0.5.
std::string Frac(BuiltinContext& ctx, const std::string& s) {
    const Ext x = ctx.M1(s);
    return ctx.M2(x - std::trunc(x));
}
// Through a 64-bit integer: beyond its range the result is a fault, not a guess.
std::string Trunc(BuiltinContext& ctx, const std::string& s) {
    const Ext t = std::trunc(ctx.M1(s));
    constexpr Ext limit = 9223372036854775808.0L;  // 2^63
    if (!(t >= -limit && t < limit)) throw CalcFault();
    return ctx.M2(static_cast<Ext>(static_cast<std::int64_t>(t)));
}
// Reads a number written with blanks as thousands separators or a decimal comma.
std::string Numeric(BuiltinContext& ctx, const std::string& s) {
    std::string t;
    t.reserve(s.size());
    for (const char c : s) {
        if (c == ' ') continue;
        t.push_back(c == ',' ? '.' : c);
    }
    return ctx.M2(ctx.M1(t));
}

// The aggregates pop their own arguments, however many there are, and hold them
// as doubles. A value too large for a double is an overflow.
enum class Aggregate { Max, Min, Sum, Avg };

template <Aggregate kind>
std::string AggregateOf(BuiltinContext& ctx, const ListParams&) {
    double candidate = 0;
    double sum = 0;
    int count = 0;
    std::string value;
    while (!ctx.CalcError() && ctx.PopParam(value)) {
        ++count;
        const double d = NarrowToDouble(ctx.M1(calc_detail::Trim(value)));
        if constexpr (kind == Aggregate::Max) {
            if (count == 1 || d > candidate) candidate = d;
        } else if constexpr (kind == Aggregate::Min) {
            if (count == 1 || d < candidate) candidate = d;
        } else {
            sum = d + sum;
        }
    }
    if (count < 1) {
        ctx.Error("Error, not enough params");
        return kind == Aggregate::Avg ? "0" : "";
    }
    if constexpr (kind == Aggregate::Max || kind == Aggregate::Min) {
        return ctx.M2(candidate);
    } else if constexpr (kind == Aggregate::Sum) {
        return ctx.M2(sum);
    } else {
        return ctx.M2(sum / count);
    }
}

// The base is clamped into 2..16 before the conversion.
std::int32_t ClampedBase(BuiltinContext& ctx, const std::string& base) {
    std::int32_t b = ctx.M0(base);
    if (b > 16) b = 16;
    if (b < 2) b = 2;
    return b;
}
std::string NumBaseFunction(BuiltinContext& ctx, const ListParams& params) {
    const std::int32_t base = ClampedBase(ctx, params.P(2));
    return NumBase(ctx.M0(params.P(1)), base);
}
// Zero and the failure mark -1 both give the empty text.
std::string BaseNumFunction(BuiltinContext& ctx, const ListParams& params) {
    const std::int32_t base = ClampedBase(ctx, params.P(2));
    const std::int32_t v = BaseNum(params.P(1), base);
    return v > 0 ? std::to_string(v) : std::string();
}

}  // namespace

void RegisterNumericFunctions(BuiltinTable& table) {
    table.AddArgFunction(11, Cos);
    table.AddArgFunction(12, Sin);
    table.AddArgFunction(13, Tg);
    table.AddArgFunction(14, Ctg);
    table.AddArgFunction(15, Abs);
    table.AddArgFunction(16, Sign);
    table.AddArgFunction(17, Sqrt);
    table.AddArgFunction(18, Ln);
    table.AddArgFunction(19, Exp);
    table.AddArgFunction(20, ArcSin);
    table.AddArgFunction(21, ArcCos);
    table.AddArgFunction(22, ArcTg);
    table.AddArgFunction(23, ArcCtg);
    table.AddArgFunction(24, Sh);
    table.AddArgFunction(25, Ch);
    table.AddArgFunction(26, Th);
    table.AddArgFunction(27, Cth);
    table.AddArgFunction(28, Heaviside);
    table.AddArgFunction(33, Frac);
    table.AddArgFunction(34, Trunc);
    table.AddArgFunction(197, Numeric);

    table.AddListFunction(65, AggregateOf<Aggregate::Max>);
    table.AddListFunction(66, AggregateOf<Aggregate::Min>);
    table.AddListFunction(67, AggregateOf<Aggregate::Sum>);
    table.AddListFunction(68, AggregateOf<Aggregate::Avg>);
    table.AddListFunction(71, NumBaseFunction);
    table.AddListFunction(72, BaseNumFunction);
}

}  // namespace vantilo
