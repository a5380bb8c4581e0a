// SPDX-License-Identifier: GPL-3.0-or-later
// Names, constants, the host callback, formula variables, existvar, freevar, eval, iff.
#include <gtest/gtest.h>

#include "calc_test_support.h"

using calc_test::Case;
using calc_test::Check;
using calc_test::RunFormula;

// Checks how a formula finds, sets and deletes named values: the variable store, the constants
// beginning with "_", the host callback, and the functions that work on names. Tests that pass
// their own TCalcul to RunFormula keep its store from one run to the next, so the order of their
// calls matters. The calculators that eval starts use the same store and clock as their parent but
// not its callback.
TEST(Variables, StoreAndConstants) {
    // Each row holds formula, result, result type (2 for strings, otherwise 1) and error. Variable
    // names ignore case, so X finds x, but constants do not: _pi is unknown.
    Check({
        {"x+y", "300", 1, ""},
        {"s", "\"hello\"", 2, ""},
        {"length(s)", "5", 1, ""},
        {"X*2", "200", 1, ""},
        {"z", "", 1, "Unknown variable:z"},
        {"_PI", "3.14159265", 1, ""},
        {"_PI*2", "6.2831853", 1, ""},
        {"_pi", "", 1, "Unknown variable:_pi"},
        {"_now", "", 1, "Unknown variable:_now"},
        {"_LF", "\"\r\n\"", 2, ""},
        {"_TB", "\"\t\"", 2, ""},
        {"_X", "", 1, "Unknown variable:_X"},
        {"[1,2] ", "[1,2]", 1, ""},
    });
}

TEST(Variables, StoredValuesKeepTheirText) {
    TCalcul c;
    // Read alone, a keeps its comma as typed; arithmetic converts it, so 1,5 times 2 is 3. A lone
    // quote and an empty value both read back as the empty string. In t the outer quotes enclose x
    // and one quote, hence length 2.
    c.SetVariables("a=1,5\r\nb=  7\r\nq=\"\r\ne=\r\nt=\"x\"\"\r\n");
    EXPECT_EQ(calc_test::RunFormula(c, "a").result, "1,5");
    EXPECT_EQ(calc_test::RunFormula(c, "a*2").result, "3");
    EXPECT_EQ(calc_test::RunFormula(c, "b").result, "7");
    auto quoteOnly = calc_test::RunFormula(c, "q");
    EXPECT_EQ(quoteOnly.result, "\"\"");
    EXPECT_EQ(quoteOnly.type, 2);
    auto empty = calc_test::RunFormula(c, "e");
    EXPECT_EQ(empty.result, "\"\"");
    EXPECT_EQ(empty.type, 2);
    EXPECT_EQ(calc_test::RunFormula(c, "length(t)").result, "2");
}

TEST(Variables, InvalidFirstCharacter) {
    // The name literals below are split because a hex escape takes in every hex digit that
    // follows: "\xff1a" would be a single escape.
    TCalcul c;
    c.SetVariables("x=1\r\n");
    // A quoted name whose text starts with a digit cannot be a variable.
    auto o = calc_test::RunFormula(c,
                                   "\xff"
                                   "1a\xff");
    EXPECT_EQ(o.error, "Unknown variable:1a, invalid character in name");
    // The name contains a blank, so the formula can reach it only between 0xFF bytes.
    c.VarObj().SetValue("my var", "42");
    EXPECT_EQ(calc_test::RunFormula(c,
                                    "\xff"
                                    "my var\xff"
                                    "+1")
                  .result,
              "43");
}

TEST(Variables, HostCallback) {
    TCalcul c;
    int calls = 0;
    // The callback's handled flag decides whether the name counts as known; names it leaves alone,
    // such as "nope", end in the unknown variable error.
    c.SetOnGetVariable([&](TCalcul& sender, const std::string& name, TVariableValue& value,
                           bool& handled, std::int32_t index) {
        ++calls;
        EXPECT_EQ(&sender, &c);
        EXPECT_EQ(index, 0);
        if (name == "z") {
            value = std::int64_t{7};
            handled = true;
        } else if (name == "Half") {
            value = 2.5;
            handled = true;
        } else if (name == "w") {
            value = std::string("\"hi\"");
            handled = true;
        } else if (name == "e") {
            // Handled without a value gives the empty string, not an error.
            handled = true;
        }
    });
    auto o = calc_test::RunFormula(c, "z+1");
    EXPECT_EQ(o.result, "8");
    EXPECT_EQ(calc_test::RunFormula(c, "Half").result, "2.5");
    o = calc_test::RunFormula(c, "w");
    EXPECT_EQ(o.result, "\"hi\"");
    EXPECT_EQ(o.type, 2);
    o = calc_test::RunFormula(c, "e");
    EXPECT_EQ(o.result, "\"\"");
    EXPECT_EQ(calc_test::RunFormula(c, "nope").error, "Unknown variable:nope");
    calls = 0;
    calc_test::RunFormula(c, "z+z");
    EXPECT_EQ(calls, 2);  // asked once per evaluation, nothing cached
    calls = 0;
    calc_test::RunFormula(c, "_Q");
    EXPECT_EQ(calls, 0);  // names beginning with "_" never reach the host
    // Sub-calculators have no callback.
    EXPECT_EQ(calc_test::RunFormula(c, "eval(\"z\")").result, "");
}

