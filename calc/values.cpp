// SPDX-License-Identifier: GPL-3.0-or-later
// The value routines: number text in and out, independent of the locale.
#include <locale.h>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "calc/engine_internal.h"
#include "calc/number_text.h"
#include "calc/ucalcul.h"

using vantilo::calc_detail::Trim;

namespace {

// The "C" locale, so that reading a number never depends on LANG.
locale_t CLocale() {
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

bool IsDigitChar(char c) {
    return c >= '0' && c <= '9';
}

// Checks the decimal form: [blanks][sign]digits[.digits][e[sign]digits], with digits
// on at least one side of the point.
bool IsDecimalText(const std::string& t) {
    std::size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t intDigits = 0;
    while (i < t.size() && IsDigitChar(t[i])) ++i, ++intDigits;
    std::size_t fracDigits = 0;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && IsDigitChar(t[i])) ++i, ++fracDigits;
    }
    if (intDigits + fracDigits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < t.size() && IsDigitChar(t[i])) ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    return i == t.size();
}

}  // namespace

namespace vantilo::calc_detail {

bool ReadNumber(std::string_view view, long double& X) {
    // Most numbers are read exactly by integer arithmetic; the rest by the C library.
    while (!view.empty() && IsTrimChar(view.front())) view.remove_prefix(1);
    while (!view.empty() && IsTrimChar(view.back())) view.remove_suffix(1);
    if (ReadDecimalFast(view, X)) return true;
    std::string t(view);
    for (char& c : t) {
        if (c == ',') c = '.';
    }
    if (!IsDecimalText(t)) return false;
    const long double v = strtold_l(t.c_str(), nullptr, CLocale());
    // A magnitude beyond the extended range is not a number the engine can hold.
    if (!std::isfinite(v)) return false;
    X = v;
    return true;
}

}  // namespace vantilo::calc_detail

long double TCalcul::M1(const std::string& S) {
    long double x = 0;
    if (vantilo::calc_detail::ReadNumber(S, x)) return x;
    Error(vantilo::CalcErrorId::NotANumber, S);
    return 0;
}

std::int32_t TCalcul::M0(const std::string& S) {
    if (FErr) return 0;
    long double x = M1(S);
    if (x > 0) x += 1e-7L;
    if (x < 0) x -= 1e-7L;
    x = std::trunc(x);
    // Beyond the 32-bit range the value saturates.
    if (x >= static_cast<long double>(INT32_MAX)) return INT32_MAX;
    if (x <= static_cast<long double>(INT32_MIN)) return INT32_MIN;
    return static_cast<std::int32_t>(x);
}

std::string TCalcul::M2(long double X) const {
    if (!std::isfinite(X)) throw vantilo::CalcFault();
    return vantilo::calc_detail::CanonicalNumberText(X);
}

bool TCalcul::IsString(const std::string& S) const {
    const std::string t = Trim(S);
    return !t.empty() && t.front() == FQuote && t.back() == FQuote;
}
