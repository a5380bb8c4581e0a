// SPDX-License-Identifier: GPL-3.0-or-later
// A Calc of the formula run last takes the tree kept from that run instead of parsing again
// (a tree is kept from the second run of a text on): its answers, result types, errors and
// stored variables must be those of a new parse.
#include <gtest/gtest.h>

#include "calc/builtins.h"
#include "calc/operations.h"
#include "calc_test_support.h"

using calc_test::Outcome;
using calc_test::RunFormula;

namespace {

void ExpectSame(const Outcome& kept, const Outcome& parsed, const std::string& shown) {
    EXPECT_EQ(kept.result, parsed.result) << shown;
    EXPECT_EQ(kept.type, parsed.type) << shown;
    EXPECT_EQ(kept.error, parsed.error) << shown;
}

}  // namespace

// The first run keeps its tree with the variables of the first text; the second runs the same
// formula with other variables. The reference parses anew (another formula ran in between).
TEST(KeptParse, SecondRunMatchesANewParse) {
    struct Row {
        const char* first;
        const char* second;
        const char* formula;
    };
    const Row rows[] = {
        {"x=1", "x=\"ab\"", "x"},  // the result type follows the value, not the last run
        {"x=\"ab\"", "x=1", "x"},
        {"x=1", "x=\"ab\"", "x*2+1"},  // an error the first run did not have
        {"x=\"ab\"", "x=4", "x*2+1"},  // and the other way round
        {"x=1", "x=2", "sin(x)*cos(x)+sumval(x,2,3)"},
        {"f=[1+2]", "f=[\"a\"||\"b\"]", "f"},  // a stored formula's type
        {"f=[1+2]", "f=[\"a\"]", "eval(\"f\")"},
        {"x=1", "x=1", "freevar(\"x\")+existvar(\"x\")"},
        {"x=1", "", "iff(existvar(\"x\"), \"a\", 2)"},
        {"", "", "y:=2; y*3"},  // the parse stores y: it runs again
        {"y=5", "", "y:=x+1; y"},
        {"x=1", "x=2", "(x"},  // a failed parse is not kept
        {"x=1", "x=2", "maxval(x,\"[1,2]\",3)"},
        // The store changes during the run: a name read before must be read again.
        {"x=1", "x=2", "1*x+freevar(\"x\")+1*x"},
        {"x=1", "x=2", "1*x+eval(\"x:=5\")+1*x"},
        {"x=1", "x=\"1\"", "1*x"},
        {"x=1", "X=3\r\nx=4", "1*x"},  // the last line of a name wins
        // A name on the left of arithmetic or in a numeric function is read as a number.
        {"x=1.10", "x=2.50", "(x+1)*sin(x)-x/4+(-x)"},
        {"x=1", "x=abc", "x-1"},  // now no number: the reading's error
        {"x=abc", "x=2", "sqrt(x)"},
        {"x=1", "x=\"5\"", "x^2"},  // a quoted number
        {"x=1", "x= 7", "ln(x)*x"},
        {"x=2", "x=1e4000", "x*1"},
        // A numeric function keeps its result for the same argument only.
        {"x=0.5", "x=-0.5", "sin(x)+sqrt(abs(x)*4)+exp(x+1)"},
        {"x=2", "x=0", "ln(x)"},  // the same node, now an error
    };
    for (const Row& r : rows) {
        const std::string shown = std::string(r.formula) + " with " + r.second;
        TCalcul kept;
        kept.SetVariables(r.first);
        RunFormula(kept, r.formula);
        kept.SetVariables(r.first);
        RunFormula(kept, r.formula);
        kept.SetVariables(r.second);
        const Outcome again = RunFormula(kept, r.formula);
        const std::string keptStore = kept.GetVariables();

        TCalcul parsed;
        parsed.SetVariables(r.second);
        RunFormula(parsed, "0");
        const Outcome fresh = RunFormula(parsed, r.formula);
        ExpectSame(again, fresh, shown);
        EXPECT_EQ(keptStore, parsed.GetVariables()) << shown;
        // Nothing of the run stays in the calculator.
        EXPECT_EQ(kept.ParseTree(), nullptr) << shown;
        EXPECT_EQ(kept.CVek(), 0) << shown;
    }
}

