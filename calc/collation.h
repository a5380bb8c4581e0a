// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Case-sensitive, accent-aware ordering of Windows-1252 text in the manner of a
// Western European locale: letters compare by base letter first ("ä" next to "a"),
// then by accent, then lower case before upper case; other characters by code.
#include <string_view>

namespace vantilo {

// Negative, zero or positive as a sorts before, with or after b.
int CompareText(std::string_view a, std::string_view b);

}  // namespace vantilo
