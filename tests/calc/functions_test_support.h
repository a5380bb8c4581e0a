// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs formulas through a calculator as a host does (sample variables, Formula,
// Calc(0)) and checks result text, result type and error text from tables.
// Tables are written in UTF-8 for reading; the engine sees Windows-1252.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "calc/sample_variables.h"
#include "calc/ucalcul.h"
#include "util/codepage.h"

namespace functions_test {

struct FormulaCase {
    const char* formula;
    const char* result;  // expected text when error is empty
    int type;            // expected ResultType when error is empty
    const char* error;   // expected CalcErrorText, or "" for success
};

inline std::ostream& operator<<(std::ostream& os, const FormulaCase& c) {
    return os << "\xC2\xAB" << c.formula << "\xC2\xBB";
}

struct Outcome {
    std::string result;
    int type = 0;
    bool error = false;
    std::string errorText;
};

// The moment the clock of every calculator here reads: 2017/07/15 14:05:09.000.
inline constexpr double kFixedNow = 42931.586909722224;

inline Outcome RunFormula(const std::string& utf8Formula) {
    TCalcul calc;
    calc.SetClock([] { return kFixedNow; });
    calc.SetVariables(SampleVariables);
    calc.SetFormula(vantilo::Utf8ToCp1252(utf8Formula));
    Outcome out;
    out.result = vantilo::Cp1252ToUtf8(calc.Calc(0));
    out.type = calc.ResultType();
    out.error = calc.CalcError();
    out.errorText = calc.CalcErrorText();
    return out;
}

inline void ExpectCase(const FormulaCase& c) {
    const Outcome out = RunFormula(c.formula);
    if (*c.error == '\0') {
        EXPECT_FALSE(out.error) << out.errorText;
        EXPECT_EQ(out.result, c.result);
        EXPECT_EQ(out.type, c.type);
    } else {
        EXPECT_TRUE(out.error);
        EXPECT_EQ(out.errorText, c.error);
        EXPECT_EQ(out.result, "");
    }
}

}  // namespace functions_test
