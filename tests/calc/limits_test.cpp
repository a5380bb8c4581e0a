// SPDX-License-Identifier: GPL-3.0-or-later
// Bounded nesting and work: long chains evaluate without recursion, deep brackets and
// self-evaluating variables end with an error of their own, and nothing faults.
#include <gtest/gtest.h>

#include "calc_test_support.h"

using calc_test::RunFormula;

namespace {

std::string Repeat(const std::string& s, int n) {
    std::string r;
    r.reserve(s.size() * static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

}  // namespace

TEST(Limits, LongFlatChainsEvaluate) {
    EXPECT_EQ(RunFormula("1" + Repeat("+1", 199999)).result, "200000");
    EXPECT_EQ(RunFormula("sumval(1" + Repeat(",1", 99999) + ")").result, "100000");
    // Every kind of chain link walks the same way: left-first, right-first, power,
    // sequence, concatenation and the text-comparison fallback.
    EXPECT_EQ(RunFormula("2" + Repeat("*1", 20000)).result, "2");
    EXPECT_EQ(RunFormula("1" + Repeat("^1", 20000)).result, "1");
    EXPECT_EQ(RunFormula("1" + Repeat(";2", 20000)).result, "2");
    EXPECT_EQ(RunFormula("\"a\"" + Repeat("|\"b\"", 20000)).result.size(), 20003u);
    EXPECT_EQ(RunFormula("1" + Repeat("/1", 20000)).result, "1");
    EXPECT_EQ(RunFormula("1" + Repeat("=1", 20000)).result, "1");
    EXPECT_EQ(RunFormula("\"a\"" + Repeat("<\"b\"", 20000)).result, "1");
}

TEST(Limits, DeepButAllowedNestingEvaluates) {
    EXPECT_EQ(RunFormula(Repeat("-(", 1000) + "1" + Repeat(")", 1000)).result, "1");
    EXPECT_EQ(RunFormula(Repeat("abs(", 1000) + "-1" + Repeat(")", 1000)).result, "1");
    EXPECT_EQ(RunFormula(Repeat("1+(", 1000) + "1" + Repeat(")", 1000)).result, "1001");
    EXPECT_EQ(RunFormula(Repeat("1+1*(", 1000) + "1" + Repeat(")", 1000)).result, "1001");
    EXPECT_EQ(RunFormula(Repeat("copy(", 1000) + "\"a\"" + Repeat(",1)", 1000)).result, "\"a\"");
}

TEST(Limits, SelfEvaluatingVariablesEndWithAnError) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"s=\"eval(s)\"\r\n", "eval(s)"},
        {"s=\"eval(s)+eval(s)\"\r\n", "eval(s)"},
        {"s=\"1+eval(s)\"\r\n", "eval(s)*2"},
        {"s=\"eval(s)\"\r\n", "a:=eval(s); a"},
    };
    for (const auto& [vars, formula] : cases) {
        const auto o = RunFormula(formula, vars);
        EXPECT_EQ(o.error, "Formula nested too deeply") << formula;
        EXPECT_EQ(o.result, "") << formula;
    }
    // A formula variable that refers to itself is only evaluated once.
    EXPECT_EQ(RunFormula("a:=eval(\"a\"); a").error, "");
}

TEST(Limits, WideRecursionStopsOnTheWorkBudget) {
    // Each level doubles the work; the run ends with an error instead of hanging.
    const auto o = RunFormula("eval(s)", "s=\"eval(s)+eval(s)+eval(s)\"\r\n");
    EXPECT_FALSE(o.error.empty());
}

TEST(Limits, HostileInputNeverFaults) {
    const std::vector<std::string> inputs = {
        std::string(100000, '('),
        std::string(100000, ')'),
        Repeat("sin(", 5000),
        Repeat("[", 1000),
        std::string("\0\0\0", 3),
        "\xff",
        "1e99999",
        "10^4000",
        "99999999999999999999999999999999999999 div 3",
        "trunc(1e300)",
        Repeat("\"", 10001),
        "a:=" + Repeat("(", 5000),
        "eval(\"" + Repeat("(", 3000) + "\")",
        "1e4932*10",
    };
    for (const std::string& f : inputs) {
        TCalcul c;
        c.SetFormula(f);
        c.Calc(0);
        SUCCEED();
    }
}

TEST(Limits, TextsAreBounded) {
    // Doubling a text through variables stops growing at the 65000 characters a
    // stored value contributes.
    std::string f = "a0:=\"" + std::string(64, 'x') + "\"";
    for (int i = 1; i <= 30; ++i) {
        f += "; a" + std::to_string(i) + ":=a" + std::to_string(i - 1) + "|a" +
             std::to_string(i - 1);
    }
    f += "; length(a30)";
    EXPECT_EQ(RunFormula(f).result, "\"64999\"");

    // A concatenation beyond 16 MiB ends with an error.
    TCalcul c;
    c.VarObj().SetValue("w", std::string(65000, 'w'));
    EXPECT_EQ(RunFormula(c, "length(w" + Repeat("|w", 200) + ")").result, "13065000");
    EXPECT_EQ(RunFormula(c, "length(w" + Repeat("|w", 300) + ")").error, "Text too long");
}
