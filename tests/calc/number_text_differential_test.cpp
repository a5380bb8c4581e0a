// SPDX-License-Identifier: GPL-3.0-or-later
// The fast number text routines against the C library's exact conversions, over random
// and boundary values: every text written and every value read must be identical. The
// value a text reads back as, when known without the text, must be the value read.
#include <gtest/gtest.h>

#include <locale.h>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "calc/builtins.h"
#include "calc/engine_internal.h"
#include "calc/number_text.h"
#include "calc/ucalcul.h"

namespace {

using vantilo::calc_detail::CanonicalDigits;
using vantilo::calc_detail::CanonicalNumberText;
using vantilo::calc_detail::ExactCanonicalNumberText;
using vantilo::calc_detail::ReadCanonical;
using vantilo::calc_detail::ReadDecimalFast;
using vantilo::calc_detail::SplitCanonical;
using vantilo::calc_detail::WriteCanonical;

#if defined(__SANITIZE_ADDRESS__)
constexpr int kRandomCount = 200000;  // the sanitizers make each conversion far slower
#else
constexpr int kRandomCount = 2000000;
#endif

// The value with mantissa m (integer bit included) times 2^e.
long double Compose(std::uint64_t m, int e, bool negative) {
    const long double v = std::ldexp(static_cast<long double>(m), e);
    return negative ? -v : v;
}

std::string Hex(long double x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%La", x);
    return buf;
}

// Checks one value; stops reporting after a few differences.
class WriteChecker {
public:
    void Check(long double x) {
        ++checked;
        const std::string fast = CanonicalNumberText(x);
        const std::string exact = ExactCanonicalNumberText(x);
        if (fast != exact && ++failures <= 10)
            ADD_FAILURE() << Hex(x) << ": fast \"" << fast << "\", exact \"" << exact << "\"";
        CanonicalDigits d;
        if (!SplitCanonical(x, d)) return;
        ++valued;
        const long double value = ReadCanonical(d);
        const std::string written = WriteCanonical(d);
        long double read = 0;
        const bool readable = vantilo::calc_detail::ReadNumber(exact, read);
        if ((!readable || read != value || std::signbit(read) != std::signbit(value) ||
             d.length != exact.size() || written != exact) &&
            ++failures <= 10)
            ADD_FAILURE() << Hex(x) << ": text \"" << exact << "\" reads " << Hex(read)
                          << "; from the digits " << Hex(value) << ", \"" << written
                          << "\", length " << d.length;
    }
    // x and its neighbours one and two steps away on either side.
    void CheckAround(long double x) {
        Check(x);
        long double up = x;
        long double down = x;
        for (int i = 0; i < 2; ++i) {
            up = std::nextafter(up, HUGE_VALL);
            down = std::nextafter(down, -HUGE_VALL);
            Check(up);
            Check(down);
        }
    }
    int checked = 0;
    int valued = 0;  // values SplitCanonical took apart without the text
    int failures = 0;
};

TEST(NumberTextDifferential, RandomValuesWriteAsTheExactConversion) {
    std::mt19937_64 rng(20261214);
    WriteChecker w;
    // Exponents from far below the last decimal to beyond 2^127, where the fast path ends.
    std::uniform_int_distribution<int> exponent(-200, 140);
    for (int i = 0; i < kRandomCount; ++i) {
        const std::uint64_t m = rng() | (1ULL << 63);
        w.Check(Compose(m, exponent(rng) - 63, (rng() & 1) != 0));
    }
    EXPECT_EQ(w.failures, 0) << "of " << w.checked;
}

TEST(NumberTextDifferential, RandomArithmeticResultsWriteAsTheExactConversion) {
    // Values as formulas make them: quotients and products of short decimals.
    std::mt19937_64 rng(7);
    std::uniform_int_distribution<int> small(-100000, 100000);
    std::uniform_int_distribution<int> power(0, 12);
    WriteChecker w;
    for (int i = 0; i < kRandomCount / 4; ++i) {
        const long double a = small(rng) / std::pow(10.0L, power(rng));
        const long double b = small(rng) / std::pow(10.0L, power(rng));
        w.Check(a + b);
        w.Check(a * b);
        if (b != 0) w.Check(a / b);
        w.Check(std::sin(a));
    }
    EXPECT_EQ(w.failures, 0) << "of " << w.checked;
    // Most results of such formulas have a short enough text to be known without it.
    EXPECT_GT(w.valued, w.checked / 2);
}

TEST(NumberTextDifferential, BoundaryValuesWriteAsTheExactConversion) {
    WriteChecker w;
    for (const long double x : {0.0L,
                                -0.0L,
                                1.0L,
                                -1.0L,
                                0.5L,
                                0.1L,
                                0.2L,
                                0.1L + 0.2L,
                                1.0L / 3,
                                -1.0L / 3,
                                2.0L / 3,
                                1e-12L,
                                5e-13L,
                                4.9999999999e-13L,
                                1e-13L,
                                999999999999.9999995L,
                                1e20L,
                                1e26L,
                                123456789.123456789L,
                                -0.0000000000005L,
                                std::numeric_limits<long double>::min(),
                                std::numeric_limits<long double>::denorm_min(),
                                std::numeric_limits<long double>::epsilon()}) {
        w.CheckAround(x);
    }
    w.Check(std::numeric_limits<long double>::max());
    w.Check(-std::numeric_limits<long double>::max());
    // Powers of two across both ends of the fast path (2^-105 .. 2^-40, 2^62 .. 2^130).
    for (int e = -140; e <= 140; ++e) w.CheckAround(std::ldexp(1.0L, e));
    // Integers at the edges of 64 and 128 bits.
    for (const std::uint64_t m : {~0ULL, (1ULL << 63), (1ULL << 63) + 1, 10000000000000000000ULL})
        for (int e = 0; e <= 66; ++e) w.CheckAround(Compose(m, e, false));
    // Exact ties at the 13th decimal (odd multiples of 2^-13) and their neighbours.
    std::mt19937_64 rng(13);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t odd = (rng() >> (rng() % 60)) | 1;
        w.CheckAround(Compose(odd, -13, (i & 1) != 0));
    }
    // Values next to the half-way points of 12 decimals, k + 0.5 units of 1e-12.
    for (int i = 0; i < 20000; ++i) {
        const long double k = static_cast<long double>(rng() % 100000000000000ULL);
        w.CheckAround((k + 0.5L) / 1e12L);
        w.CheckAround(-(k + 0.5L) / 1e12L);
    }
    // Texts with 18 to 20 significant digits, where reading leaves the fast path.
    for (const long double x : {123456.123456789012L, 1234567.123456789012L, 12345678.123456789012L,
                                9999999.999999999999L, 9999999999999999999.0L,
                                10000000000000000000.0L, 999999999999999999.5L, 1e18L, 1e19L}) {
        w.CheckAround(x);
        w.CheckAround(-x);
    }
    // Denormals.
    for (int i = 1; i < 64; ++i) w.Check(Compose(rng() >> i, -16445, (i & 1) != 0));
    EXPECT_EQ(w.failures, 0) << "of " << w.checked;
}

