// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Extended values narrowed to double, as the date functions and the aggregates
// hold them. A value beyond the double range is an overflow, reported as the
// engine's arithmetic fault rather than left to an undefined conversion.
#include <cmath>
#include <limits>

#include "calc/builtins.h"

namespace vantilo {

inline double NarrowToDouble(long double x) {
    if (std::isnan(x)) throw CalcFault();
    if (std::fabs(x) > static_cast<long double>(std::numeric_limits<double>::max())) {
        throw CalcFault();
    }
    return static_cast<double>(x);
}

}  // namespace vantilo
