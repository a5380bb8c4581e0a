// SPDX-License-Identifier: GPL-3.0-or-later
// The operation table against the stages that read it: every spelling lexes to its
// code, every function reaches a handler, and a call of each function with too few
// arguments is reported as the table's minimum says.
#include <gtest/gtest.h>

#include <string>

#include "calc/operations.h"
#include "calc/ucalcul.h"

namespace {

using vantilo::Form;
using vantilo::kOperations;

std::int32_t LexOne(const std::string& text) {
    TCalcul c;
    c.FPos = 1;
    std::int32_t code = -1;
    std::string con;
    c.GetLex(text, code, con);
    return code;
}

TEST(Operations, EverySpellingLexesToItsCode) {
    for (const auto& op : kOperations) {
        for (const std::string_view name : {op.name, op.alias}) {
            if (name.empty() || name.front() == '<' || op.code == vantilo::Op::Negate) continue;
            const std::string text(name);
            EXPECT_EQ(LexOne(text + " 1"), vantilo::Code(op.code)) << text;
            // Names are read in any case.
            std::string upper = text;
            for (char& ch : upper)
                ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            EXPECT_EQ(LexOne(upper + " 1"), vantilo::Code(op.code)) << upper;
        }
    }
}

TEST(Operations, EveryFunctionReachesItsHandler) {
    const vantilo::BuiltinTable& table = vantilo::Builtins();
    for (const auto& op : kOperations) {
        const std::int32_t code = vantilo::Code(op.code);
        if (op.form == Form::Single) {
            EXPECT_NE(table.FindArgFunction(code), nullptr) << op.name;
        }
        if (op.form == Form::List && op.code != vantilo::Op::Iff) {
            EXPECT_NE(table.FindListFunction(code), nullptr) << op.name;
        }
        if (op.form != Form::List) continue;
        // One argument fewer than the minimum is reported, the minimum is not.
        std::string args;
        for (int i = 1; i < op.minArgs; ++i) args += (i > 1 ? ",1" : "1");
        TCalcul c;
        c.SetFormula(std::string(op.name) + args + ")");
        c.Calc(0);
        EXPECT_TRUE(c.CalcError()) << op.name << args;
        c.SetFormula(std::string(op.name) + args + (args.empty() ? "1" : ",1") + ")");
        c.Calc(0);
        EXPECT_NE(c.CalcErrorText(), "Not enough params") << op.name << args;
    }
}

}  // namespace
