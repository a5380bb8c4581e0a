// The fast number text routines against the C library's exact conversions, over random
// and boundary values: every text written and every value read must be identical. The
// value a text reads back as, when known without the text, must be the value read.
#include <gtest/gtest.h>

#include <locale.h>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine_internal.h"
#include "number_text.h"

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

}  // namespace
