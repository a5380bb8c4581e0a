// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The value a host hands back for a variable: nothing, a text, a whole number or a
// real number. Its text form is the usual one: 7 gives "7", 2.5 gives "2.5".
#include <cstdint>
#include <string>
#include <variant>

using TVariableValue = std::variant<std::monostate, std::string, std::int64_t, double>;

std::string VariantToText(const TVariableValue& Value);
