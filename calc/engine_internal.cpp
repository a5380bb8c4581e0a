// SPDX-License-Identifier: GPL-3.0-or-later
// Text helpers shared by the stages of the engine.
#include "calc/engine_internal.h"

namespace vantilo::calc_detail {

// Trims and replaces text for the engine's stages, each helper returning a new string and leaving
// its input alone. Text made up only of trim characters becomes empty.
std::string Trim(std::string_view s) {
    std::size_t b = 0;
    std::size_t e = s.size();
    while (b < e && IsTrimChar(s[b])) ++b;
    while (e > b && IsTrimChar(s[e - 1])) --e;
    return std::string(s.substr(b, e - b));
}

std::string TrimLeft(std::string_view s) {
    std::size_t b = 0;
    while (b < s.size() && IsTrimChar(s[b])) ++b;
    return std::string(s.substr(b));
}

std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to) {
    // An empty pattern would be found at pos again and again without moving on, and the loop would
    // never end.
    if (from.empty()) return std::string(s);
    std::string out;
    out.reserve(s.size());
    std::size_t pos = 0;
    while (true) {
        std::size_t hit = s.find(from, pos);
        if (hit == std::string_view::npos) break;
        out.append(s.substr(pos, hit - pos));
        out.append(to);
        // Searching goes on behind the match in s, so inserted text is not replaced again: "a" to
        // "aa" turns "aba" into "aabaa".
        pos = hit + from.size();
    }
    out.append(s.substr(pos));
    return out;
}

}  // namespace vantilo::calc_detail
