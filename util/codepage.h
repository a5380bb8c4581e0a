// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows-1252, the engine's 8-bit code page: conversion from and to UTF-8 and
// the upper/lower case mapping of its letters (accented letters included).
#include <string>
#include <string_view>

namespace vantilo {

// UTF-8 to Windows-1252; a character with no place in the code page, or a
// malformed UTF-8 sequence, becomes "?".
std::string Utf8ToCp1252(std::string_view utf8);
// Windows-1252 to UTF-8. The five bytes the code page leaves unassigned (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) become the C1 controls of the same number, so every
// byte survives the way out and back in.
std::string Cp1252ToUtf8(std::string_view cp1252);
// Appends the UTF-8 bytes of one code point (up to U+10FFFF; the caller checks the range).
void AppendUtf8(std::string& out, char32_t code);

// Case mapping of Windows-1252 letters: a-z, the accented letters U+00E0..U+00FE
// (except the division sign), š, œ, ž and ÿ. ß and µ have no 8-bit capital and stay.
char UpperChar(char c);
char LowerChar(char c);
std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);

}  // namespace vantilo
