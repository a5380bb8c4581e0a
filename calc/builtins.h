// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the families of built-in functions plug into the evaluator.
//
// The operation table (operations.h) names every function's handler; Builtins() is
// the dispatch table made from it, which a calculator may replace (SetBuiltins) to run
// with other handlers. An op code without a handler ends the formula with
// "Internal error oper code " and the code, never with a fault.
//
// Handlers reach the engine only through BuiltinContext. Results are texts in the
// engine's value model: numbers are written with M2, truth values are "1" and "0".
// M2 turns a non-finite value into the engine's arithmetic fault, so a handler that
// computes NaN or infinity needs no check of its own; a handler may also throw
// CalcFault (or any std::exception) itself. Every such fault ends the formula with
// "invalid formule", unless an error was recorded before.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "calc/calc_errors.h"

class TCalcul;
struct TCalc_Tree;

namespace vantilo {

// An arithmetic fault (invalid operation, overflow, division by zero inside a
// function): caught by Calc and reported as "invalid formule".
class CalcFault : public std::runtime_error {
public:
    CalcFault() : std::runtime_error(std::string(ErrorText(CalcErrorId::InvalidFormule).text)) {}
    using std::runtime_error::runtime_error;
};

// What a handler may use of the calculator that runs it.
class BuiltinContext {
public:
    BuiltinContext(TCalcul& calc, TCalc_Tree& node) : FCalc(calc), FNode(node) {}

    // Value routines of the calculator.
    long double M1(const std::string& S);   // text to number; records an error on failure
    std::int32_t M0(const std::string& S);  // text to whole number (through M1)
    std::string M2(long double X);          // canonical number text; non-finite X faults
    void Error(CalcErrorId Id);             // records an error; the first one wins
    bool CalcError() const;                 // an error is recorded
    char QuoteChar() const;

    // The current moment as a local date stamp (days since 1899-12-30, time of day
    // as fraction, millisecond resolution), from the calculator's clock source.
    double Now() const;

    // The op code of the node being evaluated and its token text ("sin(" ...).
    std::int32_t Code() const;
    const std::string& Con() const;

    // Evaluates the node's argument subtree (its L child) once more. One-argument
    // handlers already receive that value, so they rarely need this.
    std::string EvaluateChild();

    // For maxval, minval, sumval and avgval, which collect their own
    // arguments: when the parameter stack is not empty and its top entry is not the
    // argument marker, removes the top entry into Value and returns true; otherwise
    // returns false. Arguments come off in argument order, untrimmed.
    bool PopParam(std::string& Value);

private:
    TCalcul& FCalc;
    TCalc_Tree& FNode;
};

// Most arguments a function with a fixed argument list takes.
inline constexpr int kMaxListParams = 5;

// Parameters p1..p5 of a function with an argument list, each trimmed; the missing
// ones are empty. Count is how many were collected (0 for the aggregates, which
// collect their own).
struct ListParams {
    std::array<std::string, kMaxListParams> p;
    int Count = 0;
    // 1-based access: P(1) is p1.
    const std::string& P(int i) const { return p.at(static_cast<std::size_t>(i - 1)); }
    // An optional parameter counts as given when it is there and not empty: handlers
    // see a missing parameter as the empty text, and the two mean the same.
    bool Given(int i) const { return i <= Count && !P(i).empty(); }
};

// A one-argument function: s is the evaluated argument, untrimmed.
using ArgFunction = std::string (*)(BuiltinContext& ctx, const std::string& s);
// A one-argument numeric function as a computation on the value. Registered beside the
// handler ctx.M2(fn(ctx.M1(s))), it lets the evaluator pass numbers in and out without
// their text. It may throw CalcFault; a non-finite result is the fault, as in M2.
using NumericFunction = long double (*)(long double x);
// A function with an argument list.
using ListFunction = std::string (*)(BuiltinContext& ctx, const ListParams& params);

class BuiltinTable {
public:
    static constexpr int Size = 256;

    // Codes outside 0..255 are ignored. A handler replaces the numeric form of the code.
    void AddArgFunction(std::int32_t code, ArgFunction fn) {
        if (code < 0 || code >= Size) return;
        FArg[static_cast<std::size_t>(code)] = fn;
        FNumeric[static_cast<std::size_t>(code)] = nullptr;
    }
    // handler must be the text form of fn: ctx.M2(fn(ctx.M1(s))).
    void AddNumericFunction(std::int32_t code, ArgFunction handler, NumericFunction fn) {
        AddArgFunction(code, handler);
        if (code >= 0 && code < Size) FNumeric[static_cast<std::size_t>(code)] = fn;
    }
    void AddListFunction(std::int32_t code, ListFunction fn) {
        if (code >= 0 && code < Size) FList[static_cast<std::size_t>(code)] = fn;
    }
    // The handler for code, or nullptr.
    ArgFunction FindArgFunction(std::int32_t code) const {
        return code >= 0 && code < Size ? FArg[static_cast<std::size_t>(code)] : nullptr;
    }
    ListFunction FindListFunction(std::int32_t code) const {
        return code >= 0 && code < Size ? FList[static_cast<std::size_t>(code)] : nullptr;
    }
    // The numeric form of the one-argument function code, or nullptr.
    NumericFunction FindNumericFunction(std::int32_t code) const {
        return code >= 0 && code < Size ? FNumeric[static_cast<std::size_t>(code)] : nullptr;
    }

private:
    std::array<ArgFunction, Size> FArg{};
    std::array<ListFunction, Size> FList{};
    std::array<NumericFunction, Size> FNumeric{};
};

// The handlers of the operation table, gathered once.
const BuiltinTable& Builtins();

}  // namespace vantilo