// The rounding to 12 decimals known without its text, against the text: the range where the
// scaled value fits 64 bits (up to about 1.8e7) is taken apart by a shorter way, so its
// edges, its ties and the values named below are checked with their neighbours.
TEST(NumberTextDifferential, RoundedValueWithoutTextMatchesTheText) {
    WriteChecker w;
    for (const long double x : {0.0L,
                                -0.0L,
                                1e-13L,
                                -1e-13L,
                                5e-13L,
                                1.5e-12L,
                                2.5e-12L,
                                1e15L,
                                -1e15L,
                                1e15L + 0.5L,
                                999999999999999.9L,
                                18446744.073709551615L,
                                18446744.073709551616L,
                                1.8e7L,
                                1.9e7L,
                                9999999.9999999999995L,
                                0.1L,
                                0.7L,
                                1.1L * 2.2L,
                                2.42L,
                                3.3L,
                                1e7L / 3,
                                std::numeric_limits<long double>::min(),
                                std::numeric_limits<long double>::denorm_min()}) {
        w.CheckAround(x);
        w.CheckAround(-x);
    }
    // The largest magnitudes, and below them (above them lies infinity, which faults).
    for (long double x = std::numeric_limits<long double>::max(), i = 0; i < 3; ++i) {
        w.Check(x);
        w.Check(-x);
        x = std::nextafter(x, 0.0L);
    }
    std::mt19937_64 rng(1812);
    // Exact ties at the 13th decimal across the whole 64-bit range: k + 1/2 units of 1e-12
    // are no binary fractions, so ties come from odd multiples of 2^-13 and 2^-14.
    for (int i = 0; i < kRandomCount / 20; ++i) {
        const std::uint64_t odd = (rng() >> (rng() % 64)) | 1;
        w.CheckAround(Compose(odd, -13 - static_cast<int>(rng() % 2), (i & 1) != 0));
    }
    // Random values of every exponent the shorter way takes (2^-41 .. 2^25) and a little beyond.
    std::uniform_int_distribution<int> exponent(-45, 28);
    for (int i = 0; i < kRandomCount / 2; ++i) {
        const std::uint64_t m = rng() | (1ULL << 63);
        w.Check(Compose(m, exponent(rng) - 63, (rng() & 1) != 0));
    }
    // Short decimals and their products, as formulas make them.
    std::uniform_int_distribution<int> small(-99999, 99999);
    for (int i = 0; i < kRandomCount / 10; ++i) {
        const long double a = small(rng) / 100.0L;
        const long double b = small(rng) / 1000.0L;
        w.Check(a * b);
        w.Check(a + b);
        if (b != 0) w.Check(a / b);
    }
    EXPECT_EQ(w.failures, 0) << "of " << w.checked;
    EXPECT_GT(w.valued, w.checked / 2);
}

