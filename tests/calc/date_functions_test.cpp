// SPDX-License-Identifier: GPL-3.0-or-later
// Date and time functions run through Calc as a host runs them.
#include <gtest/gtest.h>

#include "functions_test_support.h"

namespace {

using functions_test::ExpectCase;
using functions_test::FormulaCase;

constexpr const char* kFault = "invalid formule";

class DateFunctions : public ::testing::TestWithParam<FormulaCase> {};
TEST_P(DateFunctions, Evaluate) {
    ExpectCase(GetParam());
}

const FormulaCase kFields[] = {
    {"year(\"2017/07/15\")", "2017", 1, ""},
    {"month(\"2017/07/15\")", "7", 1, ""},
    {"day(\"2017/07/15\")", "15", 1, ""},
    {"weekday(\"2017/07/15\")", "6", 1, ""},
    {"weekday(\"2017/07/16\")", "7", 1, ""},
    {"weekday(\"1900/01/01\")", "1", 1, ""},
    {"hour(\"2017/07/15 14:05:09\")", "14", 1, ""},
    {"minute(\"2017/07/15 14:05:09\")", "5", 1, ""},
    {"sec(\"2017/07/15 14:05:09\")", "9", 1, ""},
    {"sec(\"2017/07/15 23:59:59.999\")", "59", 1, ""},
    // A time alone lies on day 0, 30 December 1899.
    {"hour(\"14:05\")", "14", 1, ""},
    {"day(\"14:05\")", "30", 1, ""},
    {"YEAR(\"2017/07/15\")", "2017", 1, ""},
    {"year(\"0001/01/01\")", "1", 1, ""},
    {"year(\"9999/12/31\")", "9999", 1, ""},
    // Before day 0 the day is cut toward zero and the time of day is the fraction's
    // absolute value: 1899/12/29 06:00 is the stamp -1.25.
    {"day(\"1899/12/29 06:00\")", "29", 1, ""},
    {"hour(\"1899/12/29 06:00\")", "6", 1, ""},
    {"weekday(\"1899/12/29\")", "5", 1, ""},
    // Unreadable text is day 0, a Saturday.
    {"year(\"abc\")", "1899", 1, ""},
    {"month(\"abc\")", "12", 1, ""},
    {"day(\"abc\")", "30", 1, ""},
    {"weekday(\"abc\")", "6", 1, ""},
    {"hour(\"abc\")", "0", 1, ""},
    // A number is read as a date text: 2017 is a year.
    {"year(2017)", "2017", 1, ""},
    {"month(2017)", "1", 1, ""},
    {"year(42931)", "", 0, kFault},
    {"month(\"10000/01/01\")", "", 0, kFault},
};
INSTANTIATE_TEST_SUITE_P(Fields, DateFunctions, ::testing::ValuesIn(kFields));

const FormulaCase kStamps[] = {
    {"strtostamp(\"2017/07/15 14:05:09\")", "42931.586909722224", 1, ""},
    {"strtostamp(\"2017/07/15\")", "42931", 1, ""},
    {"strtostamp(\"2017/07/15 12:00\")", "42931.5", 1, ""},
    {"strtostamp(\"10:30\")", "0.4375", 1, ""},
    {"strtostamp(\"1899/12/29 06:00\")", "-1.25", 1, ""},
    {"stamptostr(42931.586909722224)", "\"2017/07/15 14:05:09.000\"", 2, ""},
    {"stamptodatestr(42931)", "\"2017/07/15\"", 2, ""},
    {"stamptotimestr(0.75)", "\"18:00:00.000\"", 2, ""},
    {"stamptostr(strtostamp(\"2017/07/15\")+1)", "\"2017/07/16 00:00:00.000\"", 2, ""},
    {"stamptodatestr(-1.25)", "\"1899/12/29\"", 2, ""},
    {"stamptostr(strtostamp(\"2017/07/15 14:05:09\") + 1/24)", "\"2017/07/15 15:05:09.000\"", 2,
     ""},
    {"stamptodatestr(\"x\")", "", 0, "Error, convert to numeric value:x"},
    {"stamptotimestr(1e400)", "", 0, kFault},
};
INSTANTIATE_TEST_SUITE_P(Stamps, DateFunctions, ::testing::ValuesIn(kStamps));

const FormulaCase kLastDay[] = {
    {"lastday(strtostamp(\"2016/02/10\"))", "29", 1, ""},
    {"lastday(strtostamp(\"2017/02/10\"))", "28", 1, ""},
    {"lastday(strtostamp(\"1900/02/10\"))", "28", 1, ""},
    {"lastday(strtostamp(\"2000/02/10\"))", "29", 1, ""},
    {"lastday(strtostamp(\"2023/04/30\"))", "30", 1, ""},
    // M0 cuts the stamp to its whole day first.
    {"lastday(42931.6)", "31", 1, ""},
    {"lastday(strtostamp(\"0001/01/01\"))", "0", 1, ""},
    {"lastday(\"x\")", "", 0, "Error, convert to numeric value:x"},
};
INSTANTIATE_TEST_SUITE_P(LastDay, DateFunctions, ::testing::ValuesIn(kLastDay));

// The calculators of these tables read a fixed clock: 2017/07/15 14:05:09.000.
const FormulaCase kCurrentMoment[] = {
    {"year(_NOW)", "2017", 1, ""},
    {"month(_DATE)", "7", 1, ""},
    {"hour(_TIME)", "14", 1, ""},
    {"sec(_NOW)", "9", 1, ""},
    {"strtostamp(_DATE)", "42931", 1, ""},
    {"stamptostr(strtostamp(_NOW))", "\"2017/07/15 14:05:09.000\"", 2, ""},
    {"lastday(strtostamp(_DATE))", "31", 1, ""},
};
INSTANTIATE_TEST_SUITE_P(CurrentMoment, DateFunctions, ::testing::ValuesIn(kCurrentMoment));

}  // namespace
