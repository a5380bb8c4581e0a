// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Canonical number text and decimal reading, fast and exact.
//
// Every value the engine passes between nodes is text, so each arithmetic node reads
// its operands and writes its result. Both directions have an integer fast path that
// is exact by construction and a fallback to the C library for what it cannot prove.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vantilo::calc_detail {

// X (finite) in fixed notation with 12 decimals, trailing zeros after the first decimal
// removed, then a final ".0" removed; "-0" becomes "0".
std::string CanonicalNumberText(long double X);
// The same text through the C library's correctly rounded conversion; the reference the
// fast path must agree with.
std::string ExactCanonicalNumberText(long double X);

// The canonical text of a value as its digits, for numbers passed on without their text.
struct CanonicalDigits {
    std::uint64_t m = 0;     // every digit of the text as one integer (0 for "0")
    int fractionDigits = 0;  // how many of them follow the point
    bool negative = false;
    std::size_t length = 0;  // of the text
};
// Splits CanonicalNumberText(X) into D without writing it: true when the text has at most
// 19 significant digits, so that ReadDecimalFast reads it. False otherwise (the caller
// then writes and reads the text).
bool SplitCanonical(long double X, CanonicalDigits& D);
// Exactly the value ReadNumber gives for the text of D.
long double ReadCanonical(const CanonicalDigits& D);
// The text of D: CanonicalNumberText of the value D was split from.
std::string WriteCanonical(const CanonicalDigits& D);

// Reads [sign]digits[.digits][e[sign]digits] (at least one digit beside the point, ","
// accepted for ".") when the value follows exactly from 64-bit integer arithmetic: at most
// 19 significant digits and a power of ten within 10^27. Returns false for anything else,
// which the caller then reads with the C library.
bool ReadDecimalFast(std::string_view T, long double& X);

}  // namespace vantilo::calc_detail
