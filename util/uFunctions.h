#pragma once
// Locale-free date and time text: year first, "/" between date fields, ":" between
// time fields, "." before milliseconds. A stamp is a count of days since 1899-12-30.
#include <stdexcept>
#include <string>

// Raised when a date text names a year above 9999.
class EDateEncodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string MDateToStr(double DT);
std::string MTimeToStr(double DT);
std::string MDateTimeToStr(double DT);
double MStrToDate(const std::string& DT);
double MStrToTime(const std::string& DT);
double MStrToDateTime(const std::string& DT);
// S padded on the left with C to at least Count characters; never cut.
std::string Prefix(int Count, char C, const std::string& S);
