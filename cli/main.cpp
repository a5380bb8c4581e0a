// vantilo-calc: the expression engine on the command line.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "calc_cli.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool interactive = isatty(STDIN_FILENO) != 0 && isatty(STDOUT_FILENO) != 0;
    return vantilo::RunCalcCli(args, std::cin, std::cout, std::cerr, interactive);
}
