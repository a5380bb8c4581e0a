// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File-name mask matching for "wildcard" and "like": "*" any run, "?" one character,
// "[...]" one character of a set (ranges with "-", "!" first negates), the rest
// literal; case-insensitive over Windows-1252 and covering the whole text.
#include <string_view>

namespace vantilo {

// Throws CalcFault for a malformed set (no closing "]", or an empty one).
bool MatchesMask(std::string_view text, std::string_view mask);

}  // namespace vantilo
