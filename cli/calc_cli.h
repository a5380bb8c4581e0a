#pragma once
// The engine on the command line:
//   vantilo-calc [--json] [--no-samples] [--var NAME=VALUE]... [--] [FORMULA]
//   vantilo-calc --help | --version
// Arguments and output are UTF-8; the engine sees Windows-1252.
#include <iosfwd>
#include <string>
#include <vector>

namespace vantilo {

// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitCalcError = 1;
inline constexpr int kExitUsage = 2;

// The version --version prints.
inline constexpr char kVersion[] = VANTILO_VERSION;

// Runs the command with args (without the program name). With no FORMULA the
// formulas come from in, one per line; interactive adds a prompt on out. Without
// flushEachAnswer the answers to lines from in are flushed only before a read that
// would wait (output to a pipe or a file instead of a terminal).
int RunCalcCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
               std::ostream& err, bool interactive, bool flushEachAnswer = true);

// One line of JSON: {"formula":...,"result":...,"type":...,"error":null or text}.
std::string JsonResultLine(const std::string& formula, const std::string& result, int type,
                           const std::string* error);

}  // namespace vantilo
