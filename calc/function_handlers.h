// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The handlers of the built-in functions, one family a file; the operation table
// (operations.h) names each beside its function.
#include <string>

#include "calc/builtins.h"

namespace vantilo::functions {

using Ext = long double;

// Numeric (numeric_functions.cpp). The one-argument functions are computations on
// the value; NumericText is the handler that reads and writes their texts.
template <NumericFunction F>
std::string NumericText(BuiltinContext& ctx, const std::string& s) {
    // The reading comes first and its outcome is not checked here: F runs on whatever M1 returned,
    // even after M1 recorded an error, so F has to accept any value. F is a template argument,
    // which gives each function a handler of its own with the plain text-to-text signature. The
    // evaluator can also call a NumericFunction directly and hold the result as digits, so a
    // change to this path must keep both giving the same value.
    return ctx.M2(F(ctx.M1(s)));
}
// These computations get no context and so cannot record an error through one; a result that is
// not finite faults when M2 writes it. The result must depend on x alone, because the evaluator
// keeps it on the node and reuses it for the same argument.
Ext Cos(Ext x);
Ext Sin(Ext x);
Ext Tg(Ext x);
Ext Ctg(Ext x);
Ext Abs(Ext x);
Ext Sign(Ext x);
Ext Sqrt(Ext x);
Ext Ln(Ext x);
Ext Exp(Ext x);
Ext ArcSin(Ext x);
Ext ArcCos(Ext x);
Ext ArcTg(Ext x);
Ext ArcCtg(Ext x);
Ext Sh(Ext x);
Ext Ch(Ext x);
Ext Th(Ext x);
Ext Cth(Ext x);
Ext Heaviside(Ext x);
Ext Frac(Ext x);
Ext Trunc(Ext x);
// Already a complete handler working on text, so it is not wrapped in NumericText.
std::string Numeric(BuiltinContext& ctx, const std::string& s);
// From here the handlers take a list of arguments instead of one text.
std::string MaxVal(BuiltinContext& ctx, const ListParams& params);
std::string MinVal(BuiltinContext& ctx, const ListParams& params);
std::string SumVal(BuiltinContext& ctx, const ListParams& params);
std::string AvgVal(BuiltinContext& ctx, const ListParams& params);
std::string NumBaseFunction(BuiltinContext& ctx, const ListParams& params);
std::string BaseNumFunction(BuiltinContext& ctx, const ListParams& params);

// Date and time (date_functions.cpp).
std::string LastDayFunction(BuiltinContext& ctx, const std::string& s);
std::string Weekday(BuiltinContext& ctx, const std::string& s);
std::string Month(BuiltinContext& ctx, const std::string& s);
std::string Year(BuiltinContext& ctx, const std::string& s);
std::string Day(BuiltinContext& ctx, const std::string& s);
std::string Hour(BuiltinContext& ctx, const std::string& s);
std::string Minute(BuiltinContext& ctx, const std::string& s);
std::string Sec(BuiltinContext& ctx, const std::string& s);
std::string StrToStamp(BuiltinContext& ctx, const std::string& s);
std::string StampToDateStr(BuiltinContext& ctx, const std::string& s);
std::string StampToTimeStr(BuiltinContext& ctx, const std::string& s);
std::string StampToStr(BuiltinContext& ctx, const std::string& s);

// Strings (string_functions.cpp).
std::string LengthFunction(BuiltinContext& ctx, const std::string& s);
// The argument arrives as text and is not passed through M1 first, as NumericText would do.
std::string TrimLeftFunction(BuiltinContext& ctx, const std::string& s);
std::string TrimRightFunction(BuiltinContext& ctx, const std::string& s);
std::string TrimFunction(BuiltinContext& ctx, const std::string& s);
std::string CharFunction(BuiltinContext& ctx, const std::string& s);
std::string AsciiFunction(BuiltinContext& ctx, const std::string& s);
std::string UpperFunction(BuiltinContext& ctx, const std::string& s);
std::string LowerFunction(BuiltinContext& ctx, const std::string& s);
std::string StringFunction(BuiltinContext& ctx, const std::string& s);
// Handlers with ListParams have a different signature from the one-text handlers above, so the two
// kinds are not interchangeable.
std::string CopyFunction(BuiltinContext& ctx, const ListParams& params);
std::string CopyToFunction(BuiltinContext& ctx, const ListParams& params);
std::string PosFunction(BuiltinContext& ctx, const ListParams& params);
std::string DeleteFunction(BuiltinContext& ctx, const ListParams& params);
std::string ReplaceFunction(BuiltinContext& ctx, const ListParams& params);
std::string InsertFunction(BuiltinContext& ctx, const ListParams& params);
std::string PrefixFunction(BuiltinContext& ctx, const ListParams& params);

}  // namespace vantilo::functions
