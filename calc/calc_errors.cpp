// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the engine's messages.
#include "calc/calc_errors.h"

#include <array>

namespace vantilo {
namespace {

using enum CalcErrorId;

// Builds the engine's messages from one constant table and takes them apart again. ErrorText
// indexes the table directly by id, ErrorMessage joins a row's text, the detail and the row's
// tail, and ErrorDetail cuts the detail back out by the lengths of those two ends. The checks at
// compile time tie the rows to the enum, so a misplaced row stops the build instead of giving
// another error's text.
constexpr std::array kErrors = {
    CalcErrorText{InvalidFormule, "invalid formule", ""},
    CalcErrorText{InvalidFormula, "Invalid formula (..)", ""},
    CalcErrorText{CalculatorBusy, "Calculator is busy", ""},
    CalcErrorText{InvalidExpression, "Invalid expression", ""},
    CalcErrorText{MissingOperand, "? operand ", ""},
    CalcErrorText{InvalidValues, "Invalid values", ""},
    CalcErrorText{WrongNumber, "Wrong number in ", ""},
    CalcErrorText{StringValueEnd, "String value end error", ""},
    CalcErrorText{InvalidSet, "Invalid set parameter [..]", ""},
    CalcErrorText{InvalidVariableName, "Invalid varaible name ", ""},
    CalcErrorText{InvalidFunction, "Invalid function ", "...)"},
    CalcErrorText{UnknownVariable, "Unknown variable:", ""},
    CalcErrorText{InvalidNameCharacter, "Unknown variable:", ", invalid character in name"},
    CalcErrorText{OperCode, "Internal error oper code ", ""},
    CalcErrorText{FunctionWithParams, "Internal error, function with params", ""},
    CalcErrorText{NotEnoughParams, "Not enough params", ""},
    CalcErrorText{AggregateWithoutParams, "Error, not enough params", ""},
    CalcErrorText{TooManyParams, "Too many params", ""},
    CalcErrorText{InvalidInParameter, "Invalid parameter for operation in [..]", ""},
    CalcErrorText{NotANumber, "Error, convert to numeric value:", ""},
    CalcErrorText{NestedTooDeeply, "Formula nested too deeply", ""},
    CalcErrorText{TooComplex, "Formula too complex", ""},
    CalcErrorText{TextTooLong, "Text too long", ""},
    CalcErrorText{HostMessage, "", ""},
};

// The rows are in the order of the names, so a name is its row's index.
constexpr bool InOrder() {
    for (std::size_t i = 0; i < kErrors.size(); ++i) {
        if (static_cast<std::size_t>(kErrors[i].id) != i) return false;
    }
    return true;
}
// The count is checked as well because InOrder looks only at rows that exist: with the last row
// missing it would still hold, and HostMessage would index past the end.
static_assert(InOrder() && kErrors.size() == kCalcErrorIdCount);

}  // namespace

const CalcErrorText& ErrorText(CalcErrorId id) {
    return kErrors[static_cast<std::size_t>(id)];
}

std::string ErrorMessage(CalcErrorId id, std::string_view detail) {
    const CalcErrorText& row = ErrorText(id);
    std::string message;
    message.reserve(row.text.size() + detail.size() + row.tail.size());
    message.append(row.text).append(detail).append(row.tail);
    return message;
}

std::string_view ErrorDetail(CalcErrorId id, std::string_view message) {
    const CalcErrorText& row = ErrorText(id);
    // Without this return the unsigned subtraction below would wrap for a message too short to
    // hold both ends.
    if (message.size() < row.text.size() + row.tail.size()) return {};
    // Only lengths count here; the ends are not compared. "Invalid function abs(...)" has 25
    // characters, 17 before and 4 after the detail, which leaves "abs(". The result points into
    // message and lives no longer than its text.
    return message.substr(row.text.size(), message.size() - row.text.size() - row.tail.size());
}

}  // namespace vantilo
