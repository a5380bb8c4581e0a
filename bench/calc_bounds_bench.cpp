// SPDX-License-Identifier: GPL-3.0-or-later
// Calc on long formulas of one shape, from 64 KiB to 1 MiB: the time per character
// stays flat (Google Benchmark fits the complexity, expected O(N)). The shapes are
// the ones that once grew with the square of the length: many malformed numbers,
// many distinct assignments; beside them long operator chains, argument lists and
// concatenations. The last two show that fan-out through eval ends on the budget.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "calc/ucalcul.h"

namespace {

// A formula of about `size` characters made of `piece(i)` repeated, then `tail`.
std::string Build(std::size_t size, const std::function<std::string(int)>& piece,
                  const std::string& head = "", const std::string& tail = "1") {
    std::string f = head;
    for (int i = 0; f.size() < size; ++i) f += piece(i);
    return f + tail;
}

void RunLong(benchmark::State& state, const std::string& formula, bool expectError = false) {
    for (auto _ : state) {
        TCalcul calc;
        calc.SetVariables("x=100\r\ny=200\r\ns=\"hello\"\r\n");
        calc.SetFormula(formula);
        benchmark::DoNotOptimize(calc.Calc(0));
        if (calc.CalcError() != expectError) {
            state.SkipWithError(expectError ? "no error" : calc.CalcErrorText().c_str());
            break;
        }
    }
    state.SetComplexityN(static_cast<std::int64_t>(formula.size()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * formula.size()));
}

void BM_LongSum(benchmark::State& s) {
    RunLong(s, Build(static_cast<std::size_t>(s.range(0)), [](int) { return "1+"; }));
}
void BM_LongProducts(benchmark::State& s) {
    RunLong(s, Build(static_cast<std::size_t>(s.range(0)), [](int) { return "x*2-y/4+"; }));
}
void BM_LongArgumentList(benchmark::State& s) {
    RunLong(s,
            Build(
                static_cast<std::size_t>(s.range(0)), [](int) { return "1.5,"; }, "sumval(", "1)"));
}
void BM_LongConcatenation(benchmark::State& s) {
    RunLong(s, Build(static_cast<std::size_t>(s.range(0)), [](int) { return "s|\"ab\"|"; }));
}
void BM_ManyAssignments(benchmark::State& s) {
    RunLong(s, Build(static_cast<std::size_t>(s.range(0)), [](int i) {
                return "v" + std::to_string(i) + ":=" + std::to_string(i) + ";";
            }));
}
void BM_ManyMalformedNumbers(benchmark::State& s) {
    RunLong(s, Build(static_cast<std::size_t>(s.range(0)), [](int) { return "1.+"; }), true);
}

BENCHMARK(BM_LongSum)
    ->RangeMultiplier(2)
    ->Range(64 << 10, 1 << 20)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongProducts)
    ->RangeMultiplier(2)
    ->Range(64 << 10, 1 << 20)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongArgumentList)
    ->RangeMultiplier(2)
    ->Range(64 << 10, 1 << 20)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongConcatenation)
    ->RangeMultiplier(2)
    ->Range(64 << 10, 1 << 20)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManyAssignments)
    ->RangeMultiplier(2)
    ->Range(64 << 10, 1 << 20)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManyMalformedNumbers)
    ->RangeMultiplier(2)
    ->Range(64 << 10, 1 << 20)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

// t+t+...+t with n terms.
std::string Sum(const std::string& t, int n) {
    std::string r = t;
    for (int i = 1; i < n; ++i) r += "+" + t;
    return r;
}

// Small inputs that multiply through eval: each ends with "Formula too complex".
void BM_FanOutThroughEval(benchmark::State& s) {
    TCalcul calc;
    const std::string vars = "e=\"" + Sum("1", 3000) + "\"\r\nd=\"" + Sum("eval(e)", 20) +
                             "\"\r\nc=\"" + Sum("eval(d)", 20) + "\"\r\nb=\"" + Sum("eval(c)", 20) +
                             "\"\r\n";
    for (auto _ : s) {
        calc.SetVariables(vars);
        calc.SetFormula("eval(b)");
        benchmark::DoNotOptimize(calc.Calc(0));
    }
}
void BM_FanOutCopyingLongTexts(benchmark::State& s) {
    std::string f = "a0:=\"" + std::string(64, 'x') + "\"";
    for (int i = 1; i <= 10; ++i) {
        const std::string prev = "a" + std::to_string(i - 1);
        f += "; a" + std::to_string(i) + ":=" + prev + "|" + prev;
    }
    f += "; e:=\"length(a10";
    for (int i = 0; i < 15; ++i) f += "|a10";
    f += ")\"; d:=\"" + Sum("eval(e)", 20) + "\"; c:=\"" + Sum("eval(d)", 20) + "\"; eval(c)";
    RunLong(s, f, true);
}
BENCHMARK(BM_FanOutThroughEval)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FanOutCopyingLongTexts)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
