// SPDX-License-Identifier: GPL-3.0-or-later
// Numeric functions: trigonometric, hyperbolic, rounding, aggregates, bases.
//
// One-argument functions compute in extended precision and leave every domain
// error (NaN, infinity) to M2, which turns it into the engine's arithmetic fault.
#include <cmath>
#include <cstdint>
#include <string>

#include "calc/double_narrowing.h"
#include "calc/engine_internal.h"
#include "calc/function_handlers.h"
#include "calc/number_bases.h"

namespace vantilo {
namespace functions {

Ext Cos(Ext x) {
    return std::cos(x);
}
Ext Sin(Ext x) {
    return std::sin(x);
}
Ext Tg(Ext x) {
    return std::tan(x);
}
// 1 / tan x: infinite where the tangent is exactly 0, so M2 faults there.
Ext Ctg(Ext x) {
    return 1.0L / std::tan(x);
}
Ext Abs(Ext x) {
    return std::fabs(x);
}
// The band that counts as zero is deliberately asymmetric: -1e-7 .. 1e-8.
Ext Sign(Ext x) {
    if (x < -1e-7L) return -1;
    if (x > 1e-8L) return 1;
    return 0;
}
Ext Sqrt(Ext x) {
    return std::sqrt(x);
}
Ext Ln(Ext x) {
    return std::log(x);
}
Ext Exp(Ext x) {
    return std::exp(x);
}
Ext ArcSin(Ext x) {
    return std::asin(x);
}
Ext ArcCos(Ext x) {
    return std::acos(x);
}
Ext ArcTg(Ext x) {
    return std::atan(x);
}
Ext ArcCtg(Ext x) {
    const Ext halfPi = std::acos(0.0L);
    return halfPi - std::atan(x);
}

// The hyperbolic functions are built from two exponentials on purpose, not from
// the library's sinh/cosh/tanh: where e^x or e^-x overflows the quotient is
// infinite or NaN and the formula faults, even where tanh itself would be finite.
Ext Sh(Ext x) {
    const Ext plus = std::exp(x);
    const Ext minus = std::exp(-x);
    return (plus - minus) / 2;
}
Ext Ch(Ext x) {
    const Ext plus = std::exp(x);
    const Ext minus = std::exp(-x);
    return (plus + minus) / 2;
}
Ext Th(Ext x) {
    const Ext plus = std::exp(x);
    const Ext minus = std::exp(-x);
    return (plus - minus) / (plus + minus);
}
Ext Cth(Ext x) {
    const Ext plus = std::exp(x);
    const Ext minus = std::exp(-x);
    return (plus + minus) / (plus - minus);
}

Ext Heaviside(Ext x) {
    return x < 0 ? 0 : 1;
}
// The fraction keeps the sign of x: frac(-2.5) is -0.5.
Ext Frac(Ext x) {
    return x - std::trunc(x);
}
// Through a 64-bit integer: beyond its range the result is a fault, not a guess.
Ext Trunc(Ext x) {
    const Ext t = std::trunc(x);
    constexpr Ext limit = 9223372036854775808.0L;  // 2^63
    if (!(t >= -limit && t < limit)) throw CalcFault();
    return static_cast<Ext>(static_cast<std::int64_t>(t));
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

}  // namespace functions

namespace {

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
        // Trimmed; most arguments have nothing to trim and are read as they are.
        const bool padded = !value.empty() && (calc_detail::IsTrimChar(value.front()) ||
                                               calc_detail::IsTrimChar(value.back()));
        std::string trimmed;
        if (padded) trimmed = calc_detail::Trim(value);
        const double d = NarrowToDouble(ctx.M1(padded ? trimmed : value));
        if constexpr (kind == Aggregate::Max) {
            if (count == 1 || d > candidate) candidate = d;
        } else if constexpr (kind == Aggregate::Min) {
            if (count == 1 || d < candidate) candidate = d;
        } else {
            sum = d + sum;
        }
    }
    if (count < 1) {
        ctx.Error(CalcErrorId::AggregateWithoutParams);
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

}  // namespace

namespace functions {

std::string MaxVal(BuiltinContext& ctx, const ListParams& params) {
    return AggregateOf<Aggregate::Max>(ctx, params);
}
std::string MinVal(BuiltinContext& ctx, const ListParams& params) {
    return AggregateOf<Aggregate::Min>(ctx, params);
}
std::string SumVal(BuiltinContext& ctx, const ListParams& params) {
    return AggregateOf<Aggregate::Sum>(ctx, params);
}
std::string AvgVal(BuiltinContext& ctx, const ListParams& params) {
    return AggregateOf<Aggregate::Avg>(ctx, params);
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

}  // namespace functions
}  // namespace vantilo
