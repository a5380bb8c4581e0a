// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/codepage.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace vantilo {

namespace {

// Code points of the bytes 0x80..0x9F; the unassigned ones map to the C1 control
// of the same number.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

// Outside 0x80..0x9F a byte has the same number as its code point, so only that block goes through
// the table: 0x80 gives U+20AC, while 0xE9 stays U+00E9.
char32_t ToCodePoint(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F) return kHigh[b - 0x80];
    return b;
}

// The byte of a code point, or '?' when the code page has none.
char FromCodePoint(char32_t cp) {
    // Code points 0x80..0x9F are left out so that they reach the table: U+0081 is found at index 1
    // and gives byte 0x81, while U+0080 is not listed and gives '?'.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == cp) return static_cast<char>(0x80 + i);
    return '?';
}

// The leading run of ASCII bytes, which both encodings write alike: copied in one piece.
std::size_t AsciiPrefix(std::string_view text) {
    // The cast matters where char is signed: a byte such as 0xE9 would be negative there and would
    // pass for ASCII.
    const auto first = std::find_if(text.begin(), text.end(),
                                    [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    return static_cast<std::size_t>(first - text.begin());
}

}  // namespace

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        // U+20AC, for example, is written as E2 82 AC: the top 4 bits, then two groups of 6.
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    // Each character written uses up at least one input byte, so the result never outgrows this
    // reservation.
    out.reserve(utf8.size());
    std::size_t i = AsciiPrefix(utf8);
    out.append(utf8.substr(0, i));
    const std::size_t n = utf8.size();
    while (i < n) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        // Lead byte: how many continuation bytes follow and the range allowed for the
        // first of them (this rejects overlong forms, surrogates and values past U+10FFFF).
        int need = 0;
        // These bounds hold for the first continuation byte only; the loop widens them again after
        // it. With E0 80 80 the first 80 is below 0xA0, so E0 becomes '?' and each 80, now a stray
        // byte, becomes another.
        unsigned lower = 0x80, upper = 0xBF;
        char32_t cp = 0;
        if (b >= 0xC2 && b <= 0xDF) {
            need = 1;
            cp = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            need = 2;
            cp = b & 0x0F;
            if (b == 0xE0) lower = 0xA0;
            if (b == 0xED) upper = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            need = 3;
            cp = b & 0x07;
            if (b == 0xF0) lower = 0x90;
            if (b == 0xF4) upper = 0x8F;
        } else {
            out += '?';
            ++i;
            continue;
        }
        ++i;
        bool ok = true;
        for (int k = 0; k < need; ++k) {
            // Text that ends inside a sequence gives one '?' for the whole unfinished sequence.
            if (i >= n) {
                ok = false;
                break;
            }
            const auto c = static_cast<unsigned char>(utf8[i]);
            if (c < lower || c > upper) {
                ok = false;  // the offending byte starts the next character
                break;
            }
            cp = (cp << 6) | (c & 0x3F);
            lower = 0x80;
            upper = 0xBF;
            ++i;
        }
        // After a failure cp is only partly built and must not be looked up. C3 41 gives "?A",
        // because 41 was not consumed.
        out += ok ? FromCodePoint(cp) : '?';
    }
    return out;
}

std::string Cp1252ToUtf8(std::string_view cp1252) {
    std::string out;
    // Only an estimate: accented letters take two bytes and 0x80 takes three, so the string may
    // still grow.
    out.reserve(cp1252.size() + cp1252.size() / 2);
    const std::size_t ascii = AsciiPrefix(cp1252);
    out.append(cp1252.substr(0, ascii));
    for (char c : cp1252.substr(ascii)) AppendUtf8(out, ToCodePoint(static_cast<unsigned char>(c)));
    return out;
}

char UpperChar(char c) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 'a' && b <= 'z') return static_cast<char>(b - 0x20);
    // Small letters here lie 0x20 above their capitals (0xE9 to 0xC9). Without the exception the
    // division sign 0xF7 would become the multiplication sign 0xD7.
    if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<char>(b - 0x20);
    switch (b) {
        case 0x9A:
            return static_cast<char>(0x8A);  // š
        case 0x9C:
            return static_cast<char>(0x8C);  // œ
        case 0x9E:
            return static_cast<char>(0x8E);  // ž
        case 0xFF:
            return static_cast<char>(0x9F);  // ÿ
        default:
            return c;
    }
}

char LowerChar(char c) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 'A' && b <= 'Z') return static_cast<char>(b + 0x20);
    // The range stops at 0xDE because 0xDF is ß, which adding 0x20 would turn into ÿ.
    if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return static_cast<char>(b + 0x20);
    switch (b) {
        case 0x8A:
            return static_cast<char>(0x9A);  // Š
        case 0x8C:
            return static_cast<char>(0x9C);  // Œ
        case 0x8E:
            return static_cast<char>(0x9E);  // Ž
        case 0x9F:
            return static_cast<char>(0xFF);  // Ÿ
        default:
            return c;
    }
}

std::string UpperCase(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = UpperChar(c);
    return out;
}

// Works byte by byte, so length and positions stay the same. The text must already be
// Windows-1252: in UTF-8 the lead byte 0xC3 would become 0xE3 and break the character.
std::string LowerCase(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = LowerChar(c);
    return out;
}

}  // namespace vantilo
