#pragma once
// Windows-1252, the engine's 8-bit code page: conversion from and to UTF-8 and
// the upper/lower case mapping of its letters (accented letters included).
#include <string>
#include <string_view>

namespace vantilo {

// UTF-8 to Windows-1252; a character with no place in the code page, or a
// malformed UTF-8 sequence, becomes "?".
std::string Utf8ToCp1252(std::string_view utf8);
// Windows-1252 to UTF-8; the five unassigned bytes become U+FFFD.
std::string Cp1252ToUtf8(std::string_view cp1252);

char UpperChar(char c);
char LowerChar(char c);
std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);

}  // namespace vantilo
