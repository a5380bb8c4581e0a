// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator object: defaults, variables text, error recording, serial numbers.
#include <gtest/gtest.h>

#include "calc_test_support.h"

using calc_test::RunFormula;

// ResultType stays 0 until Calc has run; evaluating the default formula "0" turns it into 1, the
// type that numeric results carry.
TEST(CalcObject, NewCalculatorEvaluatesZero) {
    TCalcul c;
    EXPECT_EQ(c.Formula(), "0");
    EXPECT_EQ(c.QuoteChar(), '"');
    EXPECT_FALSE(c.CalcError());
    EXPECT_EQ(c.ResultType(), 0);
    EXPECT_EQ(c.Calc(0), "0");
    EXPECT_EQ(c.ResultType(), 1);
}

// An empty message is stored as "invalid formule", so an error is never recorded without a text.
// The second half needs a calculator of its own, because c already holds an error and would ignore
// both texts.
TEST(CalcObject, FirstErrorWinsAndEmptyBecomesDefault) {
    TCalcul c;
    c.Error("");
    EXPECT_TRUE(c.CalcError());
    EXPECT_EQ(c.CalcErrorText(), "invalid formule");
    TCalcul d;
    d.Error("first");
    d.Error("second");
    EXPECT_EQ(d.CalcErrorText(), "first");
}

TEST(CalcObject, SetVariablesReplacesTheStore) {
    TCalcul c;
    c.SetVariables("old=1\r\n");
    // A line without "=" is dropped, and a line is split at its first "=" only, so "y=a=b" stores
    // the value "a=b" under Y. Names come back in upper case, while lookups accept either case.
    c.SetVariables("x=1\r\nnoequals\r\ny=a=b\r\n");
    EXPECT_EQ(c.GetVariables(), "X=1\r\nY=a=b\r\n");
    EXPECT_EQ(c.Variables(), c.GetVariables());
    EXPECT_FALSE(c.VarObj().Exists("old"));
    // A name that is not in the store reads as empty text and raises no error.
    EXPECT_EQ(c.VarObj().GetValue("s"), "");
    c.SetVariables(calc_test::kSamples);
    EXPECT_EQ(c.VarObj().GetValue("s"), "\"hello\"");
}

// Sub makes the second calculator work on the parent's own store, not on a copy: y:=x*2 with x=5
// writes 10 where the parent sees it. The inner block destroys sub before the parent reads y, so
// the store must outlive the sub-calculator, and x+y then gives 15.
TEST(CalcObject, SubCalculatorSharesTheStore) {
    TCalcul parent;
    parent.SetVariables("x=5\r\n");
    {
        TCalcul sub;
        sub.Sub(parent);
        sub.SetFormula("y:=x*2");
        EXPECT_EQ(sub.Calc(0), "10");
        EXPECT_EQ(&sub.VarObj(), &parent.VarObj());
    }
    EXPECT_EQ(parent.VarObj().GetValue("y"), "10");
    EXPECT_EQ(calc_test::RunFormula(parent, "x+y").result, "15");
}

// Serial numbers start at 1 and index FVek directly. That is why MaxVek moves from 64 to 128 with
// the 64th node, not the 65th: slot 64 must already exist.
TEST(CalcObject, SerialNumbersGrowInStepsOf64) {
    TCalcul c;
    TCalc_Tree a;
    c.AddVek(a);
    EXPECT_EQ(a.ID, 1);
    EXPECT_EQ(c.CVek(), 1);
    EXPECT_EQ(c.MaxVek(), 64);
    std::vector<TCalc_Tree> more(63);
    for (auto& n : more) c.AddVek(n);
    EXPECT_EQ(more.back().ID, 64);
    EXPECT_EQ(c.MaxVek(), 128);
    EXPECT_EQ(c.FVek()[64], 1);

    // Out-of-range serial numbers change nothing.
    for (int id : {0, -3, 65}) {
        // 65 is the subtle one: it lies below MaxVek (128) but above the last number handed out.
        TCalc_Tree stray;
        stray.ID = id;
        c.DelVek(stray);
    }
    for (int i = 1; i <= 64; ++i) EXPECT_EQ(c.FVek()[static_cast<std::size_t>(i)], 1);
    c.DelVek(a);
    EXPECT_EQ(c.FVek()[1], 0);
}

// x*2+sin(3) makes six nodes: x, 2, the product, 3, sin and the sum. The next parse starts again
// at 1 instead of going on at 7.
TEST(CalcObject, GenerationRestartsAtEachParseAndEndsAfterCalc) {
    TCalcul c;
    ASSERT_EQ(c.Test("x*2+sin(3)"), 1);
    EXPECT_EQ(c.CVek(), 6);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(c.FVek()[static_cast<std::size_t>(i)], 1);
    ASSERT_EQ(c.Test("1+2"), 1);
    EXPECT_EQ(c.CVek(), 3);
    // Operands are numbered before the operator that joins them, so the root has the highest
    // number.
    EXPECT_EQ(c.ParseTree()->ID, 3);
    c.SetFormula("1+2");
    c.Calc(0);
    // Calc releases the tree and resets both counters, so ParseTree can be inspected after Test
    // but not after Calc.
    EXPECT_EQ(c.CVek(), 0);
    EXPECT_EQ(c.MaxVek(), 0);
    EXPECT_EQ(c.ParseTree(), nullptr);
}

