// Inputs found while fuzzing and bounding the engine, kept so they stay harmless.
// Several were slow rather than wrong (work that grew with the square of the formula's
// length); their speed is shown by the bounds benchmark, these cases keep the outcome.
#include <gtest/gtest.h>

#include <string>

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