// The tree is kept for the thread, so a new calculator with its own settings takes it too.
TEST(KeptParse, SettingsOfTheNextCalculator) {
    const std::string formula = "length('ab')";
    TCalcul single;
    single.SetQuoteChar('\'');
    RunFormula(single, formula);
    const Outcome first = RunFormula(single, formula);
    EXPECT_EQ(first.result, "2");

    TCalcul doubleQuoted;  // the same text lexes otherwise with the other quote
    const Outcome second = RunFormula(doubleQuoted, formula);
    TCalcul reference;
    RunFormula(reference, "0");
    ExpectSame(second, RunFormula(reference, formula), formula);
    EXPECT_EQ(second.error, "? operand ");

    // The formula's text decides the result type before the parse: a changed quote changes it.
    TCalcul a;
    a.SetVariables("v=\"t\"");
    RunFormula(a, "v");
    RunFormula(a, "v");
    TCalcul b;
    b.SetQuoteChar('\'');
    b.SetVariables("v='t'");
    const Outcome kept = RunFormula(b, "v");
    TCalcul c;
    c.SetQuoteChar('\'');
    c.SetVariables("v='t'");
    RunFormula(c, "0");
    ExpectSame(kept, RunFormula(c, "v"), "v");
}

// A host callback that runs other calculators while the kept tree is in use.
TEST(KeptParse, HostCallbackRunsAnotherCalculator) {
    TCalcul c;
    c.SetOnGetVariable(
        [](TCalcul&, const std::string& name, TVariableValue& value, bool& handled, std::int32_t) {
            if (name != "z") return;
            TCalcul inner;
            EXPECT_EQ(RunFormula(inner, "z+1").error, "Unknown variable:z");  // the outer formula
            value = std::int64_t{std::stoll(RunFormula(inner, "2*3").result)};
            handled = true;
        });
    for (int i = 0; i < 3; ++i) {
        const Outcome o = RunFormula(c, "z+1");
        EXPECT_EQ(o.result, "7") << i;
        EXPECT_EQ(o.error, "") << i;
    }

    // A callback that changes the store between two reads of the same name.
    TCalcul d;
    d.SetVariables("x=1");
    d.SetOnGetVariable([](TCalcul& sender, const std::string& name, TVariableValue& value,
                          bool& handled, std::int32_t) {
        if (name != "z") return;
        sender.VarObj().SetValue("x", "10");
        value = std::int64_t{0};
        handled = true;
    });
    EXPECT_EQ(RunFormula(d, "1*x+z+1*x").result, "11");
    EXPECT_EQ(RunFormula(d, "1*x+z+1*x").result, "20");  // x is 10 from the start now
    EXPECT_EQ(RunFormula(d, "1*x+z+1*x").result, "20");
}

// A copy of a store, and a store made where another was, never share a stamp.
TEST(KeptParse, StoreStampsAreNeverShared) {
    TText a;
    a.AddLineText("x=1");
    const auto before = a.Stamp();
    TText b = a;
    EXPECT_NE(b.Stamp(), a.Stamp());
    a.SetValue("x", "2");
    EXPECT_NE(a.Stamp(), before);
    b = a;
    EXPECT_NE(b.Stamp(), a.Stamp());
    // Each change of a calculator's store is seen by the next run of the same formula.
    TCalcul c;
    c.SetVariables("x=1");
    EXPECT_EQ(RunFormula(c, "1*x").result, "1");
    EXPECT_EQ(RunFormula(c, "1*x").result, "1");
    c.VarObj().SetValue("x", "5");
    EXPECT_EQ(RunFormula(c, "1*x").result, "5");
    c.VarObj().SetValue("x", "6");  // the lines are stored now: a change of a stored value
    EXPECT_EQ(RunFormula(c, "1*x").result, "6");
    c.VarObj().Delete("x");
    EXPECT_EQ(RunFormula(c, "1*x").error, "Unknown variable:x");
    c.VarObj().AddLineText("x=7");
    EXPECT_EQ(RunFormula(c, "1*x").result, "7");
    c.VarObj().Clear();
    EXPECT_EQ(RunFormula(c, "1*x").error, "Unknown variable:x");
    for (int i = 0; i < 3; ++i) {
        TCalcul fresh;  // each new calculator, likely at the same address, reads its own x
        fresh.SetVariables("x=" + std::to_string(i));
        EXPECT_EQ(RunFormula(fresh, "1*x").result, std::to_string(i));
    }
}

// The result of a function of a literal is kept with the tree for the engine's own functions;
// a calculator with functions of its own computes them.
TEST(KeptParse, FunctionResultsOnlyFromTheEngineFunctions) {
    const std::int32_t sin = vantilo::Code(vantilo::Op::Sin);
    vantilo::BuiltinTable doubled = vantilo::Builtins();
    doubled.AddNumericFunction(sin, vantilo::Builtins().FindArgFunction(sin),
                               [](long double x) { return 2 * x; });
    const std::string formula = "sin(0.5)+1";
    for (int run = 0; run < 3; ++run) {
        TCalcul c;
        EXPECT_EQ(RunFormula(c, formula).result, "1.479425538604") << run;
    }
    TCalcul own;
    own.SetBuiltins(doubled);
    EXPECT_EQ(RunFormula(own, formula).result, "2");
    EXPECT_EQ(RunFormula(own, formula).result, "2");
    TCalcul c;
    EXPECT_EQ(RunFormula(c, formula).result, "1.479425538604");
}
