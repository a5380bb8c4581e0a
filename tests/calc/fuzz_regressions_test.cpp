// SPDX-License-Identifier: GPL-3.0-or-later
// Inputs found while fuzzing and bounding the engine, kept so they stay harmless.
// Several were slow rather than wrong (work that grew with the square of the formula's
// length); their speed is shown by the bounds benchmark, these cases keep the outcome.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "calc_test_support.h"

using calc_test::Repeat;
using calc_test::RunFormula;

namespace {

// t+t+...+t with n terms.
std::string Sum(const std::string& t, int n) {
    std::string r = t;
    for (int i = 1; i < n; ++i) r += "+" + t;
    return r;
}

}  // namespace

// Each malformed number built an error text holding the whole formula, although only
// the first is kept: quadratic in the formula's length.
TEST(FuzzRegressions, ManyMalformedNumbersKeepTheFirstMessage) {
    const std::string f = Repeat("1.+", 100000) + "1";
    const auto o = RunFormula(f);
    EXPECT_EQ(o.error, "Wrong number in " + f);
    EXPECT_EQ(o.result, "");
}

// Every assignment stores a formula variable and replaces it by a plain one; with a
// lookup that searched the whole directory, many distinct names took quadratic time.
TEST(FuzzRegressions, ManyDistinctAssignments) {
    const int n = 20000;
    std::string f;
    for (int i = 0; i < n; ++i) f += "a" + std::to_string(i) + ":=" + std::to_string(i) + ";";
    f += "a0+a" + std::to_string(n - 1);
    TCalcul c;
    EXPECT_EQ(RunFormula(c, f).result, std::to_string(n - 1));
    EXPECT_EQ(c.VarObj().GetValue("A12345"), "12345");
    EXPECT_FALSE(c.VarObj().Exists("@@a12345"));
}

// Sub-formulas that call each other 20 times per level multiply a small input into
// millions of nodes: the run ends on the work budget instead of taking a minute.
TEST(FuzzRegressions, FanOutThroughEvalEndsOnTheWorkBudget) {
    const std::string vars = "e=\"" + Sum("1", 3000) + "\"\r\nd=\"" + Sum("eval(e)", 20) +
                             "\"\r\nc=\"" + Sum("eval(d)", 20) + "\"\r\nb=\"" + Sum("eval(c)", 20) +
                             "\"\r\n";
    const auto o = RunFormula("eval(b)", vars.c_str());
    EXPECT_EQ(o.error, "Formula too complex");
    EXPECT_EQ(o.result, "");
}

// The same with long texts: few nodes, but each copies 65000 characters. Texts are
// charged to the work budget, so a formula of 600 characters cannot run for minutes.
TEST(FuzzRegressions, FanOutCopyingLongTextsEndsOnTheWorkBudget) {
    std::string f = "a0:=\"" + std::string(64, 'x') + "\"";
    for (int i = 1; i <= 10; ++i) {
        const std::string prev = "a" + std::to_string(i - 1);
        f += "; a" + std::to_string(i) + ":=" + prev + "|" + prev;
    }
    f += "; e:=\"length(a10" + Repeat("|a10", 15) + ")\"";
    f += "; d:=\"" + Sum("eval(e)", 20) + "\"; c:=\"" + Sum("eval(d)", 20) + "\"; eval(c)";
    const auto o = RunFormula(f);
    EXPECT_EQ(o.error, "Formula too complex");
    EXPECT_EQ(o.result, "");
    // One level of it is an ordinary formula.
    EXPECT_EQ(RunFormula(f.substr(0, f.find("; d:=")) + "; eval(e)").result, "\"1039984\"");
}

// Number text at the ends of the extended range: the largest magnitudes are written
// in full, the tiniest round to "0" without a sign, and overflow ends the formula.
TEST(FuzzRegressions, MagnitudesAtTheEdgesOfExtended) {
    using L = std::numeric_limits<long double>;
    TCalcul c;
    const std::string max = c.M2(L::max());
    EXPECT_EQ(max.size(), 4933u);
    EXPECT_EQ(max.substr(0, 6), "118973");
    EXPECT_EQ(c.M2(L::lowest()), "-" + max);
    for (long double tiny : {L::denorm_min(), -L::denorm_min(), L::min(), -1e-13L})
        EXPECT_EQ(c.M2(tiny), "0") << static_cast<double>(tiny);
    EXPECT_EQ(RunFormula("2^16383").result.size(), 4932u);
    EXPECT_EQ(RunFormula("(-2)^16383").result.size(), 4933u);
    EXPECT_EQ(RunFormula("1e-4950*1").result, "0");
    EXPECT_EQ(RunFormula("0.5^20000").result, "0");
    for (const char* f : {"2^16384", "1e4932*10", "exp(11357)", "trunc(1e4000)"})
        EXPECT_EQ(RunFormula(f).error, "invalid formule") << f;
}

// Doubling a text through thirty assignments, or through a variable that evaluates
// itself, stays bounded: a stored value contributes at most 65000 characters and the
// self-reference ends on the nesting limit.
TEST(FuzzRegressions, TextGrowthThroughVariablesIsBounded) {
    std::string f = "a0:=\"xx\"";
    for (int i = 1; i <= 30; ++i) {
        f += "; a" + std::to_string(i) + ":=replace(a" + std::to_string(i - 1) + ",\"x\",\"xx\")";
    }
    EXPECT_EQ(RunFormula(f + "; length(a30)").result, "\"64999\"");
    EXPECT_EQ(RunFormula("length(eval(s))", "s=\"eval(s)|eval(s)\"\r\n").error,
              "Formula nested too deeply");
}
