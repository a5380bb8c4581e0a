// SPDX-License-Identifier: GPL-3.0-or-later
// Calc as the OK button runs it: a fresh calculator with the sample variables, the
// formula parsed and evaluated afresh each time.
#include <benchmark/benchmark.h>

#include <string>

#include "calc/ucalcul.h"

namespace {

// The formulas below read x, y and s from here, so renaming one breaks them.
constexpr const char* kSamples = "x=100\r\ny=200\r\ns=\"hello\"\r\n";

// Zero or a negative n gives an empty string.
std::string Repeat(const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

// Callers build the formula before the timed loop, so the cost of Repeat stays out of the result.
void RunCalc(benchmark::State& state, const std::string& formula) {
    for (auto _ : state) {
        // Constructed inside the loop, so its setup is timed too.
        TCalcul c;
        c.SetVariables(kSamples);
        c.SetFormula(formula);
        benchmark::DoNotOptimize(c.Calc(0));
        if (c.CalcError()) state.SkipWithError(c.CalcErrorText().c_str());
    }
}

void BM_Arithmetic(benchmark::State& s) {
    RunCalc(s, "x*2+sin(3)/(y-1)^2");
}
void BM_Strings(benchmark::State& s) {
    RunCalc(s, "upper(copy(s, 2, 3)) | replace(\"a-b-c\", \"-\", \"+\")");
}
void BM_Dates(benchmark::State& s) {
    RunCalc(s, "stamptostr(strtostamp(\"2017/07/15 14:05:09\") + 1/24)");
}
void BM_Assignment(benchmark::State& s) {
    // With x=100, a is 10 and b is 110, so the condition b > 100 holds.
    RunCalc(s, "a:=5*2; b:=a+x; iff(b > 100, \"big\", \"small\")");
}
void BM_Eval(benchmark::State& s) {
    RunCalc(s, "eval(\"1+2*3\") + length(s)");
}
void BM_Aggregate100(benchmark::State& s) {
    // One leading 1 plus 99 repeats gives 100 arguments.
    RunCalc(s, "sumval(1" + Repeat(",1", 99) + ")");
}
void BM_FlatChain200000(benchmark::State& s) {
    RunCalc(s, "1" + Repeat("+1", 199999));
}
void BM_Nested1000(benchmark::State& s) {
    // Both counts must match to keep the parentheses balanced.
    RunCalc(s, Repeat("abs(", 1000) + "-1" + Repeat(")", 1000));
}

}  // namespace

BENCHMARK(BM_Arithmetic);
BENCHMARK(BM_Strings);
BENCHMARK(BM_Dates);
BENCHMARK(BM_Assignment);
BENCHMARK(BM_Eval);
BENCHMARK(BM_Aggregate100);
// Reported in milliseconds instead of the default nanoseconds.
BENCHMARK(BM_FlatChain200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Nested1000)->Unit(benchmark::kMicrosecond);
