#pragma once
// The engine on the command line:
//   vantilo-calc [--json] [--no-samples] [--var NAME=VALUE]... [--] [FORMULA]
// Arguments and output are UTF-8; the engine sees Windows-1252.
#include <iosfwd>
#include <string>
#include <vector>

namespace vantilo {

// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitCalcError = 1;
inline constexpr int kExitUsage = 2;

// Runs the command with args (without the program name). With no FORMULA the
// formulas come from in, one per line; interactive adds a prompt on out.
int RunCalcCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
               std::ostream& err, bool interactive);

// One line of JSON: {"formula":...,"result":...,"type":...,"error":null or text}.
std::string JsonResultLine(const std::string& formula, const std::string& result, int type,
                           const std::string* error);

}  // namespace vantilo
