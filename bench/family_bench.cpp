// SPDX-License-Identifier: GPL-3.0-or-later
// One formula per family of built-in functions, run as the OK button runs it.
#include <benchmark/benchmark.h>

#include <string>

#include "calc/ucalcul.h"

namespace {

// Calculator and variables are set up inside the loop, so construction, loading, parsing,
// evaluation and destruction all count towards the time. The variables are loaded for every
// family, although none of the three formulas uses x, y or s.
void RunFamily(benchmark::State& state, const char* formula) {
    for (auto _ : state) {
        TCalcul calc;
        calc.SetVariables("x=100\r\ny=200\r\ns=\"hello\"\r\n");
        calc.SetFormula(formula);
        benchmark::DoNotOptimize(calc.Calc(0));
        // A formula that ends in an error is reported with its text, so a broken one cannot pass
        // as a fast one.
        if (calc.CalcError()) state.SkipWithError(calc.CalcErrorText().c_str());
    }
}

void BM_FamilyNumeric(benchmark::State& s) {
    RunFamily(s,
              "maxval(sin(1), cos(1), th(0.5), sqrt(2), frac(-2.5), trunc(7.9), "
              "numeric(\"1 234,5\"))");
}
void BM_FamilyDate(benchmark::State& s) {
    RunFamily(s,
              "weekday(\"2017/07/15\") + hour(\"2017/07/15 14:05:09\") + "
              "lastday(strtostamp(\"2016/02/10\"))");
}
void BM_FamilyString(benchmark::State& s) {
    // Each call is the argument of the next one out, so copy runs first and prefix last.
    RunFamily(s,
              "prefix(20, \"*\", replace(upper(copy(\"the quick brown fox\", 5, 11)), "
              "\"O\", \"0\"))");
}

}  // namespace

BENCHMARK(BM_FamilyNumeric);
BENCHMARK(BM_FamilyDate);
BENCHMARK(BM_FamilyString);
