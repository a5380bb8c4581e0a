// SPDX-License-Identifier: GPL-3.0-or-later
// String functions on Windows-1252 text: one character is one byte, positions
// are 1-based, and case follows the code page's letters (accented ones included).
//
// Out-of-range positions and counts are no error: they give the empty text or the
// text unchanged. Every number parameter is read with M0, so a parameter that is
// not a number records the conversion error even where its value would not matter;
// an optional one given as the empty text counts as missing.
#include <algorithm>
#include <cstdint>
#include <string>

#include "calc/engine_internal.h"
#include "calc/function_handlers.h"
#include "util/codepage.h"
#include "util/uFunctions.h"

namespace vantilo {
namespace {

using Pos = std::int64_t;  // wide enough for any difference of two 32-bit positions

using calc_detail::IsTrimChar;
using calc_detail::kMaxTextLength;

Pos Length(const std::string& s) {
    return static_cast<Pos>(s.size());
}

// The part of s from the 1-based position from (below 1 counts as 1, without
// shortening count), at most count characters, cut off at the end of s.
std::string Part(const std::string& s, Pos from, Pos count) {
    const Pos start = std::max<Pos>(from, 1) - 1;
    if (count <= 0 || start >= Length(s)) return {};
    return s.substr(static_cast<std::size_t>(start),
                    static_cast<std::size_t>(std::min(count, Length(s) - start)));
}

}  // namespace

namespace functions {

std::string LengthFunction(BuiltinContext& ctx, const std::string& s) {
    return ctx.M2(static_cast<long double>(s.size()));
}
// Trimming removes every byte of code 32 or below, compared unsigned, so letters
// above 127 stay.
std::string TrimLeftFunction(BuiltinContext&, const std::string& s) {
    return calc_detail::TrimLeft(s);
}
std::string TrimRightFunction(BuiltinContext&, const std::string& s) {
    std::size_t end = s.size();
    while (end > 0 && IsTrimChar(s[end - 1])) --end;
    return s.substr(0, end);
}
std::string TrimFunction(BuiltinContext&, const std::string& s) {
    return calc_detail::Trim(s);
}
// The code is taken modulo 256 (its low byte): char(321) is char(65).
std::string CharFunction(BuiltinContext& ctx, const std::string& s) {
    const std::int32_t code = ctx.M0(s);
    if (ctx.CalcError()) return {};
    return std::string(1, static_cast<char>(static_cast<std::uint32_t>(code) & 0xFFu));
}
std::string AsciiFunction(BuiltinContext& ctx, const std::string& s) {
    if (s.empty()) return {};
    return ctx.M2(static_cast<unsigned char>(s.front()));
}
std::string UpperFunction(BuiltinContext&, const std::string& s) {
    return UpperCase(s);
}
std::string LowerFunction(BuiltinContext&, const std::string& s) {
    return LowerCase(s);
}
// The value stays as it is; only the node's result type (string) changes.
std::string StringFunction(BuiltinContext&, const std::string& s) {
    return s;
}

// copy(s, from [, count]): count defaults to the length of s.
std::string CopyFunction(BuiltinContext& ctx, const ListParams& params) {
    const std::string& s = params.P(1);
    const Pos from = ctx.M0(params.P(2));
    const Pos count = params.Given(3) ? ctx.M0(params.P(3)) : Length(s);
    if (Length(s) >= from && count > 0) return Part(s, from, count);
    return {};
}

// copyto(s, from [, to]): the count is to - from + 1 even when from is below 1,
// so copyto("abcdef", 0, 2) gives "abc".
std::string CopyToFunction(BuiltinContext& ctx, const ListParams& params) {
    const std::string& s = params.P(1);
    const Pos from = ctx.M0(params.P(2));
    const Pos to = params.Given(3) ? ctx.M0(params.P(3)) : Length(s);
    if (Length(s) >= from && to >= from) return Part(s, from, to - from + 1);
    return {};
}

// pos(sub, s): the text to look for comes first; 0 when absent or empty.
std::string PosFunction(BuiltinContext& ctx, const ListParams& params) {
    const std::string& sub = params.P(1);
    const std::string& s = params.P(2);
    if (sub.empty()) return "0";
    const std::size_t at = s.find(sub);
    return at == std::string::npos ? "0" : ctx.M2(static_cast<long double>(at + 1));
}

// delete(s, from [, count]): a start of 0 or less removes nothing.
std::string DeleteFunction(BuiltinContext& ctx, const ListParams& params) {
    std::string s = params.P(1);
    const Pos from = ctx.M0(params.P(2));
    const Pos count = params.Given(3) ? ctx.M0(params.P(3)) : Length(s);
    if (Length(s) >= from && count > 0 && from >= 1) {
        s.erase(static_cast<std::size_t>(from - 1),
                static_cast<std::size_t>(std::min(count, Length(s) - from + 1)));
    }
    return s;
}

// replace(s, old, new [, all [, ignorecase]]): both switches default to on. With
// ignore-case the search runs on upper-cased copies, which keep every position
// because the code page maps one byte to one byte; the result keeps the case of s.
std::string ReplaceFunction(BuiltinContext& ctx, const ListParams& params) {
    const std::string& s = params.P(1);
    const std::string& old = params.P(2);
    const std::string& replacement = params.P(3);
    const bool all = params.Given(4) ? ctx.M0(params.P(4)) == 1 : true;
    const bool ignoreCase = params.Given(5) ? ctx.M0(params.P(5)) == 1 : true;
    if (old.empty()) return s;
    const std::string haystack = ignoreCase ? UpperCase(s) : s;
    const std::string needle = ignoreCase ? UpperCase(old) : old;
    std::string result;
    result.reserve(s.size());
    std::size_t done = 0;
    while (done < s.size()) {
        const std::size_t at = haystack.find(needle, done);
        if (at == std::string::npos) break;
        // Replacing can multiply the length; stop at the engine's text limit.
        if (result.size() + (at - done) + replacement.size() > kMaxTextLength) {
            ctx.Error(CalcErrorId::TextTooLong);
            return {};
        }
        result.append(s, done, at - done);
        result.append(replacement);
        done = at + needle.size();
        if (!all) break;
    }
    result.append(s, std::min(done, s.size()), std::string::npos);
    return result;
}

// insert(s, sub, at): at is brought into 1 .. length + 1.
std::string InsertFunction(BuiltinContext& ctx, const ListParams& params) {
    std::string s = params.P(1);
    const std::string& sub = params.P(2);
    // Into the empty text the position does not matter, and it is not read.
    if (s.empty()) return sub;
    Pos at = ctx.M0(params.P(3));
    if (s.size() + sub.size() > kMaxTextLength) {
        ctx.Error(CalcErrorId::TextTooLong);
        return {};
    }
    at = std::clamp<Pos>(at, 1, Length(s) + 1);
    s.insert(static_cast<std::size_t>(at - 1), sub);
    return s;
}

// prefix(n, [pad,] s): pads s on the left to n characters (n modulo 256); the pad
// defaults to a blank, also when the pad argument is blank and so trimmed empty.
// The text is never cut, however long it is.
std::string PrefixFunction(BuiltinContext& ctx, const ListParams& params) {
    const bool withPad = params.Count >= 3;
    const std::string& padText = withPad ? params.P(2) : std::string();
    const std::string& text = withPad ? params.P(3) : params.P(2);
    const int count = static_cast<int>(static_cast<std::uint32_t>(ctx.M0(params.P(1))) & 0xFFu);
    const char pad = padText.empty() ? ' ' : padText.front();
    return Prefix(count, pad, text);
}

}  // namespace functions
}  // namespace vantilo