TEST(Variables, HostExceptionEndsTheFormula) {
    TCalcul c;
    // The exception does not leave the run: the formula fails with the general error, and the
    // host's own text is not passed on.
    c.SetOnGetVariable([](TCalcul&, const std::string&, TVariableValue&, bool&, std::int32_t) {
        throw std::runtime_error("host failed");
    });
    auto o = calc_test::RunFormula(c, "z");
    EXPECT_EQ(o.error, "invalid formule");
}

TEST(Variables, HostCannotRestartTheRunningCalculator) {
    TCalcul c;
    c.SetOnGetVariable([&](TCalcul& sender, const std::string&, TVariableValue& value,
                           bool& handled, std::int32_t) {
        // Starting the sender again during its own run is refused, and the outer formula fails
        // although the callback reports the name as handled. The last check shows that the busy
        // state ends with the run.
        sender.SetFormula("1");
        value = sender.Calc(0);
        handled = true;
    });
    auto o = calc_test::RunFormula(c, "z+1");
    EXPECT_EQ(o.error, "Calculator is busy");
    EXPECT_EQ(calc_test::RunFormula(c, "2+2").result, "4");
}

TEST(Variables, FormulaVariables) {
    TCalcul c;
    c.SetVariables(calc_test::kSamples);
    auto o = calc_test::RunFormula(c, "a:=5*2; a+1");
    EXPECT_EQ(o.result, "11");
    // An assignment is first kept as a formula in square brackets under "@@a". Once a+1 needs it,
    // 5*2 is evaluated, 10 is stored under the plain name and the "@@" entry goes.
    EXPECT_EQ(c.VarObj().GetValue("a"), "10");
    EXPECT_FALSE(c.VarObj().Exists("@@a"));

    // The sequence keeps the string type the quote test gave the root.
    o = calc_test::RunFormula(c, "t:=\"ab\"; length(t)");
    EXPECT_EQ(o.result, "\"2\"");
    EXPECT_EQ(c.VarObj().GetValue("t"), "\"ab\"");

    // A failing assignment leaves an empty variable and no error in the parent.
    o = calc_test::RunFormula(c, "b:=1+; 5");
    EXPECT_EQ(o.result, "5");
    EXPECT_EQ(c.VarObj().GetValue("b"), "");

    // An assignment whose formula never runs stays behind as a formula variable.
    o = calc_test::RunFormula(c, "d:=1; 1+");
    EXPECT_EQ(o.error, "? operand ");
    EXPECT_EQ(c.VarObj().GetValue("@@d"), "[1]");
}

TEST(Variables, ExistFreeEvalIff) {
    // The condition of iff must be exactly 1: 2 selects the last argument. Its results come back
    // as strings, even for numbers. The text eval returns for s includes the quotes, so its length
    // is 5 + 2 = 7. A formula that fails inside eval gives an empty result and no error outside.
    Check({
        {"existvar(\"x\")", "1", 1, ""},
        {"existvar(\"q\")", "0", 1, ""},
        {"existvar(\"_PI\")", "0", 1, ""},
        {"freevar(\"x\"); existvar(\"x\")", "\"0\"", 2, ""},
        {"freevar(\"q\")", "0", 1, ""},
        {"eval(\"1+2\")", "3", 1, ""},
        {"eval(\"[2*3]\")", "6", 1, ""},
        {"eval(\"1+\")", "", 1, ""},
        {"eval(\"s\")", "\"hello\"", 2, ""},
        {"length(eval(\"s\"))", "7", 1, ""},
        {"iff(1 > 0, \"yes\", \"no\")", "\"yes\"", 2, ""},
        {"iff(2, 5, 6)", "\"6\"", 2, ""},
        {"iff(1, 5, 6)", "\"5\"", 2, ""},
    });
}

TEST(Variables, FreevarDeletesFromTheSharedStore) {
    TCalcul c;
    c.SetVariables(calc_test::kSamples);
    // After both levels of quoting the inner formula is freevar("y"). The 1 reports a deletion,
    // where an unknown name gives 0.
    EXPECT_EQ(calc_test::RunFormula(c, "eval(\"freevar(\"\"y\"\")\")").result, "1");
    EXPECT_FALSE(c.VarObj().Exists("y"));
}

TEST(Variables, ClockIsInjectable) {
    TCalcul c;
    // 2017/07/15 14:05:09.123
    c.SetClock([] { return 42931.0 + (14 * 3600 + 5 * 60 + 9.123) / 86400.0; });
    EXPECT_EQ(calc_test::RunFormula(c, "_NOW").result, "\"2017/07/15 14:05:09.123\"");
    EXPECT_EQ(calc_test::RunFormula(c, "_DATE").result, "\"2017/07/15\"");
    auto o = calc_test::RunFormula(c, "_TIME");
    EXPECT_EQ(o.result, "\"14:05:09.123\"");
    EXPECT_EQ(o.type, 2);
    // Sub-calculators read the same clock.
    EXPECT_EQ(calc_test::RunFormula(c, "eval(\"_DATE\")").result, "\"2017/07/15\"");
    TCalcul fixed([] { return 42931.5; });
    EXPECT_EQ(calc_test::RunFormula(fixed, "_NOW").result, "\"2017/07/15 12:00:00.000\"");
}

TEST(Variables, SystemClockIsLocalTime) {
    // The real clock has no fixed answer, so only a plausible range is checked.
    const double now = SystemLocalStamp();
    EXPECT_GT(now, 45000.0);  // after 2023
    EXPECT_LT(now, 2958466.0);
}
