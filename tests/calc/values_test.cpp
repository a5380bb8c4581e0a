// SPDX-License-Identifier: GPL-3.0-or-later
// The value routines: number text in and out, the argument pre-pass, the quote test.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "calc_test_support.h"

// Exercises the calculator's conversions between number text and values, the rewriting of argument
// lists and the quote test, by calling the methods directly on a TCalcul. An error stays recorded
// in its calculator and affects later conversions, so the tests that feed in bad or extreme text
// make a new object for each input. The other tests share one object across their checks.
TEST(Values, M1ReadsDecimalText) {
    const std::vector<std::pair<const char*, long double>> good = {
        {"1,5", 1.5L}, {" 2 ", 2},      {"5.", 5},      {".5", 0.5L},  {"-3e2", -300},
        {"+4", 4},     {"1E-2", 0.01L}, {"\t7\r\n", 7}, {"1e-5000", 0}};
    for (const auto& [text, value] : good) {
        TCalcul c;
        EXPECT_NEAR(static_cast<double>(c.M1(text)), static_cast<double>(value), 1e-12) << text;
        EXPECT_FALSE(c.CalcError()) << text;
    }
    // Failure returns 0, the same as a real zero, so only the recorded error tells them apart.
    // Overflow ("1e5000") is an error, while underflow ("1e-5000" above) quietly gives 0.
    for (const char* bad : {"", "abc", ".", "1e", "0x10", "inf", "nan", "1 2", "1e5000", "--1"}) {
        TCalcul c;
        EXPECT_EQ(c.M1(bad), 0) << bad;
        EXPECT_EQ(c.CalcErrorText(), std::string("Error, convert to numeric value:") + bad);
    }
}

TEST(Values, M0RoundsNearWholeNumbersAndSaturates) {
    // Fractions are cut toward zero unless the value is very near a whole number: 2.5 gives 2, but
    // 1.99999995, only 5e-8 short, gives 2 and not 1.
    const std::vector<std::pair<const char*, std::int32_t>> cases = {
        {"-0.5", 0}, {"1.99999995", 2},   {"2.99999995", 3},    {"-2.99999995", -3},
        {"2.5", 2},  {"1e20", INT32_MAX}, {"-1e300", INT32_MIN}};
    for (const auto& [text, value] : cases) {
        TCalcul c;
        EXPECT_EQ(c.M0(text), value) << text;
    }
    TCalcul c;
    // With an error already recorded, M0 returns 0 even for valid text.
    c.Error("earlier");
    EXPECT_EQ(c.M0("5"), 0);
}

TEST(Values, M2WritesCanonicalText) {
    TCalcul c;
    EXPECT_EQ(c.M2(3), "3");
    EXPECT_EQ(c.M2(2.5L), "2.5");
    EXPECT_EQ(c.M2(0.1L + 0.2L), "0.3");
    EXPECT_EQ(c.M2(1.0L / 3), "0.333333333333");
    EXPECT_EQ(c.M2(-0.25L), "-0.25");
    // Output stops at twelve decimals, so 1e-13 rounds to zero, and the negative one must lose its
    // sign too.
    EXPECT_EQ(c.M2(1e-13L), "0");
    EXPECT_EQ(c.M2(-1e-13L), "0");
    EXPECT_EQ(c.M2(1e20L), "100000000000000000000");
    EXPECT_EQ(c.M2(10), "10");
    EXPECT_EQ(c.M2(0.5L), "0.5");
}

TEST(Values, M2HandlesEveryMagnitudeAndRejectsNonFinite) {
    TCalcul c;
    // The nearest long double to 1e4000 may lie just below the power of ten, hence 4000 or 4001
    // digits.
    const std::string big = c.M2(1e4000L);
    EXPECT_EQ(big.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_GE(big.size(), 4000u);
    EXPECT_LE(big.size(), 4001u);
    EXPECT_EQ(c.M2(-1e300L).size(), 302u);
    EXPECT_THROW(c.M2(INFINITY), vantilo::CalcFault);
    EXPECT_THROW(c.M2(NAN), vantilo::CalcFault);
}

TEST(Values, NumbersIgnoreTheLocale) {
    // A later setlocale call may overwrite the returned text, so it is copied before the locale
    // changes.
    const char* old = std::setlocale(LC_ALL, nullptr);
    const std::string saved = old ? old : "C";
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) std::setlocale(LC_NUMERIC, "C.UTF-8");
    TCalcul c;
    EXPECT_EQ(c.M2(2.5L), "2.5");
    EXPECT_EQ(c.M1("2.5"), 2.5L);
    EXPECT_EQ(calc_test::RunFormula("7/2").result, "3.5");
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(Values, SeparWrapsEveryArgument) {
    TCalcul c;
    // A comma in a list becomes "),(" and the list's own parentheses are doubled. Commas inside
    // quotes or square brackets stay, as do parentheses around a single argument.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"f(a,b)", "f((a),(b))"},
        {"copy(\"abc\",1+1,2)", "copy((\"abc\"),(1+1),(2))"},
        {"f(a, g(b, c))", "f((a),( g((b),( c))))"},
        {"f(a, g(b, h(c, d)))", "f((a),( g((b),( h((c),( d))))))"},
        {"g(g(a,max(g(1,1),(b))))", "g(g((a),(max((g((1),(1))),((b))))))"},
        {"(a,b)", "((a),(b))"},
        {"x in [1,2]", "x in [1,2]"},
        {"iff(x in [1,2], 1, 2)", "iff((x in [1,2]),( 1),( 2))"},
        {"f(\"a,b\")", "f(\"a,b\")"},
        {"1,2", "1),(2"},
        {"1+2", "1+2"},
        {"f(a,b))", "f((a),(b)))"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(c.Separ(in), out) << in;
}

TEST(Values, SeparIsLinearAtAnyDepth) {
    TCalcul c;
    std::string deep;
    for (int i = 0; i < 50000; ++i) deep += "f(";
    deep += "1";
    for (int i = 0; i < 50000; ++i) deep += ",2)";
    const std::string out = c.Separ(deep);
    // One comma per level adds four characters: "f(1,2)" has 6, "f((1),(2))" has 10.
    EXPECT_EQ(out.size(), deep.size() + 4 * 50000);
    // Exact texts around the depth and length where the marks leave the frame.
    for (const int depth : {5, 31, 32, 33, 40, 51, 52, 60}) {
        std::string in;
        std::string expected;
        for (int i = 0; i < depth; ++i) in += "f(", expected += "f((";
        in += "1", expected += "1";
        for (int i = 0; i < depth; ++i) in += ",2)", expected += "),(2))";
        EXPECT_EQ(c.Separ(in), expected) << depth;
    }
}

TEST(Values, IsString) {
    TCalcul c;
    EXPECT_TRUE(c.IsString("\"x\""));
    EXPECT_TRUE(c.IsString("  \"\"  "));
    EXPECT_TRUE(c.IsString("\""));
    EXPECT_FALSE(c.IsString("x"));
    EXPECT_FALSE(c.IsString(""));
    c.SetQuoteChar('\'');
    EXPECT_FALSE(c.IsString("\"x\""));
    EXPECT_TRUE(c.IsString("'x'"));
}
