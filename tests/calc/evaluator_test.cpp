// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluator's operators, literals and parameter mechanism, run through Calc.
#include <gtest/gtest.h>

#include "calc/evaluator.h"
#include "calc_test_support.h"

using calc_test::Case;
using calc_test::Check;
using calc_test::RunFormula;

// A lone literal comes back as written, so 12.50 keeps its zero, while a computed number is
// formatted afresh and 2*0.5 gives 1. Intermediate results carry twelve decimals: 1/3 goes on as
// 0.333333333333, and times 3 that is 0.999999999999. A failed formula has an empty result but
// still a type.
TEST(Evaluator, CalcEntryAndResultText) {
    Check({
        {"1+2", "3", 1, ""},
        {"7/2", "3.5", 1, ""},
        {"2*0.5", "1", 1, ""},
        {"-1/3", "-0.333333333333", 1, ""},
        {"1/3*3", "0.999999999999", 1, ""},
        {"\"abc\"", "\"abc\"", 2, ""},
        {"5", "5", 1, ""},
        {"12.50", "12.50", 1, ""},
        {"1e5", "1e5", 1, ""},
        {"length(\"abc\")", "3", 1, ""},
        {"", "", 1, "? operand "},
        {" ; ; ", "", 1, "? operand "},
        {"1+", "", 1, "? operand "},
        {"(1+2", "", 1, "Invalid formula (..)"},
        {"1,2", "", 1, "Invalid formula (..)"},
        {"1+2 # note", "3", 1, ""},
    });
}

TEST(Evaluator, TrailingBlanksAndSemicolonsAreCutFromFormula) {
    TCalcul c;
    c.SetFormula("1+2 ; ;");
    // Formula() is read only after Calc, so the test does not pin which call does the trimming.
    EXPECT_EQ(c.Calc(0), "3");
    EXPECT_EQ(c.Formula(), "1+2");
    c.SetFormula(" ; ");
    c.Calc(0);
    EXPECT_EQ(c.Formula(), "");
}

// Division and div by zero yield 0 without an error, even for the unknown q on the left, and a
// divisor of 0.000000001 already counts as zero; mod by zero fails. Powers group from the left,
// (2^3)^2 = 64, and a leading minus binds tighter than ^, so -2^2 is 4 but 0-2^2 is -4. The div
// row giving 2147483648 has a quotient one past the signed 32-bit range.
TEST(Evaluator, Arithmetic) {
    Check({
        {"1/0", "0", 1, ""},
        {"1/0.000000001", "0", 1, ""},
        {"x/0", "0", 1, ""},
        {"q/0", "0", 1, ""},
        {"7 div 2", "3", 1, ""},
        {"-7 div 2", "-3", 1, ""},
        {"7 div 0", "0", 1, ""},
        {"q div 0", "0", 1, ""},
        {"-7 mod 2", "-1", 1, ""},
        {"7 mod 0", "", 1, "invalid formule"},
        {"(0-2147483647-1) div (0-1)", "2147483648", 1, ""},
        {"2^10", "1024", 1, ""},
        {"2^0.5", "1.414213562373", 1, ""},
        {"0^0", "1", 1, ""},
        {"0^2", "0", 1, ""},
        {"0^(-1)", "", 1, "invalid formule"},
        {"2^(-1)", "0.5", 1, ""},
        {"(-8)^3", "-512", 1, ""},
        {"(-8)^0.5", "", 1, "invalid formule"},
        {"2^3^2", "64", 1, ""},
        {"-2^2", "4", 1, ""},
        {"0-2^2", "-4", 1, ""},
        {"2^x", "1267650600228229401496703205376", 1, ""},
        {"-(2*3)", "-6", 1, ""},
        {"1 - -1", "2", 1, ""},
        {"2*(-3)", "-6", 1, ""},
        {"1e4000*1e4000", "", 1, "invalid formule"},
        {"10^5000", "", 1, "invalid formule"},
        {"\"a\"+1", "", 2, "Error, convert to numeric value:a"},
        {"1,5+1", "", 1, "Invalid formula (..)"},
    });
}

