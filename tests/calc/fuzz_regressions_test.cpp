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
