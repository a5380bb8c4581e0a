// SPDX-License-Identifier: GPL-3.0-or-later
// Numeric functions run through Calc as a host runs them.
#include <gtest/gtest.h>

#include "functions_test_support.h"

namespace {

using functions_test::ExpectCase;
using functions_test::FormulaCase;

// Each row gives a formula, the expected result text, a type (1 number, 2 quoted string, 0
// failure) and the expected error text. One parameterized test passes every row to ExpectCase, so
// a new case needs only a new row. Domain and overflow failures share this wording, which has to
// match the engine's text letter for letter; failed conversions and missing arguments carry texts
// of their own.
constexpr const char* kFault = "invalid formule";

// The fixture holds no state; it only ties the row type to the suites below. A failing row is
// named by table and zero-based position, so ctg(0) shows as
// Trigonometry/NumericFunctions.Evaluate/5, and inserting a row renumbers those after it.
class NumericFunctions : public ::testing::TestWithParam<FormulaCase> {};
TEST_P(NumericFunctions, Evaluate) {
    ExpectCase(GetParam());
}

// Results are rounded to 12 decimals before the next operation reads them.
const FormulaCase kTrigonometry[] = {
    {"sin(0)", "0", 1, ""},
    {"cos(0)", "1", 1, ""},
    {"sin(1)", "0.841470984808", 1, ""},
    {"tg(1)", "1.557407724655", 1, ""},
    {"ctg(1)", "0.642092615934", 1, ""},
    {"ctg(0)", "", 0, kFault},
    {"arctg(1)", "0.785398163397", 1, ""},
    {"arctg(1)*4", "3.141592653588", 1, ""},
    {"arcctg(0)", "1.570796326795", 1, ""},
    {"arcsin(1)", "1.570796326795", 1, ""},
    {"arccos(-1)", "3.14159265359", 1, ""},
    {"arcsin(2)", "", 0, kFault},
    {"arccos(-1.5)", "", 0, kFault},
    {"SIN(0) + Cos(0)", "1", 1, ""},
};
// arctg(1) is rounded to 0.785398163397 before the multiplication, hence 3.141592653588;
// arccos(-1) is rounded only once and gives 3.14159265359, its trailing zero dropped.
INSTANTIATE_TEST_SUITE_P(Trigonometry, NumericFunctions, ::testing::ValuesIn(kTrigonometry));

// sqrt(x) gives 10 only while the host variable x holds 100, so this row also depends on the
// sample variables.
const FormulaCase kRoots[] = {
    {"abs(-2.5)", "2.5", 1, ""},
    {"sqrt(2)", "1.414213562373", 1, ""},
    {"sqrt(-1)", "", 0, kFault},
    {"ln(1)", "0", 1, ""},
    {"ln(0)", "", 0, kFault},
    {"ln(-1)", "", 0, kFault},
    {"exp(1)", "2.718281828459", 1, ""},
    {"exp(20000)", "", 0, kFault},
    // Underflow is no fault.
    {"exp(-20000)", "0", 1, ""},
    {"sqrt(x)", "10", 1, ""},
    {"sqrt(\"a\")", "", 0, "Error, convert to numeric value:a"},
};
INSTANTIATE_TEST_SUITE_P(RootsAndLogarithms, NumericFunctions, ::testing::ValuesIn(kRoots));

// Built from two exponentials in extended precision: e^x overflows above about
// 11356, and there the functions fault even where the true value is finite.
const FormulaCase kHyperbolic[] = {
    {"sh(1)", "1.175201193644", 1, ""},
    {"sh(-1)", "-1.175201193644", 1, ""},
    {"ch(0)", "1", 1, ""},
    {"ch(1)", "1.543080634815", 1, ""},
    {"th(1)", "0.761594155956", 1, ""},
    {"cth(1)", "1.313035285499", 1, ""},
    {"th(11000)", "1", 1, ""},
    {"th(20000)", "", 0, kFault},
    {"th(-20000)", "", 0, kFault},
    {"cth(20000)", "", 0, kFault},
    {"sh(-20000)", "", 0, kFault},
    {"ch(20000)", "", 0, kFault},
    {"cth(0)", "", 0, kFault},
};
// th(11000) and th(20000) lie on either side of the overflow limit. Plain double overflows near
// 709, so computing in it would turn the th(11000) row into a fault. cth(0) fails for another
// reason: its divisor is zero.
INSTANTIATE_TEST_SUITE_P(Hyperbolic, NumericFunctions, ::testing::ValuesIn(kHyperbolic));

// Both ends of the zero band are inclusive and it is not symmetric: -0.00000005 gives 0 while
// 0.00000005 gives 1. The step function is already 1 at zero itself.
const FormulaCase kSteps[] = {
    // The band that counts as zero runs from -1e-7 to 1e-8.
    {"sign(-0.00000005)", "0", 1, ""},
    {"sign(-0.0000001)", "0", 1, ""},
    {"sign(-0.00000011)", "-1", 1, ""},
    {"sign(0.00000001)", "0", 1, ""},
    {"sign(0.00000005)", "1", 1, ""},
    {"sign(-2)", "-1", 1, ""},
    {"sign(7)", "1", 1, ""},
    {"h(0)", "1", 1, ""},
    {"heaviside(0)", "1", 1, ""},
    {"h(-0.0001)", "0", 1, ""},
    {"heaviside(3)", "1", 1, ""},
};
INSTANTIATE_TEST_SUITE_P(SignAndStep, NumericFunctions, ::testing::ValuesIn(kSteps));

// trunc cuts toward zero and frac keeps the sign, so -2.5 has the fraction -0.5. numeric drops
// blanks and turns the comma into a point: \" 1 234,5 \" reads as 1234.5, but \"1.234,5\" ends up
// with two points, and the error quotes that converted text.
const FormulaCase kRounding[] = {
    {"frac(-2.5)", "-0.5", 1, ""},
    {"frac(3.25)", "0.25", 1, ""},
    {"frac(4)", "0", 1, ""},
    {"trunc(-2.7)", "-2", 1, ""},
    {"trunc(2.999)", "2", 1, ""},
    {"trunc(-9000000000000000000)", "-9000000000000000000", 1, ""},
    // Beyond the 64-bit integer range.
    {"trunc(10000000000000000000)", "", 0, kFault},
    {"trunc(-1e19)", "", 0, kFault},
    {"numeric(\" 1 234,5 \")", "1234.5", 1, ""},
    {"numeric(\"1.234,5\")", "", 0, "Error, convert to numeric value:1.234.5"},
    {"numeric(\"12.50\")", "12.5", 1, ""},
    {"numeric(\"abc\")", "", 0, "Error, convert to numeric value:abc"},
};
INSTANTIATE_TEST_SUITE_P(Rounding, NumericFunctions, ::testing::ValuesIn(kRounding));

// The aggregates take any number of arguments, not just five.
const FormulaCase kAggregates[] = {
    {"maxval(3, 10, 2)", "10", 1, ""},
    {"minval(3)", "3", 1, ""},
    {"minval(4, -1, 3)", "-1", 1, ""},
    {"sumval(0.1, 0.2)", "0.3", 1, ""},
    {"avgval(1, 2)", "1.5", 1, ""},
    {"maxval(1, 2, 3, 4, 5, 6, 7)", "7", 1, ""},
    {"minval(7, 6, 5, 4, 3, 2, 1)", "1", 1, ""},
    {"sumval(1, 2, 3, 4, 5, 6, 7, 8, 9, 10)", "55", 1, ""},
    {"avgval(1, 2, 3, 4, 5, 6, 7)", "4", 1, ""},
    {"maxval(1, minval(5, 3, 4), 2)", "3", 1, ""},
    {"sumval(x, y, 1)", "301", 1, ""},
    {"sumval(copy(\"123\", 1, 2), 1)", "13", 1, ""},
    {"maxval(1, \"a\")", "", 0, "Error, convert to numeric value:a"},
    {"sumval(1e400, 1)", "", 0, kFault},
};
// Commas of a nested call stay with that call: minval(5, 3, 4) yields 3, which the outer maxval
// then compares with 1 and 2. One argument that fails to convert fails the whole call.
INSTANTIATE_TEST_SUITE_P(Aggregates, NumericFunctions, ::testing::ValuesIn(kAggregates));

// numbase gives a string; the base is clamped into 2..16.
const FormulaCase kBases[] = {
    {"numbase(255, 16)", "\"FF\"", 2, ""},
    {"numbase(10, 2)", "\"1010\"", 2, ""},
    {"numbase(5, 1)", "\"101\"", 2, ""},
    {"numbase(5, 99)", "\"5\"", 2, ""},
    {"numbase(0, 7)", "\"0\"", 2, ""},
    {"basenum(\"ff\", 16)", "255", 1, ""},
    {"basenum(\"101\", 1)", "5", 1, ""},
    {"basenum(\"0\", 2)", "", 1, ""},
    {"basenum(\"1G\", 16)", "", 1, ""},
    {"basenum(numbase(1000, 7), 7)", "1000", 1, ""},
    {"numbase(5)", "", 0, "Not enough params"},
    {"numbase(\"z\", 2)", "", 0, "Error, convert to numeric value:z"},
};
// Base 1 acts as 2, so 5 becomes 101, and base 99 acts as 16. For basenum, \"0\" and a digit
// outside the base both give an empty result of type 1 without an error.
INSTANTIATE_TEST_SUITE_P(Bases, NumericFunctions, ::testing::ValuesIn(kBases));

}  // namespace