// The right operand is evaluated only when the left leaves the outcome open: "1 or q" never
// reaches the unknown q, "0 or q" does. Equality compares texts, so 1 = 1.0 is false, yet 2/2 = 1
// holds because the quotient is written as 1. Ordering takes quoted digits as numbers, and puts
// "a" before both "A" and "B", unlike byte order.
TEST(Evaluator, LogicAndComparison) {
    Check({
        {"0.5 and 1", "0", 1, ""},
        {"1 and 1", "1", 1, ""},
        {"1 or q", "1", 1, ""},
        {"0 and q", "0", 1, ""},
        {"0 or 2", "1", 1, ""},
        {"0 or q", "", 1, "Unknown variable:q"},
        {"not(0.5)", "1", 1, ""},
        {"not(1)", "0", 1, ""},
        {"logic(0.9999999)", "1", 1, ""},
        {"logic(0.5)", "0", 1, ""},
        {"1 = 1", "1", 1, ""},
        {"1 = 1.0", "0", 1, ""},
        {"2/2 = 1", "1", 1, ""},
        {"\"a\" = \"A\"", "0", 1, ""},
        {"12.50 = 12.5", "0", 1, ""},
        {"1 <> 2", "1", 1, ""},
        {"\"abc\" < \"abd\"", "1", 1, ""},
        {"10 < 9", "0", 1, ""},
        {"\"10\" < \"9\"", "0", 1, ""},
        {"\"a\" < \"B\"", "1", 1, ""},
        {"\"a\" < \"A\"", "1", 1, ""},
        {"\"\xe4\" < \"b\"", "1", 1, ""},
        {"\"b\" >= \"b\"", "1", 1, ""},
        {"\"b\" <= \"a\"", "0", 1, ""},
        {"q < 1", "", 1, "Unknown variable:q"},
        {"1 > q", "", 1, "Unknown variable:q"},
    });
}

// Unlike =, membership matches numbers by value, so 2.0 is found in [1,2], and compares whole
// elements, so 1 is not found in 11. The pattern operators return their 1 or 0 as quoted text of
// type 2, and a pattern must cover the whole text.
TEST(Evaluator, SetsPatternsConcatenationSequence) {
    Check({
        {"2 in [1, 2, 3]", "1", 1, ""},
        {"3 in [1,2,3]", "1", 1, ""},
        {"2.0 in [1,2]", "1", 1, ""},
        {"2 in [1.00,2.0]", "1", 1, ""},
        {"\"b\" in [\"a\", \"b\"]", "1", 1, ""},
        {"1 in [11,2]", "0", 1, ""},
        {"3 in \"1,2,3\"", "", 2, "Invalid parameter for operation in [..]"},
        {"(x in [1,2])", "", 1, "Invalid set parameter [..]"},
        {"\"Hello\" like \"h%o\"", "\"1\"", 2, ""},
        {"\"abc\" wildcard \"a?c\"", "\"1\"", 2, ""},
        {"\"abc\" like \"a_\"", "\"0\"", 2, ""},
        {"\"b7\" wildcard \"[a-c][!a-z]\"", "\"1\"", 2, ""},
        {"\"abc\" wildcard \"[a\"", "", 2, "invalid formule"},
        {"1 | 2", "\"12\"", 2, ""},
        {"1/2 | \"x\"", "\"0.5x\"", 2, ""},
        {"1;2", "2", 1, ""},
        {"[1,2] ", "[1,2]", 1, ""},
    });
}

// Inner calls finish before the outer one takes its parameters: the inner copy gives "abcd", from
// which the outer takes "bc"; the sumval row adds 1, 4 and 3.
TEST(Evaluator, ParameterStackKeepsNestedCallsApart) {
    Check({
        {"copy(\"abc\")", "", 2, "Not enough params"},
        {"copy(copy(\"abcdef\",1,4),2,2)", "\"bc\"", 2, ""},
        {"iff(1, copy(\"xyz\", 2, 1), 0)", "\"y\"", 2, ""},
        {"maxval(1, 2, 3, 4, 5, 6, 7)", "7", 1, ""},
        {"sumval(copy(\"12\", 1, 1), minval(5, 4), 3)", "8", 1, ""},
        {"copy(\"abcdef\",1,2,3,4,5,6)", "", 2, "Too many params"},
        {"sin(1,2)", "", 1, "invalid formule"},
        {"iff(1, 2)", "", 1, "Not enough params"},
    });
}

TEST(Evaluator, UnknownCodesAndMissingHandlersAreReported) {
    TCalcul c;
    TCalc_Tree node;
    node.Num = 36;
    // The evaluator returns only an empty text on failure; the message is left in the calculator
    // it was built with.
    EXPECT_EQ(vantilo::calc_detail::Evaluator(c).Evaluate(&node), "");
    EXPECT_EQ(c.CalcErrorText(), "Internal error oper code 36");

    TCalcul d;
    EXPECT_EQ(vantilo::calc_detail::Evaluator(d).Evaluate(nullptr), "");
    EXPECT_EQ(d.CalcErrorText(), "Invalid formula (..)");

    // A calculator with no built-ins reports every function as missing, never faults.
    static const vantilo::BuiltinTable empty;
    for (const char* f : {"sin(1)", "year(\"2017\")", "copy(\"a\",1)", "maxval(1)"}) {
        TCalcul e;
        e.SetBuiltins(empty);
        e.SetFormula(f);
        EXPECT_EQ(e.Calc(0), "") << f;
        // rfind from position 0 tests for a prefix, leaving the code number of each function open.
        EXPECT_EQ(e.CalcErrorText().rfind("Internal error oper code ", 0), 0u) << f;
    }
    TCalcul e;
    e.SetBuiltins(empty);
    e.SetFormula("iff(1, 2, 3)");
    // iff works without the table, and its chosen value comes back as quoted text.
    EXPECT_EQ(e.Calc(0), "\"2\"");
}
