// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine's operations, one row each: how the lexer spells them, how the parser
// binds them, how many arguments they take, the result type they give their node and
// who computes them. The lexer's name lookup, the parser's precedence, the evaluator's
// dispatch and the result types all read this table; adding a function is one row
// here and its handler in the file of its family.
//
// The op codes are the numbers stored in parse trees and seen by hosts and tests, so
// each keeps its value.
#include <array>
#include <cstdint>
#include <string_view>

#include "calc/builtins.h"
#include "calc/function_handlers.h"

namespace vantilo {

enum class Op : std::int32_t {
    End = 0,  // end of the text, or a character no token starts with
    Open = 1,
    Close = 2,
    Add = 3,
    Subtract = 4,
    Multiply = 5,
    Divide = 6,
    Number = 7,
    Text = 8,
    Name = 9,  // also a set literal and an assignment
    Negate = 10,
    Cos = 11,
    Sin = 12,
    Tg = 13,
    Ctg = 14,
    Abs = 15,
    Sign = 16,
    Sqrt = 17,
    Ln = 18,
    Exp = 19,
    ArcSin = 20,
    ArcCos = 21,
    ArcTg = 22,
    ArcCtg = 23,
    Sh = 24,
    Ch = 25,
    Th = 26,
    Cth = 27,
    Heaviside = 28,
    ExistVar = 29,
    FreeVar = 30,
    Power = 31,
    LastDay = 32,
    Frac = 33,
    Trunc = 34,
    Length = 35,
    TrimLeft = 38,
    TrimRight = 39,
    Trim = 41,
    Eval = 42,
    Char = 43,
    Ascii = 44,
    Upper = 45,
    Lower = 46,
    Not = 47,
    Weekday = 48,
    Month = 49,
    Year = 50,
    Day = 51,
    Hour = 52,
    Minute = 53,
    Sec = 54,
    StrToStamp = 55,
    StampToDateStr = 56,
    StampToTimeStr = 57,
    StampToStr = 58,
    Copy = 60,
    CopyTo = 61,
    Pos = 62,
    Delete = 63,
    Replace = 64,
    MaxVal = 65,
    MinVal = 66,
    SumVal = 67,
    AvgVal = 68,
    Iff = 69,
    Insert = 70,
    NumBase = 71,
    BaseNum = 72,
    String = 196,
    Numeric = 197,
    Logic = 198,
    Div = 200,
    Mod = 201,
    Concat = 202,
    In = 203,
    And = 210,
    Or = 211,
    Equal = 220,
    Less = 221,
    LessEqual = 222,
    Greater = 223,
    GreaterEqual = 224,
    NotEqual = 225,
    Prefix = 226,
    Like = 230,
    Wildcard = 231,
    Comma = 250,
    Sequence = 251,
};

constexpr std::int32_t Code(Op op) {
    return static_cast<std::int32_t>(op);
}

// How the parser binds an operation.
enum class Syntax : std::uint8_t {
    Bracket,        // "(" and ")"
    Leaf,           // literals and names
    Call,           // a function name with its "("
    Sum,            // "+", "-": expression level, loosest
    Product,        // every other two-operand operator: term level
    CallOrProduct,  // "prefix(": a call, or a term-level operator right after an operand
    Power,          // "^": binds tightest, its exponent one literal or name
    Sign,           // a leading "-" of a term, made by the parser
};

// Who computes an operation.
enum class Form : std::uint8_t {
    Token,       // read by the parser only, never evaluated
    Leaf,        // the evaluator: literal or name
    Arithmetic,  // the evaluator: "+ - * / ^" and negation, on numbers held as digits
    Operator,    // the evaluator: every other operator
    Engine,      // the evaluator: one-argument functions on the calculator itself
    Single,      // a one-argument function's handler (and its numeric form, if any)
    List,        // a function with an argument list: the parameter mechanism, then its handler
};

// maxArgs of the aggregates, which take any number of arguments.
inline constexpr std::int8_t kAnyCount = -1;

struct Operation {
    Op code;
    std::string_view name;   // as the lexer reads it, lower case; a call with its "("
    std::string_view alias;  // a second spelling, or empty
    Syntax syntax;
    Form form;
    std::int8_t minArgs;
    std::int8_t maxArgs;
    std::uint8_t resultType;  // 1 numeric, 2 string, 0 leaves the node's type alone
    ArgFunction arg = nullptr;
    NumericFunction numeric = nullptr;
    ListFunction list = nullptr;
};

namespace operation_rows {

namespace f = functions;

constexpr Operation Token(Op code, std::string_view name, std::string_view alias = {}) {
    return {code, name, alias, Syntax::Bracket, Form::Token, 0, 0, 0};
}
constexpr Operation Leaf(Op code, std::string_view name) {
    return {code, name, {}, Syntax::Leaf, Form::Leaf, 0, 0, 0};
}
constexpr Operation Binary(Op code, std::string_view name, Syntax syntax, Form form,
                           std::uint8_t type, std::string_view alias = {}) {
    return {code, name, alias, syntax, form, 2, 2, type};
}
constexpr Operation Own(Op code, std::string_view name, std::uint8_t type) {
    return {code, name, {}, Syntax::Call, Form::Engine, 1, 1, type};
}
constexpr Operation Single(Op code, std::string_view name, std::uint8_t type, ArgFunction fn,
                           std::string_view alias = {}) {
    return {code, name, alias, Syntax::Call, Form::Single, 1, 1, type, fn};
}
template <NumericFunction F>
constexpr Operation Numeric(Op code, std::string_view name, std::string_view alias = {}) {
    return {code, name, alias, Syntax::Call, Form::Single, 1, 1, 1, f::NumericText<F>, F};
}
constexpr Operation List(Op code, std::string_view name, std::int8_t minArgs, std::int8_t maxArgs,
                         std::uint8_t type, ListFunction fn, Syntax syntax = Syntax::Call) {
    return {code, name, {}, syntax, Form::List, minArgs, maxArgs, type, nullptr, nullptr, fn};
}

constexpr Syntax kSum = Syntax::Sum;
constexpr Syntax kProduct = Syntax::Product;
constexpr Form kOperator = Form::Operator;
constexpr Form kArithmetic = Form::Arithmetic;

// clang-format off
inline constexpr std::array kOperations = {
    Token(Op::Open, "("),
    Token(Op::Close, ")", "lf"),
    Binary(Op::Add, "+", kSum, kArithmetic, 1),
    Binary(Op::Subtract, "-", kSum, kArithmetic, 1),
    Binary(Op::Multiply, "*", kProduct, kArithmetic, 1),
    Binary(Op::Divide, "/", kProduct, kArithmetic, 1),
    Leaf(Op::Number, "<number>"),
    Leaf(Op::Text, "<string>"),
    Leaf(Op::Name, "<name>"),
    Operation{Op::Negate, "-", {}, Syntax::Sign, Form::Arithmetic, 1, 1, 1},
    Numeric<f::Cos>(Op::Cos, "cos("),
    Numeric<f::Sin>(Op::Sin, "sin("),
    Numeric<f::Tg>(Op::Tg, "tg("),
    Numeric<f::Ctg>(Op::Ctg, "ctg("),
    Numeric<f::Abs>(Op::Abs, "abs("),
    Numeric<f::Sign>(Op::Sign, "sign("),
    Numeric<f::Sqrt>(Op::Sqrt, "sqrt("),
    Numeric<f::Ln>(Op::Ln, "ln("),
    Numeric<f::Exp>(Op::Exp, "exp("),
    Numeric<f::ArcSin>(Op::ArcSin, "arcsin("),
    Numeric<f::ArcCos>(Op::ArcCos, "arccos("),
    Numeric<f::ArcTg>(Op::ArcTg, "arctg("),
    Numeric<f::ArcCtg>(Op::ArcCtg, "arcctg("),
    Numeric<f::Sh>(Op::Sh, "sh("),
    Numeric<f::Ch>(Op::Ch, "ch("),
    Numeric<f::Th>(Op::Th, "th("),
    Numeric<f::Cth>(Op::Cth, "cth("),
    Numeric<f::Heaviside>(Op::Heaviside, "heaviside(", "h("),
    Own(Op::ExistVar, "existvar(", 1),
    Own(Op::FreeVar, "freevar(", 1),
    Operation{Op::Power, "^", {}, Syntax::Power, Form::Arithmetic, 2, 2, 1},
    Single(Op::LastDay, "lastday(", 1, f::LastDayFunction),
    Numeric<f::Frac>(Op::Frac, "frac("),
    Numeric<f::Trunc>(Op::Trunc, "trunc("),
    Single(Op::Length, "length(", 1, f::LengthFunction),
    Single(Op::TrimLeft, "trimleft(", 2, f::TrimLeftFunction),
    Single(Op::TrimRight, "trimright(", 2, f::TrimRightFunction),
    Single(Op::Trim, "trim(", 2, f::TrimFunction),
    Own(Op::Eval, "eval(", 0),
    Single(Op::Char, "char(", 2, f::CharFunction),
    Single(Op::Ascii, "ascii(", 1, f::AsciiFunction),
    Single(Op::Upper, "upper(", 2, f::UpperFunction),
    Single(Op::Lower, "lower(", 2, f::LowerFunction),
    Own(Op::Not, "not(", 1),
    Single(Op::Weekday, "weekday(", 1, f::Weekday),
    Single(Op::Month, "month(", 1, f::Month),
    Single(Op::Year, "year(", 1, f::Year),
    Single(Op::Day, "day(", 1, f::Day),
    Single(Op::Hour, "hour(", 1, f::Hour),
    Single(Op::Minute, "minute(", 1, f::Minute),
    Single(Op::Sec, "sec(", 1, f::Sec),
    Single(Op::StrToStamp, "strtostamp(", 1, f::StrToStamp),
    Single(Op::StampToDateStr, "stamptodatestr(", 2, f::StampToDateStr),
    Single(Op::StampToTimeStr, "stamptotimestr(", 2, f::StampToTimeStr),
    Single(Op::StampToStr, "stamptostr(", 2, f::StampToStr),
    List(Op::Copy, "copy(", 2, 3, 2, f::CopyFunction),
    List(Op::CopyTo, "copyto(", 2, 3, 2, f::CopyToFunction),
    List(Op::Pos, "pos(", 2, 2, 1, f::PosFunction),
    List(Op::Delete, "delete(", 2, 3, 0, f::DeleteFunction),
    List(Op::Replace, "replace(", 3, 5, 2, f::ReplaceFunction),
    List(Op::MaxVal, "maxval(", 1, kAnyCount, 1, f::MaxVal),
    List(Op::MinVal, "minval(", 1, kAnyCount, 1, f::MinVal),
    List(Op::SumVal, "sumval(", 1, kAnyCount, 1, f::SumVal),
    List(Op::AvgVal, "avgval(", 1, kAnyCount, 1, f::AvgVal),
    List(Op::Iff, "iff(", 3, 3, 2, nullptr),  // chosen by the evaluator itself
    List(Op::Insert, "insert(", 3, 3, 2, f::InsertFunction),
    List(Op::NumBase, "numbase(", 2, 2, 2, f::NumBaseFunction),
    List(Op::BaseNum, "basenum(", 2, 2, 1, f::BaseNumFunction),
    Single(Op::String, "string(", 2, f::StringFunction),
    Single(Op::Numeric, "numeric(", 1, f::Numeric),
    Own(Op::Logic, "logic(", 1),
    Binary(Op::Div, "div", kProduct, kOperator, 1),
    Binary(Op::Mod, "mod", kProduct, kOperator, 1),
    Binary(Op::Concat, "|", kProduct, kOperator, 2, "||"),
    Binary(Op::In, "in", kProduct, kOperator, 1),
    Binary(Op::And, "and", kProduct, kOperator, 1),
    Binary(Op::Or, "or", kProduct, kOperator, 1),
    Binary(Op::Equal, "=", kProduct, kOperator, 1),
    Binary(Op::Less, "<", kProduct, kOperator, 1),
    Binary(Op::LessEqual, "<=", kProduct, kOperator, 1),
    Binary(Op::Greater, ">", kProduct, kOperator, 1),
    Binary(Op::GreaterEqual, ">=", kProduct, kOperator, 1),
    Binary(Op::NotEqual, "<>", kProduct, kOperator, 1),
    List(Op::Prefix, "prefix(", 2, 3, 2, f::PrefixFunction, Syntax::CallOrProduct),
    Binary(Op::Like, "like", kProduct, kOperator, 0),
    Binary(Op::Wildcard, "wildcard", kProduct, kOperator, 0),
    Binary(Op::Comma, ",", kProduct, kOperator, 0),
    Binary(Op::Sequence, ";", kProduct, kOperator, 0),
};
// clang-format on

// Row index by code, for the codes 0 to 255; kNoRow for a code without a row.
inline constexpr std::uint8_t kNoRow = 0xFF;
inline constexpr auto kRowOfCode = [] {
    std::array<std::uint8_t, 256> index{};
    index.fill(kNoRow);
    for (std::size_t i = 0; i < kOperations.size(); ++i)
        index[static_cast<std::size_t>(Code(kOperations[i].code))] = static_cast<std::uint8_t>(i);
    return index;
}();
static_assert(kOperations.size() < kNoRow);

// Each code has one row, and no fixed argument list is longer than ListParams holds.
constexpr bool RowsAreSound() {
    std::array<bool, 256> seen{};
    for (const Operation& op : kOperations) {
        const auto code = static_cast<std::size_t>(Code(op.code));
        if (code > 255 || seen[code] || op.maxArgs > kMaxListParams) return false;
        seen[code] = true;
    }
    return true;
}
static_assert(RowsAreSound());

}  // namespace operation_rows

using operation_rows::kOperations;

// The row of code, or nullptr for a code that names no operation.
constexpr const Operation* FindOperation(std::int32_t code) {
    if (code < 0 || code > 255) return nullptr;
    const std::uint8_t row = operation_rows::kRowOfCode[static_cast<std::size_t>(code)];
    return row == operation_rows::kNoRow ? nullptr : &kOperations[row];
}

// The parser's precedence classes.
constexpr bool IsSumOperator(std::int32_t code) {
    const Operation* op = FindOperation(code);
    return op != nullptr && op->syntax == Syntax::Sum;
}
constexpr bool IsProductOperator(std::int32_t code) {
    const Operation* op = FindOperation(code);
    return op != nullptr && (op->syntax == Syntax::Product || op->syntax == Syntax::CallOrProduct);
}
// A token that may start a factor: a leaf, a call, and "^" read like a call.
constexpr bool StartsFactor(std::int32_t code) {
    const Operation* op = FindOperation(code);
    return op != nullptr && op->syntax != Syntax::Bracket && op->syntax != Syntax::Sum &&
           op->syntax != Syntax::Product;
}
constexpr bool IsLeaf(std::int32_t code) {
    const Operation* op = FindOperation(code);
    return op != nullptr && op->syntax == Syntax::Leaf;
}

}  // namespace vantilo
