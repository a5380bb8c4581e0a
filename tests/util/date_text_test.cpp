// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>

#include "util/uFunctions.h"

namespace {

// Stamp of a calendar date, worked out independently of the code under test.
double Stamp(int y, unsigned m, unsigned d) {
    using namespace std::chrono;
    // Day zero is 1899/12/30, so 1899/12/31 gives 1 and 0001/01/01 gives -693593.
    return static_cast<double>(
        (sys_days{year{y} / month{m} / day{d}} - sys_days{1899y / December / 30}).count());
}

long long Ms(double span) {
    // A span is in days, and a day has 86400000 ms. Rounding absorbs the error of fractions with
    // no exact binary form, so the table can compare whole milliseconds.
    return std::llround(span * 86400000.0);
}

}  // namespace

// Below zero, the whole part picks the day and the size of the fraction gives the time, counted
// forward. So -1.25 is day -1, 1899/12/29, at 06:00, not 18:00 on the 28th.
TEST(DateText, Formatting) {
    // NaN, the infinities and stamps outside the calendar share one all-zero text, so that text
    // cannot tell which of them was given.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double stamp;
        const char* text;
    };
    const Case cases[] = {
        {0.0, "1899/12/30 00:00:00.000"},
        {0.5, "1899/12/30 12:00:00.000"},
        {-1.25, "1899/12/29 06:00:00.000"},
        {-2.749999988425926, "1899/12/28 17:59:59.999"},
        {42931 + (14 * 3600 + 5 * 60 + 9.123) / 86400, "2017/07/15 14:05:09.123"},
        {42931.999999999, "2017/07/15 00:00:00.000"},  // under half a millisecond to midnight
        {0.5 + 0.49 / 86400000, "1899/12/30 12:00:00.000"},
        {0.5 + 0.51 / 86400000, "1899/12/30 12:00:00.001"},
        {-693593.0, "0001/01/01 00:00:00.000"},
        {-693593.75, "0001/01/01 18:00:00.000"},
        {-693594.0, "0000/00/00 00:00:00.000"},
        {2958465.5, "9999/12/31 12:00:00.000"},
        // Beyond 9999 the year gets a fifth digit while the calendar can name it.
        {2958466.0, "10000/01/01 00:00:00.000"},
        {1e12, "0000/00/00 00:00:00.000"},
        {nan, "0000/00/00 00:00:00.000"},
        {inf, "0000/00/00 00:00:00.000"},
        {-inf, "0000/00/00 00:00:00.000"},
    };
    for (const auto& c : cases) EXPECT_EQ(MDateTimeToStr(c.stamp), c.text) << c.stamp;
    // Converting a double this large to an integer is undefined in C++, so the range has to be
    // settled on the double itself.
    EXPECT_EQ(MDateToStr(-1e300), "0000/00/00");
    EXPECT_EQ(MDateToStr(1e300), "0000/00/00");
    EXPECT_EQ(MDateToStr(Stamp(812, 3, 4)), "0812/03/04");
    EXPECT_EQ(MTimeToStr(0.5), "12:00:00.000");
}

TEST(DateText, ReadDate) {
    struct Case {
        const char* text;
        double stamp;
    };
    // Months outside 1 to 12 carry into the year: 180 is 15 times 12, hence December of 2017 + 14.
    // The day then counts on from the first of that month, so 2016/02/30 is February 1 plus 29
    // days, March 1. An unreadable month counts as 1 but an unreadable day as 0, the last day of
    // the month before. Results before 0001/01/01 are raised to it, while a refused text gives 0,
    // which is also the stamp of 1899/12/30.
    const Case cases[] = {
        {"2017/07/15", 42931},
        {"2017 / 7 / 15", 42931},
        {"\"2017/07/15\"", 42931},
        {"  2017/07/15\t", 42931},
        {"2017/07/15 10:30", 42931},
        {"2017   /07/15", Stamp(2017, 1, 1)},  // one pass leaves two blanks: a time part
        {"2017/07", Stamp(2017, 1, 7)},        // two fields: year and day
        {"2017", Stamp(2017, 1, 1)},
        {"2017/13/01", Stamp(2018, 1, 1)},
        {"2017/00/01", Stamp(2016, 12, 1)},
        {"2017/-12/01", Stamp(2015, 12, 1)},
        {"2017/24/01", Stamp(2018, 12, 1)},
        {"2017/180/01", Stamp(2031, 12, 1)},
        {"2017/03/00", Stamp(2017, 2, 28)},
        {"2016/02/30", Stamp(2016, 3, 1)},
        {"2017/01/32", Stamp(2017, 2, 1)},
        {"2017/xx/15", Stamp(2017, 1, 15)},
        {"2017/07/xx", Stamp(2017, 6, 30)},
        {"2017//15", Stamp(2016, 12, 31)},  // the day field "/15" is not a number
        {"+2017/07/15", 0},                 // must start with a digit
        {"0/07/15", Stamp(1, 1, 1)},
        {"1/1/-5", Stamp(1, 1, 1)},
        {"1/-2147483648/1", Stamp(1, 1, 1)},
        {"9999/12/31", Stamp(9999, 12, 31)},
        {"9999/12/32", Stamp(9999, 12, 31) + 1},  // the day may run past 9999
        {"2017/1/2147483647", Stamp(2017, 1, 1) + 2147483646.0},
        {"2017/07/2147483648", Stamp(2017, 6, 30)},  // beyond 32 bits: not a number
        {"abc", 0},
        {"", 0},
        {"-2017/01/01", 0},
        {"/2017", 0},
        {"15.07.2017", Stamp(1, 1, 1)},  // no "/", not a whole number: year stays 1
    };
    // Exact comparison works because these stamps are whole numbers, far below the size where a
    // double loses units.
    for (const auto& c : cases) EXPECT_EQ(MStrToDate(c.text), c.stamp) << c.text;
}

