// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs formulas the way a host does: a fresh calculator with the sample variables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/sample_variables.h"
#include "calc/ucalcul.h"

namespace calc_test {

inline constexpr const char* kSamples = SampleVariables;

struct Outcome {
    std::string result;
    int type = 0;
    std::string error;  // empty when the formula succeeded
};

inline Outcome RunFormula(TCalcul& c, const std::string& formula) {
    c.SetFormula(formula);
    Outcome o;
    o.result = c.Calc(0);
    o.type = c.ResultType();
    if (c.CalcError()) o.error = c.CalcErrorText();
    return o;
}

inline Outcome RunFormula(const std::string& formula, const char* vars = kSamples) {
    TCalcul c;
    c.SetVariables(vars);
    return RunFormula(c, formula);
}

// s written n times in a row.
inline std::string Repeat(const std::string& s, int n) {
    std::string r;
    r.reserve(s.size() * static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

// One row of a formula table.
struct Case {
    const char* formula;
    const char* result;
    int type;
    const char* error;
};

// Runs every row and reports each mismatch with its formula.
inline void Check(const std::vector<Case>& cases) {
    for (const Case& k : cases) {
        const auto o = RunFormula(k.formula);
        EXPECT_EQ(o.result, k.result) << k.formula;
        EXPECT_EQ(o.type, k.type) << k.formula;
        EXPECT_EQ(o.error, k.error) << k.formula;
    }
}

}  // namespace calc_test