// (1+2)*3 has five nodes, as parentheses add none. DelTree clears the caller's pointer, which
// makes a second call harmless, and sets each node's mark to 0. CVek stays at 5, because released
// numbers are not handed back.
TEST(CalcObject, DelTreeMarksEveryNodeReleasedAndIsSafeTwice) {
    TCalcul c;
    std::unique_ptr<TCalc_Tree> tree = c.GetTree("(1+2)*3");
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(c.CVek(), 5);
    c.DelTree(tree);
    EXPECT_EQ(tree, nullptr);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(c.FVek()[static_cast<std::size_t>(i)], 0);
    c.DelTree(tree);  // already released: nothing happens
    EXPECT_EQ(c.CVek(), 5);
}

// A failed formula still has a type although its result is empty. This one, with a quoted text in
// it, reports 2; iff(1, 2), which fails with the same message but has no quotes, reports 1.
TEST(CalcObject, ResultTypeAfterErrorFollowsTheQuoteTest) {
    auto o = RunFormula("copy(\"abc\")");
    EXPECT_EQ(o.error, "Not enough params");
    EXPECT_EQ(o.type, 2);
    EXPECT_EQ(o.result, "");
}

TEST(CalcObject, CalculatorIsReusable) {
    TCalcul c;
    c.SetVariables(calc_test::kSamples);
    // The blank at the end belongs to the message.
    EXPECT_EQ(RunFormula(c, "1+").error, "? operand ");
    auto o = RunFormula(c, "x+1");
    EXPECT_EQ(o.result, "101");
    EXPECT_EQ(o.error, "");
}

// Text comes out bare here, whereas Calc puts quotes around a text result.
TEST(CalcObject, VariantTextIsTheUsualOne) {
    EXPECT_EQ(VariantToText(TVariableValue{std::int64_t{7}}), "7");
    EXPECT_EQ(VariantToText(TVariableValue{2.5}), "2.5");
    EXPECT_EQ(VariantToText(TVariableValue{std::string("abc")}), "abc");
    EXPECT_EQ(VariantToText(TVariableValue{}), "");
}

TEST(CalcObject, ErrorsReportTheirIdAndTheDetailTheirTextIsBuiltFrom) {
    using enum vantilo::CalcErrorId;
    struct Row {
        std::string formula;
        vantilo::CalcErrorId id;
        std::string detail;
    };
    const std::string quotedName = "\xff$x\xff";  // a name that cannot start so
    // InvalidFormule and InvalidFormula are two different ids, one letter apart: the first reports
    // faults such as 1 mod 0, the second a broken structure such as an unclosed parenthesis.
    const std::vector<Row> rows = {
        {"1 mod 0", InvalidFormule, ""},  // a fault inside the evaluation
        {"(1+2", InvalidFormula, ""},
        {"1+", MissingOperand, ""},
        {"2 x 3", InvalidExpression, ""},
        {"1.", WrongNumber, "1."},  // the whole formula
        {"foo(1)", InvalidFunction, "foo("},
        {"zz+1", UnknownVariable, "zz"},
        {quotedName, InvalidNameCharacter, "$x"},
        {"\xff"
         "abc",
         InvalidVariableName,
         "\xff"
         "abc"},
        {"\"a\"+1", NotANumber, "a"},
        {"copy(\"abcdef\",1,2,3,4,5,6)", TooManyParams, ""},
        // A limit reached inside eval ends the outer run with the same id.
        {"eval(s)", NestedTooDeeply, ""},
    };
    for (const Row& row : rows) {
        TCalcul c;
        // Only the last row uses s, which evaluates itself until the nesting limit stops it.
        c.SetVariables("s=\"eval(s)\"\r\n");
        const auto o = RunFormula(c, row.formula);
        ASSERT_TRUE(c.CalcError()) << row.formula;
        EXPECT_EQ(c.CalcErrorId(), row.id) << row.formula << ": " << o.error;
        EXPECT_EQ(c.CalcErrorDetail(), row.detail) << row.formula;
        // Id and detail must be enough to rebuild the reported text exactly.
        EXPECT_EQ(o.error, vantilo::ErrorMessage(row.id, row.detail)) << row.formula;
    }
}

TEST(CalcObject, HostTextsKeepTheirWordingAndTheNextParseClearsTheId) {
    TCalcul c;
    c.Error("Invalid function own message...)");  // looks like an engine text, is the host's
    EXPECT_EQ(c.CalcErrorId(), vantilo::CalcErrorId::HostMessage);
    EXPECT_EQ(c.CalcErrorDetail(), "Invalid function own message...)");
    c.Error(vantilo::CalcErrorId::TextTooLong);  // the first error stays, id and all
    EXPECT_EQ(c.CalcErrorId(), vantilo::CalcErrorId::HostMessage);

    EXPECT_EQ(RunFormula(c, "1+1").result, "2");
    EXPECT_FALSE(c.CalcError());
    EXPECT_EQ(c.CalcErrorDetail(), "");
    // This is recorded only because the run of 1+1 cleared the host's error; otherwise the earlier
    // one would have stayed.
    c.Error("");
    EXPECT_EQ(c.CalcErrorId(), vantilo::CalcErrorId::InvalidFormule);
    EXPECT_EQ(c.CalcErrorDetail(), "");
}
