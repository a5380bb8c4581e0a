// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pieces shared by the stages of the engine; not part of its interface.
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/calc_errors.h"

namespace vantilo::calc_detail {

using vantilo::CalcErrorId;

// Nesting and work limits of one top-level Calc, shared with its sub-calculators.
struct Limits {
    int SubDepth = 0;              // sub-calculators running inside one another
    std::int64_t SubRuns = 0;      // sub-calculators made during the run
    std::int64_t Work = 0;         // nodes made and entered during the run
    bool Hit = false;              // a limit was reached somewhere below
    CalcErrorId HitError{};        // which one, passed up through every parent
    std::uintptr_t StackBase = 0;  // frame address at the top-level Calc
};

// Argument wrapping doubles the brackets of a call, so 1000 nested calls with
// several arguments need about 2000 parse levels.
inline constexpr int kMaxParseLevels = 2049;
inline constexpr int kMaxEvalLevels = 4096;  // recursive hops of the evaluator
inline constexpr int kMaxSubDepth = 40;
inline constexpr std::int64_t kMaxSubRuns = 200000;
// Nodes made and entered, plus one for every kTextBytesPerWork characters of text
// copied; the budget keeps one Calc to about a second.
inline constexpr std::int64_t kMaxWork = 2500000;
inline constexpr std::size_t kTextBytesPerWork = 16;
inline constexpr std::uintptr_t kMaxStackUse = 4u << 20;
inline constexpr std::size_t kMaxTextLength = 16u << 20;

inline constexpr const char* kMarker = "[!!!]";

inline bool IsTrimChar(char c) {
    return static_cast<unsigned char>(c) <= 32;
}
std::string Trim(std::string_view s);
std::string TrimLeft(std::string_view s);
// Replaces every occurrence of from by to in one left-to-right pass.
std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to);

// Reads a decimal number (a "," counts as the point) without recording anything.
bool ReadNumber(std::string_view S, long double& X);

}  // namespace vantilo::calc_detail
