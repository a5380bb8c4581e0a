// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every message the engine records, once, by name.
//
// Hosts and tests match these texts, so they stay exactly as they are, spelling
// included ("formule", "varaible"). A message with a detail is its text, the detail
// (a name, a formula, a code) and its tail, in that order.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vantilo {

enum class CalcErrorId : std::uint8_t {
    InvalidFormule,        // the default: arithmetic faults, an empty message
    InvalidFormula,        // a missing node, a parse that failed without a message
    CalculatorBusy,        // Calc called from inside its own run
    InvalidExpression,     // a term followed by something that is no operator
    MissingOperand,        // a factor expected
    InvalidValues,         // the exponent of "^" is no single literal or name
    WrongNumber,           // + the whole formula
    StringValueEnd,        // a string literal without its closing quote
    InvalidSet,            // a "[" set without its closing "]"
    InvalidVariableName,   // + the rest of the formula after an unclosed quoted name
    InvalidFunction,       // + the name with its "(": an unknown function
    UnknownVariable,       // + the name
    InvalidNameCharacter,  // + the name: a name that cannot start so
    OperCode,              // + the op code: no handler for it
    FunctionWithParams,    // the code under a call's marker is no function with arguments
    NotEnoughParams,
    AggregateWithoutParams,  // maxval, minval, sumval or avgval of nothing
    TooManyParams,
    InvalidInParameter,  // the right side of "in" is no set
    NotANumber,          // + the text that should have been a number
    NestedTooDeeply,     // limits: nesting of brackets, calls and sub-formulas
    TooComplex,          // limits: work of one run
    TextTooLong,         // limits: length of one text
    HostMessage,         // + the text a host recorded itself (Error with a text), as it stands
};

// How many ids there are: every table keyed by CalcErrorId has this many rows. A new id goes
// before HostMessage, which stays last.
inline constexpr std::size_t kCalcErrorIdCount =
    static_cast<std::size_t>(CalcErrorId::HostMessage) + 1;

struct CalcErrorText {
    CalcErrorId id;
    std::string_view text;  // before the detail
    std::string_view tail;  // after the detail
};

// The row of id.
const CalcErrorText& ErrorText(CalcErrorId id);
// The message of id with its detail.
std::string ErrorMessage(CalcErrorId id, std::string_view detail = {});
// The detail inside message, a message of id as ErrorMessage builds it.
std::string_view ErrorDetail(CalcErrorId id, std::string_view message);

}  // namespace vantilo
