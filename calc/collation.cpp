// SPDX-License-Identifier: GPL-3.0-or-later
// Three-level comparison (base letter, accent, case) over Windows-1252.
#include "calc/collation.h"

#include <array>

namespace vantilo {
namespace {

// Orders two texts in passes over their whole length: base letters, then accents, then case, and
// last the raw bytes. MakeWeights fills one weight array for each of the first three levels, Table
// builds them once on first use, and CompareText hands them to CompareLevel in turn. A later level
// decides only when the earlier ones found no difference, so an accent never outweighs a different
// letter further on.
struct Weights {
    std::array<int, 256> primary{};
    std::array<int, 256> secondary{};
    std::array<int, 256> tertiary{};
};

Weights MakeWeights() {
    Weights w;
    for (int c = 0; c < 256; ++c) w.primary[static_cast<std::size_t>(c)] = c;
    auto letter = [&](int c, char base, bool upper) {
        const auto i = static_cast<std::size_t>(c);
        // Letters start at 1000, above the codes up to 255 that other characters keep, so digits
        // and signs sort before them: "A" and "a" weigh 1000, "B" 1002.
        w.primary[i] = 1000 + (base - 'A') * 2;
        w.secondary[i] = (c < 128) ? 0 : c;
        w.tertiary[i] = upper ? 1 : 0;
    };
    for (int c = 'A'; c <= 'Z'; ++c) letter(c, static_cast<char>(c), true);
    for (int c = 'a'; c <= 'z'; ++c) letter(c, static_cast<char>(c - 32), false);
    // Accented letters of the code page, upper case at 0xC0..0xDE and lower case 32 above.
    static constexpr char kBase[31] = {'A', 'A', 'A', 'A', 'A', 'A', 'A', 'C', 'E', 'E', 'E',
                                       'E', 'I', 'I', 'I', 'I', 'D', 'N', 'O', 'O', 'O', 'O',
                                       'O', 0,   'O', 'U', 'U', 'U', 'U', 'Y', 'T'};
    for (int k = 0; k < 31; ++k) {
        // The gap at k = 23 leaves 0xD7 and 0xF7, the multiplication and division signs, with
        // their own codes as weights.
        if (kBase[k] == 0) continue;
        letter(0xC0 + k, kBase[k], true);
        letter(0xE0 + k, kBase[k], false);
    }
    letter(0xDF, 'S', false);  // sharp s
    letter(0xFF, 'Y', false);
    letter(0x8A, 'S', true);
    letter(0x9A, 'S', false);
    letter(0x8C, 'O', true);
    letter(0x9C, 'O', false);
    letter(0x8E, 'Z', true);
    letter(0x9E, 'Z', false);
    letter(0x9F, 'Y', true);
    return w;
}

const Weights& Table() {
    static const Weights w = MakeWeights();
    return w;
}

int CompareLevel(std::string_view a, std::string_view b, const std::array<int, 256>& weight) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The cast keeps bytes from 0x80 up from becoming negative indexes where char is signed.
        const int wa = weight[static_cast<unsigned char>(a[i])];
        const int wb = weight[static_cast<unsigned char>(b[i])];
        if (wa != wb) return wa < wb ? -1 : 1;
    }
    // A prefix sorts first, "ab" before "abc", already at the base letter level, so the later
    // levels see texts of equal length.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return 0;
}

}  // namespace

int CompareText(std::string_view a, std::string_view b) {
    const Weights& w = Table();
    if (int r = CompareLevel(a, b, w.primary)) return r;
    if (int r = CompareLevel(a, b, w.secondary)) return r;
    if (int r = CompareLevel(a, b, w.tertiary)) return r;
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

}  // namespace vantilo
