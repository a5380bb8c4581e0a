// SPDX-License-Identifier: GPL-3.0-or-later
// Text form of a host-supplied variable value, independent of the locale.
#include "calc/variable_value.h"

#include <array>
#include <charconv>
#include <cmath>

// A real gets the shortest text that reads back as the same double, so 0.1 gives "0.1" and 1e300
// gives "1e+300"; NaN and infinities are handled first with fixed spellings.
std::string VariantToText(const TVariableValue& Value) {
    if (const auto* text = std::get_if<std::string>(&Value)) return *text;
    if (const auto* whole = std::get_if<std::int64_t>(&Value)) return std::to_string(*whole);
    if (const auto* real = std::get_if<double>(&Value)) {
        if (std::isnan(*real)) return "NAN";
        if (std::isinf(*real)) return *real > 0 ? "INF" : "-INF";
        std::array<char, 64> buf{};
        auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), *real);
        if (ec != std::errc()) return {};
        return std::string(buf.data(), end);
    }
    // Reached when the variant holds no value; the caller cannot tell this from an empty string.
    return {};
}
