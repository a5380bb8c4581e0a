// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the OK button's work for one formula COUNT times, for counting instructions per
// Calc under callgrind (bench/count-instructions), where timings on a busy machine
// cannot tell a few percent apart.
//
//   calc_instructions FORMULA COUNT
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ucalcul.h"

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

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: calc_instructions FORMULA COUNT\n");
        return 2;
    }
    // Once outside the count: the tables built at first use.
    RunCalcs(argv[1], 1);
    const std::size_t length = RunCalcs(argv[1], std::atoi(argv[2]));
    std::printf("%zu\n", length);
    return 0;
}
