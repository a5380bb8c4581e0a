// SPDX-License-Identifier: GPL-3.0-or-later
// Calc beside two expression parsers a user might pick instead: muparser and FParser.
//
// Each formula is timed four ways in one run: Vantilo fresh, as the OK button runs it (a new
// calculator, its variables loaded, the formula set, Calc(0)), Vantilo reused (one calculator
// with its variables loaded once, the formula set anew and Calc(0) each time, as the peers
// reuse their parser objects), muparser (SetExpr and Eval on one parser reused from iteration
// to iteration) and FParser (Parse and Eval on one object). Before any timing, every result is
// checked against both peers; a mismatch fails the run.
#include <benchmark/benchmark.h>
#include <muParser.h>
#include <fparser.hh>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "calc/ucalcul.h"

namespace {

constexpr double kA = 1.1;
constexpr double kB = 2.2;
constexpr double kC = 3.3;
constexpr const char* kVariables = "a=1.1\r\nb=2.2\r\nc=3.3\r\n";
constexpr const char* kFParserVariables = "a,b,c";
constexpr double kTolerance = 1e-9;

// One formula as each of the three spells it.
struct Formula {
    const char* name;
    const char* vantilo;
    const char* muparser;
    const char* fparser;
};

const std::vector<Formula>& Formulas() {
    static const std::vector<Formula> formulas = {
        {"01_arith", "1+2*3-4/5", "1+2*3-4/5", "1+2*3-4/5"},
        {"02_decimals", "(1.5+2.25)*(3.75-0.5)/2", "(1.5+2.25)*(3.75-0.5)/2",
         "(1.5+2.25)*(3.75-0.5)/2"},
        {"03_nested", "2*(3+(4*(5+(6*(7+8)))))", "2*(3+(4*(5+(6*(7+8)))))",
         "2*(3+(4*(5+(6*(7+8)))))"},
        {"04_brackets", "((((((((((1+2))))))))))*3", "((((((((((1+2))))))))))*3",
         "((((((((((1+2))))))))))*3"},
        {"05_trig", "sin(0.5)+cos(0.25)*tg(0.1)", "sin(0.5)+cos(0.25)*tan(0.1)",
         "sin(0.5)+cos(0.25)*tan(0.1)"},
        {"06_sqrt_pow", "sqrt(3^2+4^2)", "sqrt(3^2+4^2)", "sqrt(3^2+4^2)"},
        {"07_maxval", "maxval(1,5,3,9,2)", "max(1,5,3,9,2)", "max(max(max(max(1,5),3),9),2)"},
        {"08_sumval", "sumval(1.1,2.2,3.3,4.4,5.5)", "sum(1.1,2.2,3.3,4.4,5.5)",
         "1.1+2.2+3.3+4.4+5.5"},
        {"09_vars", "a*b+c", "a*b+c", "a*b+c"},
        {"10_vars_trig", "(a+b)*(a-b)/c+sin(a)*cos(b)", "(a+b)*(a-b)/c+sin(a)*cos(b)",
         "(a+b)*(a-b)/c+sin(a)*cos(b)"},
    };
    return formulas;
}

std::string VantiloCalc(const std::string& formula, bool& failed, std::string& error) {
    TCalcul calc;
    calc.SetVariables(kVariables);
    calc.SetFormula(formula);
    std::string result = calc.Calc(0);
    failed = calc.CalcError();
    if (failed) error = calc.CalcErrorText();
    return result;
}

// A muparser with the three variables defined; the variables must outlive it.
struct MuParser {
    double a = kA;
    double b = kB;
    double c = kC;
    mu::Parser parser;
    MuParser() {
        parser.DefineVar("a", &a);
        parser.DefineVar("b", &b);
        parser.DefineVar("c", &c);
    }
};

double MuParserValue(const std::string& formula) {
    MuParser mp;
    mp.parser.SetExpr(formula);
    return mp.parser.Eval();
}

double FParserValue(const std::string& formula, bool& failed) {
    FunctionParser fp;
    const double vars[] = {kA, kB, kC};
    failed = fp.Parse(formula, kFParserVariables) >= 0;
    const double value = fp.Eval(vars);
    failed = failed || fp.EvalError() != 0;
    return value;
}

bool Agrees(double a, double b) {
    const double scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) <= kTolerance * (scale > 0 ? scale : 1);
}

// Every formula gives the same number in all three, or the run fails.
bool CheckResults() {
    bool ok = true;
    for (const Formula& f : Formulas()) {
        bool failed = false;
        std::string error;
        const std::string text = VantiloCalc(f.vantilo, failed, error);
        if (failed) {
            std::fprintf(stderr, "%s: Vantilo failed: %s\n", f.name, error.c_str());
            ok = false;
            continue;
        }
        char* end = nullptr;
        const double v = std::strtod(text.c_str(), &end);
        double mu = 0;
        try {
            mu = MuParserValue(f.muparser);
        } catch (const mu::Parser::exception_type& e) {
            std::fprintf(stderr, "%s: muparser failed: %s\n", f.name, e.GetMsg().c_str());
            ok = false;
            continue;
        }
        bool fpFailed = false;
        const double fp = FParserValue(f.fparser, fpFailed);
        const bool agree = end && *end == '\0' && !fpFailed && Agrees(v, mu) && Agrees(v, fp);
        std::fprintf(stderr, "%-13s Vantilo %-18s muparser %-.15g  FParser %-.15g  %s\n", f.name,
                     text.c_str(), mu, fp, agree ? "ok" : "MISMATCH");
        ok = ok && agree;
    }
    return ok;
}

void BM_VantiloFresh(benchmark::State& state, const std::string& formula) {
    for (auto _ : state) {
        TCalcul calc;
        calc.SetVariables(kVariables);
        calc.SetFormula(formula);
        benchmark::DoNotOptimize(calc.Calc(0));
        if (calc.CalcError()) state.SkipWithError(calc.CalcErrorText().c_str());
    }
}

void BM_VantiloReused(benchmark::State& state, const std::string& formula) {
    TCalcul calc;
    calc.SetVariables(kVariables);
    for (auto _ : state) {
        calc.SetFormula(formula);
        benchmark::DoNotOptimize(calc.Calc(0));
        if (calc.CalcError()) state.SkipWithError(calc.CalcErrorText().c_str());
    }
}

void BM_MuParser(benchmark::State& state, const std::string& formula) {
    MuParser mp;
    for (auto _ : state) {
        mp.parser.SetExpr(formula);
        benchmark::DoNotOptimize(mp.parser.Eval());
    }
}

void BM_FParser(benchmark::State& state, const std::string& formula) {
    FunctionParser fp;
    const double vars[] = {kA, kB, kC};
    for (auto _ : state) {
        if (fp.Parse(formula, kFParserVariables) >= 0) state.SkipWithError("FParser parse error");
        benchmark::DoNotOptimize(fp.Eval(vars));
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    if (!CheckResults()) {
        std::fprintf(stderr, "results differ between Vantilo and its peers: no timing\n");
        return 1;
    }
    for (const Formula& f : Formulas()) {
        const std::string name = f.name;
        benchmark::RegisterBenchmark((name + "/VantiloFresh").c_str(), BM_VantiloFresh,
                                     std::string(f.vantilo));
        benchmark::RegisterBenchmark((name + "/VantiloReused").c_str(), BM_VantiloReused,
                                     std::string(f.vantilo));
        benchmark::RegisterBenchmark((name + "/muparser").c_str(), BM_MuParser,
                                     std::string(f.muparser));
        benchmark::RegisterBenchmark((name + "/FParser").c_str(), BM_FParser,
                                     std::string(f.fparser));
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
