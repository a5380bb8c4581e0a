// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>

#include "calc/ucalcul.h"

namespace {

double Stamp(int y, unsigned m, unsigned d) {
    using namespace std::chrono;
    return static_cast<double>(
        (sys_days{year{y} / month{m} / day{d}} - sys_days{1899y / December / 30}).count());
}

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

}  // namespace

TEST(NumberBases, NumBase) {
    struct Case {
        std::int32_t n, base;
        const char* text;
    };
    const Case cases[] = {
        {10, 2, "1010"},
        {0, 7, "0"},
        {255, 16, "FF"},
        {5, 2, "101"},
        {kMax, 16, "7FFFFFFF"},
        {kMax, 2, "1111111111111111111111111111111"},
        {5, 1, ""},
        {5, 17, ""},
        {5, -2, ""},
        // Negative numbers: a sign and the digits of the magnitude.
        {-255, 16, "-FF"},
        {-1, 2, "-1"},
        {kMin, 16, "-80000000"},
        {kMin, 2, "-10000000000000000000000000000000"},  // all 32 digit places
    };
    for (const auto& c : cases) EXPECT_EQ(NumBase(c.n, c.base), c.text) << c.n << " " << c.base;
}

TEST(NumberBases, BaseNum) {
    struct Case {
        const char* text;
        std::int32_t base, value;
    };
    const Case cases[] = {
        {"ff", 16, 255},
        {"00012", 10, 12},
        {"000", 8, 0},
        {"", 8, 0},
        {"1G", 16, -1},
        {"-5", 10, -1},
        {" 5", 10, -1},
        {"1.0", 10, -1},
        {"12", 1, -1},
        {"12", 17, -1},
        {"9", 2, 9},  // a digit is not checked against the base
        {"F", 10, 15},
        {"7FFFFFFF", 16, kMax},
        {"80000000", 16, kMin},
        {"FFFFFFFF", 16, -1},           // wraps onto the failure mark
        {"100000000", 16, 0},           // wraps to zero
        {"7FFFFFFFFFFFFFFF", 16, -1},   // 16^15 still fits; the sum keeps its low 32 bits
        {"F000000000000000", 16, 0},    // the 64-bit product wraps as well
        {"10000000000000000", 16, -1},  // 16^16 is beyond 64 bits
        {"1000000000000000000000000000000000000000000000000000000000000000", 2, -1},  // 2^63
        {"100000000000000000000000000000000000000000000000000000000000000", 2, 0},    // 2^62
    };
    for (const auto& c : cases) EXPECT_EQ(BaseNum(c.text, c.base), c.value) << c.text;
    EXPECT_EQ(BaseNum(std::string(100000, '0') + "1", 2), 1);
    EXPECT_EQ(BaseNum(std::string(100000, '1'), 2), -1);
}

TEST(NumberBases, WrittenDigitsReadBack) {
    for (std::int32_t base = 2; base <= 16; ++base) {
        for (std::int32_t n : {0, 1, 7, 15, 16, 255, 65535, 1000000007, kMax}) {
            EXPECT_EQ(BaseNum(NumBase(n, base), base), n) << n << " base " << base;
        }
    }
}

TEST(NumberBases, LastDay) {
    struct Case {
        double stamp;
        int days;
    };
    const Case cases[] = {
        {Stamp(2024, 2, 1), 29},
        {Stamp(2024, 2, 29) + 0.99, 29},  // the time of day does not matter
        {Stamp(1900, 2, 10), 28},
        {Stamp(2000, 2, 10), 29},
        {Stamp(2023, 4, 30), 30},
        {Stamp(2023, 12, 31), 31},
        {Stamp(1, 1, 1), 0},
        {Stamp(1, 1, 2), 31},
        {Stamp(1, 1, 1) - 1, 0},
        {-1.25, 31},  // 1899/12/29
        {Stamp(9999, 12, 31), 31},
        {Stamp(10000, 2, 1), 29},  // past 9999 the calendar goes on
        {Stamp(10100, 2, 1), 28},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), 0},
        {-std::numeric_limits<double>::infinity(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(LastDay(c.stamp), c.days) << c.stamp;
    // Stamps far beyond the calendar still name a month length.
    for (double far : {1e15, 1e300}) {
        EXPECT_GE(LastDay(far), 28);
        EXPECT_LE(LastDay(far), 31);
    }
    EXPECT_EQ(DaysPerMonth[2], 28);
}
