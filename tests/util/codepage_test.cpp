// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "util/codepage.h"

using vantilo::Cp1252ToUtf8;
using vantilo::LowerCase;
using vantilo::UpperCase;
using vantilo::Utf8ToCp1252;

TEST(CodePage, Utf8ToCp1252) {
    struct Case {
        const char* utf8;
        const char* cp1252;
    };
    const Case cases[] = {
        {"abc 123", "abc 123"},
        {"Gr\xC3\xBC\xC3\x9F"
         "e",
         "Gr\xFC\xDF"
         "e"},  // Grüße: ASCII before and after
        {"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F", "\xE4\xF6\xFC\xDF"},  // äöüß
        {"\xE2\x82\xAC", "\x80"},                                  // €
        {"\xC5\xB8", "\x9F"},                                      // Ÿ
        {"\xE2\x84\xA2", "\x99"},                                  // ™
        {"\xC2\xA0\xC3\xBF", "\xA0\xFF"},
        {"\xE4\xB8\xAD", "?"},        // 中: no place in the code page
        {"\xF0\x9F\x98\x80!", "?!"},  // emoji
        {"\xC2\x80", "?"},            // C1 control without a byte of its own
        {"\xC2\x81", "\x81"},         // unassigned byte, kept
        {"\xFF", "?"},                // never valid in UTF-8
        {"\xC3", "?"},                // cut short at the end
        {"\xC3"
         "a",
         "?a"},                        // cut short by an ASCII byte
        {"\xC0\xAF", "??"},            // overlong "/"
        {"\xED\xA0\x80", "???"},       // surrogate
        {"\xF4\x90\x80\x80", "????"},  // past U+10FFFF
        {"\xE2\x82", "?"},             // truncated three-byte form
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
    EXPECT_EQ(Utf8ToCp1252(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(CodePage, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
    EXPECT_EQ(Cp1252ToUtf8("\x80\xE4"), "\xE2\x82\xAC\xC3\xA4");
}

TEST(CodePage, CaseMappingCoversAccentedLetters) {
    // Lower-case letters, their capitals; ß, µ, ÷ and digits have none.
    const std::string lower = "az\xE0\xE9\xF6\xFE\x9A\x9C\x9E\xFF";
    const std::string upper = "AZ\xC0\xC9\xD6\xDE\x8A\x8C\x8E\x9F";
    EXPECT_EQ(UpperCase(lower), upper);
    EXPECT_EQ(LowerCase(upper), lower);
    const std::string fixed =
        "\xDF\xB5\xF7\xD7"
        "09@[`{";
    EXPECT_EQ(UpperCase(fixed), fixed);
    EXPECT_EQ(LowerCase(fixed), fixed);
    for (int b = 0; b < 256; ++b) {  // the two mappings undo each other on letters
        const char c = static_cast<char>(b);
        if (vantilo::UpperChar(c) != c) {
            EXPECT_EQ(vantilo::LowerChar(vantilo::UpperChar(c)), c) << b;
        }
        if (vantilo::LowerChar(c) != c) {
            EXPECT_EQ(vantilo::UpperChar(vantilo::LowerChar(c)), c) << b;
        }
    }
}
