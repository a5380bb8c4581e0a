// SPDX-License-Identifier: GPL-3.0-or-later
// The pre-pass that wraps every argument of a comma list in its own brackets.
#include <algorithm>

#include "calc/small_vector.h"
#include "calc/ucalcul.h"

using vantilo::calc_detail::SmallVector;

namespace {

// Runs the scan shared by both passes: calls onChar(i, kind) for each character,
// where kind tells how the character takes part in the wrapping.
enum class Kind { Plain, Open, Comma, Close };

template <typename F>
void Scan(const std::string& s, char quote, F&& onChar) {
    bool inQuotes = false;
    bool inSquare = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        // Most characters are none of the quote, brackets and comma.
        if (c != quote && c != '[' && c != ']' && c != '(' && c != ',' && c != ')') {
            onChar(i, Kind::Plain);
            continue;
        }
        if (c == quote) {
            inQuotes = !inQuotes;
            onChar(i, Kind::Plain);
            continue;
        }
        if (c == '[' && !inSquare) {
            inSquare = true;
            onChar(i, Kind::Plain);
            continue;
        }
        if (c == ']' && inSquare) {
            inSquare = false;
            onChar(i, Kind::Plain);
            continue;
        }
        if (inQuotes || inSquare) {
            onChar(i, Kind::Plain);
        } else if (c == '(') {
            onChar(i, Kind::Open);
        } else if (c == ',') {
            onChar(i, Kind::Comma);
        } else if (c == ')') {
            onChar(i, Kind::Close);
        } else {
            onChar(i, Kind::Plain);
        }
    }
}

}  // namespace

std::string TCalcul::Separ(const std::string& S) const {
    if (S.find(',') == std::string::npos) return S;
    // First pass: which opening brackets hold a comma list. Second pass: write the
    // text with the brackets inserted. Two passes keep the work linear at any depth.
    // hasComma[i]: the bracket at i holds a comma list.
    SmallVector<unsigned char, 256> hasComma;  // not bool: no packed std::vector<bool>
    hasComma.grow(S.size(), 0);
    SmallVector<std::size_t, 32> open;
    // What the wrapping adds: two characters per comma and per bracket pair around a list.
    std::size_t added = 0;
    Scan(S, FQuote, [&](std::size_t i, Kind kind) {
        if (kind == Kind::Open) {
            open.push_back(i);
        } else if (kind == Kind::Comma) {
            added += 2;
            if (!open.empty() && hasComma[open.back()] == 0) {
                hasComma[open.back()] = 1;
                added += 2;
            }
        } else if (kind == Kind::Close) {
            if (!open.empty()) open.pop_back();
        }
    });
    // The text is written through a pointer into room made at once.
    std::string out(S.size() + added, '\0');
    char* w = out.data();
    open.clear();
    // Plain characters go out in runs, up to the next bracket or comma.
    std::size_t run = 0;
    Scan(S, FQuote, [&](std::size_t i, Kind kind) {
        if (kind == Kind::Plain) return;
        w = std::copy(S.data() + run, S.data() + i, w);
        run = i + 1;
        switch (kind) {
            case Kind::Open:
                *w++ = '(';
                if (hasComma[i]) *w++ = '(';
                open.push_back(i);
                break;
            case Kind::Comma:
                *w++ = ')';
                *w++ = ',';
                *w++ = '(';
                break;
            default:
                if (!open.empty()) {
                    if (hasComma[open.back()]) *w++ = ')';
                    open.pop_back();
                }
                *w++ = ')';
                break;
        }
    });
    w = std::copy(S.data() + run, S.data() + S.size(), w);
    out.resize(static_cast<std::size_t>(w - out.data()));
    return out;
}