// The C library's reading in the C locale, with "," as the point.
long double LibraryRead(std::string text) {
    for (char& c : text) {
        if (c == ',') c = '.';
    }
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return strtold_l(text.c_str(), nullptr, c);
}

std::string RandomDecimal(std::mt19937_64& rng) {
    std::string s;
    const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    if (pick(4) == 0) s += pick(2) ? '-' : '+';
    const int whole = pick(22);
    const int fraction = pick(5) == 0 ? 0 : pick(24);
    for (int i = 0; i < whole; ++i) s += static_cast<char>('0' + (pick(6) == 0 ? 0 : pick(10)));
    if (fraction > 0 || pick(3) == 0) s += pick(5) == 0 ? ',' : '.';
    for (int i = 0; i < fraction; ++i) s += static_cast<char>('0' + (pick(6) == 0 ? 0 : pick(10)));
    if (whole + fraction == 0) s += '7';
    if (pick(6) == 0) {
        s += pick(2) ? 'e' : 'E';
        if (pick(2)) s += pick(2) ? '-' : '+';
        s += std::to_string(pick(40));
    }
    return s;
}

TEST(NumberTextDifferential, RandomDecimalsReadAsTheLibrary) {
    std::mt19937_64 rng(99);
    int fast = 0;
    int failures = 0;
    for (int i = 0; i < kRandomCount; ++i) {
        const std::string text = RandomDecimal(rng);
        long double x = 0;
        if (!ReadDecimalFast(text, x)) continue;
        ++fast;
        const long double expected = LibraryRead(text);
        if ((x != expected || std::signbit(x) != std::signbit(expected)) && ++failures <= 10)
            ADD_FAILURE() << text << ": fast " << Hex(x) << ", library " << Hex(expected);
    }
    EXPECT_EQ(failures, 0);
    // The common forms take the fast path; a fast path that never runs proves nothing.
    EXPECT_GT(fast, kRandomCount / 3);
}

TEST(NumberTextDifferential, FastReadingLeavesOtherFormsToTheLibrary) {
    long double x = 42;
    for (const char* text : {"", "-", ".", "e5", "1e", "1e+", "1.2.3", "1,5,3", " 1", "1 ", "0x10",
                             "inf", "nan", "12345678901234567890", "1e28", "1e-28", "--1"}) {
        EXPECT_FALSE(ReadDecimalFast(text, x)) << text;
    }
    EXPECT_EQ(x, 42);
    for (const auto& [text, value] :
         std::vector<std::pair<const char*, long double>>{{"5.", 5},
                                                          {".5", 0.5L},
                                                          {"1,5", 1.5L},
                                                          {"-0", -0.0L},
                                                          {"+2e3", 2000},
                                                          {"0000000000000000000000001", 1},
                                                          {"0e99999", 0}}) {
        ASSERT_TRUE(ReadDecimalFast(text, x)) << text;
        EXPECT_EQ(x, value) << text;
    }
}

