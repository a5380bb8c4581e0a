// SPDX-License-Identifier: GPL-3.0-or-later
// vantilo-calc: the expression engine on the command line.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/calc_cli.h"

int main(int argc, char** argv) {
    // Own buffers for the standard streams: the answers to a stream of formulas leave in
    // blocks, and the input tells how much is waiting without a system call per line.
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool terminalOut = isatty(STDOUT_FILENO) != 0;
    const bool interactive = isatty(STDIN_FILENO) != 0 && terminalOut;
    return vantilo::RunCalcCli(args, std::cin, std::cout, std::cerr, interactive, terminalOut,
                               vantilo::MessageLanguageFromEnvironment());
}
