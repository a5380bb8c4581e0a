// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Locale-free date and time text: year first, "/" between date fields, ":" between
// time fields, "." before milliseconds. A stamp is a count of days since 1899-12-30;
// its fraction is the time of day (for a negative stamp, the fraction's magnitude).
#include <stdexcept>
#include <string>

// Raised when a date text names a year above 9999.
class EDateEncodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Stamps of the first and last representable dates, 0001-01-01 and 9999-12-31.
inline constexpr double kMinDateStamp = -693593.0;
inline constexpr double kMaxDateStamp = 2958465.0;

// yyyy/mm/dd of the stamp's day (cut toward zero). A stamp at or below -693594, or
// one that is not a number, has no date: 0000/00/00. Years past 9999 are written
// with all their digits up to 32767; stamps beyond that have no date either.
std::string MDateToStr(double DT);
// hh:mm:ss.zzz of the time of day, rounded to the nearest millisecond.
std::string MTimeToStr(double DT);
// MDateToStr, a blank, MTimeToStr.
std::string MDateTimeToStr(double DT);
// Reads y/m/d (fields may be missing, out of range or malformed; a time after a
// blank is ignored). Never fails except with EDateEncodeError for a year above 9999.
double MStrToDate(const std::string& DT);
// Reads h:m:s.ms as a signed span of days; a date in front of the time is dropped.
double MStrToTime(const std::string& DT);
// Reads a date, a time, or a date followed by a time.
double MStrToDateTime(const std::string& DT);
// S padded on the left with C to at least Count characters (at most 255); never cut.
std::string Prefix(int Count, char C, const std::string& S);
