// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine's error messages in the user's language, for the window and the command line
// alike. The engine's own texts (calc_errors.h) stay as they are: stored results and scripts
// match them. What a user reads is the message of the error's id in their language, with the
// error's detail (a name, a number, a formula) in place of "%1".
#include <string>
#include <string_view>

#include "calc/calc_errors.h"

namespace vantilo {

enum class MessageLanguage : unsigned char { English, German };

// The message of id in language as UTF-8, "%1" standing for the detail; nullptr for a message
// shown as it stands (a host's own text, HostMessage).
const char* CalcErrorPattern(CalcErrorId id, MessageLanguage language);

// The message of id in language with detail (UTF-8) filled in; a host's own text is its detail.
std::string TranslatedCalcError(CalcErrorId id, MessageLanguage language, std::string_view detail);

// The id's name, as the command line's JSON gives it ("UnknownVariable").
std::string_view CalcErrorIdName(CalcErrorId id);

// The language of a POSIX locale name: German for "de" and every "de_*" / "de.*" / "de@*"
// ("de_DE.UTF-8", "de_AT@euro"), English for any other, "C" and "POSIX" included.
MessageLanguage MessageLanguageOfLocale(std::string_view locale);

}  // namespace vantilo
