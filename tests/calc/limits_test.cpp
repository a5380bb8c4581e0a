// SPDX-License-Identifier: GPL-3.0-or-later
// Bounded nesting and work: long chains evaluate without recursion, deep brackets and
// self-evaluating variables end with an error of their own, and nothing faults.
#include <gtest/gtest.h>

#include <optional>

#include "calc_test_support.h"

using calc_test::Repeat;
using calc_test::RunFormula;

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
    using enum vantilo::CalcErrorId;
    // Each input ends either in a result (error empty) or in the error given, with its text;
    // a result text longer than shown is given by its start and its length.
    struct Case {
        std::string formula;
        std::optional<vantilo::CalcErrorId> error;
        std::string result;
        std::size_t resultLength = 0;  // 0: the result is exactly `result`
    };
    const Case cases[] = {
        {std::string(100000, '('), NestedTooDeeply, ""},
        {std::string(100000, ')'), MissingOperand, ""},
        {Repeat("sin(", 5000), NestedTooDeeply, ""},
        {Repeat("[", 1000), InvalidSet, ""},
        {std::string("\0\0\0", 3), MissingOperand, ""},
        {"\xff", InvalidVariableName, ""},
        {"1e99999", std::nullopt, "1e99999"},
        {"10^4000", std::nullopt, "999999999999999997680588", 4000},
        {"99999999999999999999999999999999999999 div 3", std::nullopt, "715827882"},
        {"trunc(1e300)", InvalidFormule, ""},
        {Repeat("\"", 10001), StringValueEnd, ""},
        {"a:=" + Repeat("(", 5000), NestedTooDeeply, ""},
        // An error inside eval stays there: the empty text, and no error.
        {"eval(\"" + Repeat("(", 3000) + "\")", std::nullopt, ""},
        {"1e4932*10", InvalidFormule, ""},
    };
    for (const Case& k : cases) {
        const std::string shown = k.formula.substr(0, 40);
        TCalcul c;
        c.SetFormula(k.formula);
        const std::string result = c.Calc(0);
        ASSERT_EQ(c.CalcError(), k.error.has_value()) << shown;
        if (k.error) {
            EXPECT_EQ(c.CalcErrorId(), *k.error) << shown;
            EXPECT_FALSE(c.CalcErrorText().empty()) << shown;
            EXPECT_EQ(result, "") << shown;
        } else if (k.resultLength == 0) {
            EXPECT_EQ(result, k.result) << shown;
        } else {
            EXPECT_EQ(result.size(), k.resultLength) << shown;
            EXPECT_TRUE(result.starts_with(k.result)) << shown;
        }
        EXPECT_EQ(c.CVek(), 0) << shown;  // the run's generation is closed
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
