// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the OK button's work for one formula COUNT times, for counting instructions per
// Calc under callgrind (bench/count-instructions), where timings on a busy machine
// cannot tell a few percent apart.
//
//   calc_instructions FORMULA COUNT [reused]
//
// With "reused", one calculator with its variables loaded once runs the formula COUNT times
// (the formula set anew each time) instead of a new calculator per run.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calc/ucalcul.h"

// Only this function is counted (callgrind --toggle-collect=RunCalcs).
[[gnu::noinline]] std::size_t RunCalcs(const std::string& formula, int count) {
    std::size_t length = 0;
    for (int i = 0; i < count; ++i) {
        TCalcul calc;
        calc.SetVariables("a=1.1\r\nb=2.2\r\nc=3.3");
        calc.SetFormula(formula);
        length += calc.Calc(0).size();
    }
    return length;
}

[[gnu::noinline]] std::size_t RunReusedCalcs(TCalcul& calc, const std::string& formula, int count) {
    std::size_t length = 0;
    for (int i = 0; i < count; ++i) {
        calc.SetFormula(formula);
        length += calc.Calc(0).size();
    }
    return length;
}

int main(int argc, char** argv) {
    const bool reused = argc == 4 && std::string(argv[3]) == "reused";
    if (argc != 3 && !reused) {
        std::fprintf(stderr, "usage: calc_instructions FORMULA COUNT [reused]\n");
        return 2;
    }
    // Once outside the count: the tables built at first use.
    RunCalcs(argv[1], 1);
    std::size_t length = 0;
    if (reused) {
        TCalcul calc;
        calc.SetVariables("a=1.1\r\nb=2.2\r\nc=3.3");
        RunReusedCalcs(calc, argv[1], 1);
        length = RunReusedCalcs(calc, argv[1], std::atoi(argv[2]));
    } else {
        length = RunCalcs(argv[1], std::atoi(argv[2]));
    }
    std::printf("%zu\n", length);
    return 0;
}