// The limit applies to the year after the months are carried: 9999/13/1 becomes January 10000 and
// raises, though 9999/12/32 passes in ReadDate because its excess is in the day.
TEST(DateText, YearAboveTenThousandRaises) {
    for (const char* text :
         {"10000/1/1", "9999/13/1", "\"10000/01/01\"", "2017/2147483647/1", "2147483647"}) {
        EXPECT_THROW(MStrToDate(text), EDateEncodeError) << text;
        EXPECT_THROW(MStrToDateTime(text), EDateEncodeError) << text;
    }
    EXPECT_THROW(MStrToDateTime("10000/1/1 10:00"), EDateEncodeError);
    // The time reader does not judge the date part, so the same text that raises above is accepted
    // here.
    EXPECT_NO_THROW(MStrToTime("10000/1/1 10:00"));
}

TEST(DateText, ReadTime) {
    struct Case {
        const char* text;
        long long ms;
    };
    // Fields are added with their own signs and without upper limits: -1:30 is -3600000 + 1800000
    // = -1800000 ms, and 0:90 is an hour and a half. As -0 is plain zero, -0:30 stays positive. An
    // unreadable later field adds nothing, which leaves 10:30.5 at ten hours.
    const Case cases[] = {
        {"10:30", 37800000},
        {"10 : 30", 37800000},
        {"\" 10:30 \"", 37800000},
        {"5", 18000000},
        {"90", 324000000},
        {"1:2:3.4", 3723004},  // the digits after "." count milliseconds
        {"12:00:00.5", 43200005},
        {"12:00:00.500", 43200500},
        {"1:2:3", 3723000},
        {"10:30.5", 36000000},  // "30.5" is not a whole number of minutes
        {"0:90", 5400000},
        {"-6", -21600000},
        {"-25", -90000000},
        {"-1:30", -1800000},  // the sign belongs to the hours alone
        {"-0:30", 1800000},
        {"0:-59", -3540000},
        {"-0:59", 3540000},
        {"-1:00:00.001", -3599999},
        {"0:0:0.-1000", -1000},
        {"2017/07/15 10:30", 37800000},
        {"2017/07/15   10 :  30", 37800000},
        {"2147483647:2147483647:2147483647.2147483647",
         2147483647LL * (3600000 + 60000 + 1000 + 1)},
        {"-2147483648", -2147483648LL * 3600000},
        {"2147483648", 0},
        {"abc", 0},
        {"", 0},
        {":30", 0},
        {"-:30", 1800000},
    };
    for (const auto& c : cases) EXPECT_EQ(Ms(MStrToTime(c.text)), c.ms) << c.text;
    // A quarter of a day is exact in binary, so this needs no rounding and fixes the unit as days.
    EXPECT_EQ(MStrToTime("-6"), -0.25);
    EXPECT_EQ(MTimeToStr(MStrToTime("1:2:3.4")), "01:02:03.004");
}

TEST(DateText, ReadDateTime) {
    struct Case {
        const char* text;
        double stamp;
    };
    const Case cases[] = {
        {"2017/07/15 10:30", 42931.4375},
        {"10:30", 0.4375},
        {"2017/07/15", 42931},
        {"15.07.2017 10:30", 0.4375},  // a date with dots is no date here
        {"1899/12/29 06:00", -1.25},
        {"1899/12/29 -6:00", -2.749999988425926},
        {"1899/12/30 -6:00", -0.25},
        {"\"2017/07/15 12:00\"", 42931.5},
        {"abc", 0},
    };
    // Joining a date and a time can round in the last bits, so a few units of difference are
    // allowed here, unlike in ReadDate.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(MStrToDateTime(c.text), c.stamp) << c.text;
    EXPECT_EQ(MDateTimeToStr(MStrToDateTime("1899/12/29 -6:00")), "1899/12/28 17:59:59.999");
}

// Every date-time written in the fixed form reads back to the same text, on both
// sides of 1899/12/30.
TEST(DateText, WrittenStampsReadBack) {
    // The reader takes the digits after the point as a count of milliseconds, so this holds only
    // while the writer pads them to three: 1 ms must be written as .001.
    for (const char* text :
         {"0001/01/01 00:00:00.000", "0001/01/01 23:59:59.999", "1899/12/29 00:00:00.001",
          "1899/12/30 23:59:59.999", "1600/02/29 12:34:56.789", "2017/07/15 14:05:09.123",
          "9999/12/31 23:59:59.999"}) {
        EXPECT_EQ(MDateTimeToStr(MStrToDateTime(text)), text);
    }
}

// The number is a least width, filled on the left. A width below the text's length, zero or
// negative leaves the text as it is.
TEST(DateText, Prefix) {
    EXPECT_EQ(Prefix(5, '0', "42"), "00042");
    EXPECT_EQ(Prefix(2, '0', "123"), "123");
    EXPECT_EQ(Prefix(0, '0', "42"), "42");
    EXPECT_EQ(Prefix(-3, '0', "42"), "42");
    EXPECT_EQ(Prefix(3, ' ', ""), "   ");
    EXPECT_EQ(Prefix(1000, '*', "x").size(), 255u);  // a short string holds 255
    // The limit of 255 holds back the filling only; a text that is already longer comes back
    // whole.
    EXPECT_EQ(Prefix(2, '0', std::string(300, 'y')).size(), 300u);
}
