// SPDX-License-Identifier: GPL-3.0-or-later
// Token soup: formulas assembled at random from the language's pieces must end with a
// result or an error, never a fault (the sanitizer build checks the rest).
#include <gtest/gtest.h>

#include <random>

#include "calc_test_support.h"

// Each round joins 1 to 24 random pieces, evaluates them in a fresh calculator with the sample
// variables, and checks that a failure gives an empty result with a non-empty error text. Using a
// new object per round keeps one formula's state from affecting the next.
TEST(Robustness, RandomTokenSoupNeverFaults) {
    const std::vector<std::string> pieces = {
        "1",           "-2",       "3.5",      "1e3",       "0",       "\"ab\"",     "\"\"",
        "\"a\"\"b\"",  "x",        "s",        "_PI",       "_NOW",    "q",          "(",
        ")",           ",",        ";",        "+",         "-",       "*",          "/",
        "^",           " div ",    " mod ",    "|",         " in ",    " and ",      " or ",
        "=",           "<",        "<=",       "<>",        " like ",  " wildcard ", "[1,2] ",
        "[",           "]",        "a:=",      "sin(",      "copy(",   "maxval(",    "sumval(",
        "iff(",        "eval(",    "freevar(", "existvar(", "prefix(", "numbase(",   "year(",
        "stamptostr(", "replace(", "upper(",   "lf",        "{",       "}",          "\xff",
        "\x80",        "#",        ".",        " ",         "not(",    "\"*[\"",     "h(",
        "char("};
    // The fixed seed makes a failure repeatable with the same standard library; the distributions
    // may differ between libraries. Adding or moving a piece changes the generated formulas.
    std::mt19937 rng(20261214);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    std::uniform_int_distribution<int> length(1, 24);
    int errors = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string f;
        const int n = length(rng);
        for (int k = 0; k < n; ++k) f += pieces[pick(rng)];
        TCalcul c;
        c.SetVariables(calc_test::kSamples);
        c.SetFormula(f);
        const std::string r = c.Calc(0);
        if (c.CalcError()) {
            ++errors;
            EXPECT_EQ(r, "") << f;
            EXPECT_FALSE(c.CalcErrorText().empty()) << f;
        }
        EXPECT_EQ(c.CVek(), 0) << f;  // every generation is closed
    }
    // Both bounds guard the generator itself: if every formula failed, or none did, one of the two
    // outcomes would go untested.
    EXPECT_GT(errors, 0);
    EXPECT_LT(errors, 20000);
}