// The numeric functions pass numbers in and out without their text; the same formulas with
// only the text handlers registered must give the same result, type and error.
TEST(NumberTextDifferential, NumericFunctionsWithoutTextAgreeWithTheirHandlers) {
    const vantilo::BuiltinTable& lane = vantilo::Builtins();
    vantilo::BuiltinTable textOnly = lane;
    std::vector<std::string> names;
    for (const auto& [name, code] : std::vector<std::pair<const char*, int>>{
             {"cos", 11},    {"sin", 12},   {"tg", 13},        {"ctg", 14},  {"abs", 15},
             {"sign", 16},   {"sqrt", 17},  {"ln", 18},        {"exp", 19},  {"arcsin", 20},
             {"arccos", 21}, {"arctg", 22}, {"arcctg", 23},    {"sh", 24},   {"ch", 25},
             {"th", 26},     {"cth", 27},   {"heaviside", 28}, {"frac", 33}, {"trunc", 34}}) {
        ASSERT_NE(lane.FindNumericFunction(code), nullptr) << name;
        textOnly.AddArgFunction(code, lane.FindArgFunction(code));
        ASSERT_EQ(textOnly.FindNumericFunction(code), nullptr) << name;
        names.emplace_back(name);
    }
    std::mt19937_64 rng(77);
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
    const std::vector<std::string> boundary = {"0",
                                               "1",
                                               "-1",
                                               "0.00000001",
                                               "-0.0000001",
                                               "0.000000011",
                                               "-0.00000011",
                                               "1e-12",
                                               "5e-13",
                                               "0.5",
                                               "1.5707963267948966",
                                               "3.14159265358979",
                                               "11356.5",
                                               "-11356.5",
                                               "11357",
                                               "1e4932",
                                               "9223372036854775807",
                                               "9223372036854775808",
                                               "-9223372036854775809",
                                               "1e30",
                                               "-1e30",
                                               "a",
                                               "\"x\"",
                                               "b",
                                               "123456789012345678.9"};
    // An argument: a boundary value, a canonical random value, or one in exponent form.
    auto argument = [&]() -> std::string {
        switch (pick(4)) {
            case 0:
                return boundary[pick(boundary.size())];
            case 1: {
                const long double x =
                    Compose(rng() | (1ULL << 63), static_cast<int>(pick(140)) - 100, pick(2) == 0);
                return CanonicalNumberText(x);
            }
            case 2: {
                char buf[64];
                const long double x =
                    Compose(rng() | (1ULL << 63), static_cast<int>(pick(200)) - 130, pick(2) == 0);
                std::snprintf(buf, sizeof buf, "%.19Le", x);
                return buf;
            }
            default:
                return std::to_string(static_cast<int>(pick(2001)) - 1000) + "." +
                       std::to_string(pick(1000000));
        }
    };
    auto fn = [&]() { return names[pick(names.size())] + "("; };
    int failures = 0;
    const int count = kRandomCount / 20;
    for (int i = 0; i < count; ++i) {
        const std::string x = argument();
        std::string formula;
        // Arguments and results held as digits, written as text, or nested.
        switch (pick(6)) {
            case 0:
                formula = fn() + x + ")";
                break;
            case 1:
                formula = fn() + x + "*1)+0";
                break;
            case 2:
                formula = fn() + fn() + x + "))";
                break;
            case 3:
                formula = "-" + fn() + x + "-" + argument() + ")/3";
                break;
            case 4:
                formula = fn() + x + ")|\"\"";
                break;
            default:
                formula = "maxval(" + fn() + x + "), " + fn() + x + ")^2)";
                break;
        }
        TCalcul withLane;
        TCalcul withText;
        withText.SetBuiltins(textOnly);
        for (TCalcul* calc : {&withLane, &withText}) {
            calc->SetVariables("a=1.1\r\nb=x");
            calc->SetFormula(formula);
        }
        const std::string r1 = withLane.Calc(0);
        const std::string r2 = withText.Calc(0);
        if ((r1 != r2 || withLane.ResultType() != withText.ResultType() ||
             withLane.CalcErrorText() != withText.CalcErrorText()) &&
            ++failures <= 10) {
            ADD_FAILURE() << formula << ": \"" << r1 << "\" " << withLane.CalcErrorText() << " / \""
                          << r2 << "\" " << withText.CalcErrorText();
        }
    }
    EXPECT_EQ(failures, 0);
}

}  // namespace
