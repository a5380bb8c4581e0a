// SPDX-License-Identifier: GPL-3.0-or-later
// Canonical number text and decimal reading without the C library in the common case.
//
// Writing: an 80-bit value is m * 2^E with a 64-bit integer m. Its 12-decimal fixed text
// is N = round(m * 10^12 * 2^E) split into N / 10^12 and N % 10^12; for E between -104 and
// 63 every step fits a 128-bit integer, so the text is exact, ties going to the even
// neighbour as the C library's conversion rounds them. Other exponents (values above 2^127
// or below 2^-41, which round to 0 anyway) use the library.
//
// Reading: a decimal with at most 19 significant digits is an exact 64-bit integer M, and
// 10^k up to k = 27 is exact in 80 bits; one correctly rounded multiplication or division
// then gives the same value as a correctly rounded conversion of the text.
#include "calc/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "calc/builtins.h"

namespace vantilo::calc_detail {
namespace {

using U128 = unsigned __int128;

constexpr std::uint64_t kTen12 = 1000000000000ULL;
constexpr std::uint64_t kTen19 = 10000000000000000000ULL;

// 80-bit extended: 64-bit mantissa with an explicit integer bit, 15-bit exponent.
constexpr bool kExtended80 =
    std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::radix == 2;

// Writes v backwards ending at end; returns the first character.
char* WriteBackwards(char* end, std::uint64_t v) {
    do {
        *--end = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    return end;
}

char* WriteBackwards(char* end, U128 v) {
    while (v > std::numeric_limits<std::uint64_t>::max()) {
        auto low = static_cast<std::uint64_t>(v % kTen19);
        v /= kTen19;
        for (int i = 0; i < 19; ++i) {
            *--end = static_cast<char>('0' + low % 10);
            low /= 10;
        }
    }
    return WriteBackwards(end, static_cast<std::uint64_t>(v));
}

// Removes the trailing zeros of a nonzero fraction; returns how many there were.
int StripZeros(std::uint64_t& fraction) {
    int zeros = 0;
    if (fraction % 1000000 == 0) {
        fraction /= 1000000;
        zeros += 6;
    }
    while (fraction % 1000 == 0) {
        fraction /= 1000;
        zeros += 3;
    }
    while (fraction % 10 == 0) {
        fraction /= 10;
        ++zeros;
    }
    return zeros;
}

// The canonical text of sign, whole part and 12-digit fraction.
std::string Compose(bool negative, U128 whole, std::uint64_t fraction) {
    if (whole == 0 && fraction == 0) return "0";
    std::array<char, 64> buf;
    char* const end = buf.data() + buf.size();
    char* p = end;
    if (fraction != 0) {
        const int digits = 12 - StripZeros(fraction);
        for (int i = 0; i < digits; ++i) {
            *--p = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        *--p = '.';
    }
    p = WriteBackwards(p, whole);
    if (negative) *--p = '-';
    return std::string(p, end);
}

// The exact m * 10^12 * 2^E split into whole and fraction; false when out of reach.
bool SplitFixed12(long double x, bool& negative, U128& whole, std::uint64_t& fraction) {
    if constexpr (!kExtended80) {
        return false;
    } else {
        std::uint64_t m = 0;
        std::uint16_t signExp = 0;
        std::memcpy(&m, &x, sizeof m);
        std::memcpy(&signExp, reinterpret_cast<const char*>(&x) + sizeof m, sizeof signExp);
        negative = (signExp & 0x8000U) != 0;
        const int biased = signExp & 0x7fff;
        if (biased == 0x7fff) return false;               // infinity, NaN
        if (biased != 0 && (m >> 63) == 0) return false;  // unnormal encodings
        const int e = (biased == 0 ? 1 : biased) - 16383 - 63;
        whole = 0;
        fraction = 0;
        if (m == 0) return true;
        if (e >= 0) {
            if (e > 63) return false;
            whole = static_cast<U128>(m) << e;
            return true;
        }
        const int s = -e;
        if (s >= 105) return true;  // below 2^-41: m * 10^12 * 2^E < 1/2
        const U128 product = static_cast<U128>(m) * kTen12;
        U128 n = product >> s;
        const U128 rest = product & ((static_cast<U128>(1) << s) - 1);
        const U128 half = static_cast<U128>(1) << (s - 1);
        if (rest > half || (rest == half && (n & 1) != 0)) ++n;
        if ((n >> 64) == 0) {
            // The usual case: 64-bit division instead of the 128-bit library routine.
            const auto n64 = static_cast<std::uint64_t>(n);
            whole = n64 / kTen12;
            fraction = n64 % kTen12;
            return true;
        }
        whole = n / kTen12;
        fraction = static_cast<std::uint64_t>(n % kTen12);
        return true;
    }
}

constexpr int kMaxPow10 = 27;
constexpr std::array<long double, kMaxPow10 + 1> kPow10 = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
    1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L,
};

constexpr std::array<std::uint64_t, 13> kPow10Int = {
    1ULL,           10ULL,           100ULL,           1000ULL,      10000ULL,
    100000ULL,      1000000ULL,      10000000ULL,      100000000ULL, 1000000000ULL,
    10000000000ULL, 100000000000ULL, 1000000000000ULL,
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string ExactCanonicalNumberText(long double X) {
    if (!std::isfinite(X)) throw CalcFault();
    // Fixed notation with 12 decimals; the largest extended magnitude has 4933 digits.
    std::array<char, 5000> buf;
    auto [end, ec] =
        std::to_chars(buf.data(), buf.data() + buf.size(), X, std::chars_format::fixed, 12);
    if (ec != std::errc()) throw CalcFault();
    std::string s(buf.data(), end);
    const std::size_t point = s.find('.');
    if (point != std::string::npos) {
        std::size_t cut = s.size();
        while (cut > point + 2 && s[cut - 1] == '0') --cut;
        s.resize(cut);
        if (s.size() >= 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    }
    if (s == "-0") return std::string(1, '0');  // a negative value that rounds to zero
    return s;
}

std::string CanonicalNumberText(long double X) {
    bool negative = false;
    U128 whole = 0;
    std::uint64_t fraction = 0;
    if (SplitFixed12(X, negative, whole, fraction)) return Compose(negative, whole, fraction);
    return ExactCanonicalNumberText(X);
}

namespace {

// Decimal digits of v (v < 10^8).
std::size_t DigitsOfSmall(std::uint64_t v) {
    // Comparisons instead of a loop whose length varies with v (no mispredicted exit).
    return 1 + static_cast<std::size_t>(v >= 10ULL) + static_cast<std::size_t>(v >= 100ULL) +
           static_cast<std::size_t>(v >= 1000ULL) + static_cast<std::size_t>(v >= 10000ULL) +
           static_cast<std::size_t>(v >= 100000ULL) + static_cast<std::size_t>(v >= 1000000ULL) +
           static_cast<std::size_t>(v >= 10000000ULL);
}

// The usual values of formulas, |X| from 2^-41 to about 1.8e7 (the 12-decimal scaled value
// fits 64 bits), split without 128-bit division. Returns false for the rest, which then takes
// the general way; the steps and rounding are SplitFixed12's.
bool SplitCanonicalSmall(long double X, CanonicalDigits& D) {
    if constexpr (!kExtended80) {
        return false;
    } else {
        std::uint64_t m = 0;
        std::uint16_t signExp = 0;
        std::memcpy(&m, &X, sizeof m);
        std::memcpy(&signExp, reinterpret_cast<const char*>(&X) + sizeof m, sizeof signExp);
        const int biased = signExp & 0x7fff;
        if (biased == 0 || biased == 0x7fff || (m >> 63) == 0) return false;
        const int s = 16383 + 63 - biased;  // X = m * 2^-s
        if (s <= 0 || s >= 105) return false;
        const U128 product = static_cast<U128>(m) * kTen12;
        U128 n = product >> s;
        const U128 rest = product & ((static_cast<U128>(1) << s) - 1);
        const U128 half = static_cast<U128>(1) << (s - 1);
        if (rest > half || (rest == half && (n & 1) != 0)) ++n;
        if ((n >> 64) != 0) return false;
        const auto n64 = static_cast<std::uint64_t>(n);
        if (n64 == 0) {  // the text "0", a negative value's included
            D = CanonicalDigits{0, 0, false, 1};
            return true;
        }
        const std::uint64_t whole = n64 / kTen12;
        std::uint64_t fraction = n64 % kTen12;
        int fractionDigits = 0;
        std::uint64_t digits = whole;
        if (fraction != 0) {
            fractionDigits = 12 - StripZeros(fraction);
            // whole < 2^64 / 10^12, so this stays below 10^19 unless no zero was stripped.
            if (fractionDigits == 12 && n64 >= kTen19) return false;
            digits = whole * kPow10Int[static_cast<std::size_t>(fractionDigits)] + fraction;
        }
        const bool negative = (signExp & 0x8000U) != 0;
        D.m = digits;
        D.fractionDigits = fractionDigits;
        D.negative = negative;
        D.length = (negative ? 1 : 0) + DigitsOfSmall(whole) +
                   (fractionDigits > 0 ? 1 + static_cast<std::size_t>(fractionDigits) : 0);
        return true;
    }
}

}  // namespace

bool SplitCanonical(long double X, CanonicalDigits& D) {
    if (SplitCanonicalSmall(X, D)) return true;
    bool negative = false;
    U128 whole = 0;
    std::uint64_t fraction = 0;
    if (!SplitFixed12(X, negative, whole, fraction)) return false;
    if (whole == 0 && fraction == 0) {  // the text "0"
        D = CanonicalDigits{0, 0, false, 1};
        return true;
    }
    if (whole >= kTen19) return false;
    // The text is [-]whole[.fraction] with the fraction's trailing zeros removed, as
    // Compose writes it; ReadDecimalFast reads its digits as one integer.
    int fractionDigits = 0;
    if (fraction != 0) fractionDigits = 12 - StripZeros(fraction);
    const U128 m =
        whole * static_cast<U128>(kPow10Int[static_cast<std::size_t>(fractionDigits)]) + fraction;
    if (m >= kTen19) return false;  // more than 19 significant digits
    std::size_t wholeDigits = 1;
    for (auto w = static_cast<std::uint64_t>(whole); w >= 10; w /= 10) ++wholeDigits;
    D.m = static_cast<std::uint64_t>(m);
    D.fractionDigits = fractionDigits;
    D.negative = negative;
    D.length = (negative ? 1 : 0) + wholeDigits +
               (fractionDigits > 0 ? 1 + static_cast<std::size_t>(fractionDigits) : 0);
    return true;
}

long double ReadCanonical(const CanonicalDigits& D) {
    // ReadDecimalFast's own steps for this text.
    long double v = 0;
    if (D.m != 0) {
        v = D.fractionDigits == 0 ? static_cast<long double>(D.m) * kPow10[0]
                                  : static_cast<long double>(D.m) /
                                        kPow10[static_cast<std::size_t>(D.fractionDigits)];
    }
    return D.negative ? -v : v;
}

std::string WriteCanonical(const CanonicalDigits& D) {
    if (D.m == 0) return std::string(1, '0');
    std::array<char, 32> buf;
    char* const end = buf.data() + buf.size();
    char* p = end;
    std::uint64_t v = D.m;
    if (D.fractionDigits > 0) {
        for (int i = 0; i < D.fractionDigits; ++i) {
            *--p = static_cast<char>('0' + v % 10);
            v /= 10;
        }
        *--p = '.';
    }
    p = WriteBackwards(p, v);
    if (D.negative) *--p = '-';
    return std::string(p, end);
}

namespace {

// The value m * 10^scale as ReadDecimalFast computes it; false when 10^|scale| is out of reach.
bool ScaleDecimal(std::uint64_t m, int scale, bool negative, long double& X) {
    long double v = 0;
    if (m != 0) {
        if (scale >= 0 && scale <= kMaxPow10) {
            v = static_cast<long double>(m) * kPow10[static_cast<std::size_t>(scale)];
        } else if (scale < 0 && scale >= -kMaxPow10) {
            v = static_cast<long double>(m) / kPow10[static_cast<std::size_t>(-scale)];
        } else {
            return false;
        }
    }
    X = negative ? -v : v;
    return true;
}

// [sign]digits[.digits] of at most 19 characters, the usual literal: no digit count can reach
// 20, so every digit goes into m without a check. 0 when T is not of that form.
int ReadShortDecimal(std::string_view T, long double& X) {
    const std::size_t n = T.size();
    std::size_t i = 0;
    bool negative = false;
    if (i < n && (T[i] == '+' || T[i] == '-')) {
        negative = T[i] == '-';
        ++i;
    }
    std::uint64_t m = 0;
    const std::size_t wholeFrom = i;
    for (; i < n && IsDigit(T[i]); ++i) m = m * 10 + static_cast<std::uint64_t>(T[i] - '0');
    std::size_t digits = i - wholeFrom;
    int scale = 0;
    if (i < n && (T[i] == '.' || T[i] == ',')) {
        const std::size_t fractionFrom = ++i;
        for (; i < n && IsDigit(T[i]); ++i) m = m * 10 + static_cast<std::uint64_t>(T[i] - '0');
        scale = -static_cast<int>(i - fractionFrom);
        digits += i - fractionFrom;
    }
    if (i != n || digits == 0) return 0;
    return ScaleDecimal(m, scale, negative, X) ? 1 : -1;
}

}  // namespace

bool ReadDecimalFast(std::string_view T, long double& X) {
    if constexpr (!kExtended80) return false;
    if (T.size() <= 19) {
        const int shortRead = ReadShortDecimal(T, X);
        if (shortRead != 0) return shortRead > 0;
    }
    std::size_t i = 0;
    const std::size_t n = T.size();
    bool negative = false;
    if (i < n && (T[i] == '+' || T[i] == '-')) {
        negative = T[i] == '-';
        ++i;
    }
    std::uint64_t m = 0;
    int significant = 0;
    int scale = 0;  // the value is m * 10^(scale + exponent)
    int digits = 0;
    auto take = [&](char c) {
        const auto d = static_cast<std::uint64_t>(c - '0');
        if (m == 0 && d == 0) return true;  // leading zeros carry no digit
        if (significant == 19) return false;
        m = m * 10 + d;
        ++significant;
        return true;
    };
    for (; i < n && IsDigit(T[i]); ++i, ++digits) {
        if (!take(T[i])) return false;
    }
    if (i < n && (T[i] == '.' || T[i] == ',')) {
        for (++i; i < n && IsDigit(T[i]); ++i, ++digits) {
            if (!take(T[i])) return false;
            --scale;
        }
    }
    if (digits == 0) return false;
    if (i < n && (T[i] == 'e' || T[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (T[i] == '+' || T[i] == '-')) {
            negativeExponent = T[i] == '-';
            ++i;
        }
        int exponent = 0;
        int exponentDigits = 0;
        for (; i < n && IsDigit(T[i]); ++i, ++exponentDigits) {
            if (exponent < 100000) exponent = exponent * 10 + (T[i] - '0');
        }
        if (exponentDigits == 0) return false;
        scale += negativeExponent ? -exponent : exponent;
    }
    if (i != n) return false;
    return ScaleDecimal(m, scale, negative, X);
}

}  // namespace vantilo::calc_detail
