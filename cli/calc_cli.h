// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine on the command line:
//   vantilo-calc [--json] [--no-samples] [--var NAME=VALUE]... [--] [FORMULA]
//   vantilo-calc --help | --version
// Arguments and output are UTF-8; the engine sees Windows-1252.
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calc_error_messages.h"

namespace vantilo {

// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitCalcError = 1;
inline constexpr int kExitUsage = 2;

// The longest formula taken, in bytes of UTF-8 (a line of the standard input without its
// '\n', or the FORMULA argument). The engine gives up on a run after 2.5 million steps of
// work (nodes made and entered, text copied): a formula of a megabyte of operators and
// operands is already at that limit, and a longer line, read whole, cost gigabytes before the
// engine said no. A longer line is skipped as it is read, never held whole.
inline constexpr std::size_t kMaxFormulaBytes = std::size_t{1} << 20;

// The version --version prints.
inline constexpr char kVersion[] = VANTILO_VERSION;

// Runs the command with args (without the program name). With no FORMULA the
// formulas come from in, one per line; interactive adds a prompt on out. A formula longer
// than kMaxFormulaBytes is refused with an error naming the limit (exit status 1); the
// lines after it are answered as usual. Without
// flushEachAnswer the answers to lines from in are flushed only before a read that
// would wait (output to a pipe or a file instead of a terminal). Errors are written in
// language; the JSON line keeps the engine's own text and adds the error's id.
int RunCalcCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
               std::ostream& err, bool interactive, bool flushEachAnswer = true,
               MessageLanguage language = MessageLanguage::English);

// One line of JSON: {"formula":...,"result":...,"type":...,"error":null or text,
// "errorId":null or name}.
std::string JsonResultLine(const std::string& formula, const std::string& result, int type,
                           const std::string* error, std::string_view errorId = {});

// The language of the messages from the environment, as the C library picks the locale of
// messages: LC_ALL, else LC_MESSAGES, else LANG, the first that is set and not empty.
MessageLanguage MessageLanguageFromEnvironment();

}  // namespace vantilo
