// SPDX-License-Identifier: GPL-3.0-or-later
// The parser: tree shapes, precedence, errors and the bracket balance.
#include <gtest/gtest.h>

#include "calc/operations.h"
#include "calc_test_support.h"

namespace {

// (code child child) for inner nodes, the token text for leaves; calls show their Con. A node
// whose row is not the one of its code shows as such.
std::string Shape(const TCalc_Tree* t) {
    // Children are printed only when set, so "nil" can only be the whole result: no tree at all.
    if (t == nullptr) return "nil";
    if (t->Row != vantilo::FindOperation(t->Num)) return "<row of " + std::to_string(t->Num) + ">";
    // Codes 7 to 9 print bare only without children; one that has a child falls through to the
    // bracketed form, so a stray child shows up.
    if ((t->Num == 7 || t->Num == 8 || t->Num == 9) && !t->L && !t->R) return t->Con;
    std::string s = "(" + std::to_string(t->Num);
    if (!t->Con.empty()) s += " " + t->Con;
    // A lone child prints the same from either side: "(10 x)" does not tell whether x hangs left
    // or right.
    if (t->L) s += " " + Shape(t->L.get());
    if (t->R) s += " " + Shape(t->R.get());
    return s + ")";
}

// An empty error is no proof of success: "(1+2" gives result -1 with no text, so result has to be
// checked too.
struct Parsed {
    int result;
    std::string shape;
    std::string error;
};

Parsed Parse(const std::string& text) {
    TCalcul c;
    Parsed p;
    p.result = c.Test(c.Separ(text));
    p.shape = Shape(c.ParseTree());
    p.error = c.CalcError() ? c.CalcErrorText() : "";
    return p;
}

}  // namespace

TEST(Parser, TreeShapes) {
    // Comparisons bind tighter than +, hence 1+2=3 is 1+(2=3), but share one level with "and" and
    // "or", read left to right: a=1 or b=2 is ((a=1) or b)=2. Powers also group leftwards, so
    // 2^3^2 is (2^3)^2. A leading -2 is a single token, which puts the sign inside the power; in
    // 0-2^2 the minus is an operator and the power comes first. "lf" closes a bracket.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"x*2+sin(3)", "(3 (5 x 2) (12 sin( 3))"},
        {"not(x > 1) and y <> 2", "(225 (210 (47 not( (223 x 1)) y) 2)"},
        {"-a*b", "(10 (5 a b))"},
        {"1 - -1", "(4 1 (10 1))"},
        {"2^3^2", "(31 (31 2 3) 2)"},
        {"-2^2", "(31 -2 2)"},
        {"0-2^2", "(4 0 (31 2 2))"},
        {"2^(x)", "(31 2 x)"},
        {"1+2*3", "(3 1 (5 2 3))"},
        {"1+2=3", "(3 1 (220 2 3))"},
        {"a=1 or b=2", "(220 (211 (220 a 1) b) 2)"},
        {"sin(x)", "(12 sin( x)"},
        {"SIN(x)", "(12 SIN( x)"},
        {"maxval(a,b,c)", "(65 maxval( (250 (250 a b) c))"},
        {"-+x", "(10 x)"},
        {"(1+2 lf", "(3 1 2)"},
        {"1+2 # note", "(3 1 2)"},
        {"5 prefix(3)", "(226 5 3)"},
        {"a:=1+2; a", "(251 @@a a)"},
        {"\"a\" | x in [1,2]", "(203 (202 a x) [1,2])"},
    };
    for (const auto& [text, shape] : cases) {
        const Parsed p = Parse(text);
        EXPECT_EQ(p.result, 1) << text << ": " << p.error;
        EXPECT_EQ(p.shape, shape) << text;
    }
}

TEST(Parser, Errors) {
    // Unbalanced brackets fail without a text, and a lone "{" gives 0 instead of -1.
    const std::vector<std::tuple<const char*, int, const char*>> cases = {
        {"1+", -1, "? operand "},
        {"", -1, "? operand "},
        {"{", 0, "? operand "},
        {"2*-3", -1, "? operand "},
        {"a*-b", -1, "? operand "},
        {"1+*2", -1, "? operand "},
        {"(2)(3)", -1, "Invalid expression"},
        {"1 2", -1, "Invalid expression"},
        {"2 x 3", -1, "Invalid expression"},
        {"2 \"x\" 3", -1, "Invalid expression"},
        {"2^sin(1)", -1, "Invalid values"},
        {"2^(1+1)", -1, "invalid formule"},
        {"^2", -1, "invalid formule"},
        {"(1+2", -1, ""},
        {"1+2)", -1, ""},
        {"1 lf", -1, ""},
    };
    for (const auto& [text, result, error] : cases) {
        const Parsed p = Parse(text);
        EXPECT_EQ(p.result, result) << text;
        EXPECT_EQ(p.error, error) << text;
        if (result == -1) {
            EXPECT_EQ(p.shape, "nil") << text;
        }
    }
}

// The limit counts the text between the quotes: of 300 letters 255 stay.
TEST(Parser, LongTokenTextsAreCut) {
    TCalcul c;
    ASSERT_EQ(c.Test("\"" + std::string(300, 'a') + "\""), 1);
    EXPECT_EQ(c.ParseTree()->Con, std::string(255, 'a'));
}

// Calc has to run first: the root of "1" gets type 2 from the quoted formula set before, not from
// the text being parsed.
TEST(Parser, RootTypeComesFromTheQuoteTest) {
    TCalcul c;
    c.SetFormula("\"a\"");
    c.Calc(0);
    ASSERT_EQ(c.Test("1"), 1);
    EXPECT_EQ(c.ParseTree()->Typ, 2);
}

TEST(Parser, BracketDepthIsBoundedAndReported) {
    for (int depth : {1000, 2048}) {
        const auto o =
            calc_test::RunFormula(std::string(static_cast<std::size_t>(depth), '(') + "7" +
                                  std::string(static_cast<std::size_t>(depth), ')'));
        EXPECT_EQ(o.result, "7") << depth;
    }
    // 2049 is the first depth refused, one past the last accepted.
    for (std::size_t depth : {2049u, 200000u}) {
        const auto o =
            calc_test::RunFormula(std::string(depth, '(') + "7" + std::string(depth, ')'));
        EXPECT_EQ(o.error, "Formula nested too deeply") << depth;
    }
    // The depth error wins over the missing closing brackets, which alone would leave the text
    // empty.
    const auto unclosed = calc_test::RunFormula(std::string(100000, '('));
    EXPECT_EQ(unclosed.error, "Formula nested too deeply");
}
