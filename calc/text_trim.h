#pragma once
// Trimming as the built-in functions do it: every byte of code 32 or below (blanks,
// tabs, line breaks, other control characters) counts as white space. Bytes are
// compared unsigned, so Windows-1252 letters above 127 are never trimmed.
#include <string>
#include <string_view>

namespace vantilo {

inline bool IsTrimmedByte(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

inline std::string TrimLeftText(std::string_view s) {
    std::size_t first = 0;
    while (first < s.size() && IsTrimmedByte(s[first])) ++first;
    return std::string(s.substr(first));
}

inline std::string TrimRightText(std::string_view s) {
    std::size_t end = s.size();
    while (end > 0 && IsTrimmedByte(s[end - 1])) --end;
    return std::string(s.substr(0, end));
}

inline std::string TrimText(std::string_view s) {
    return TrimLeftText(TrimRightText(s));
}

}  // namespace vantilo
