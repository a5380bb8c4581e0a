// SPDX-License-Identifier: GPL-3.0-or-later
// One row per error id, in the order of the ids, with its name and its message in English and
// German.
#include "calc/calc_error_messages.h"

#include <array>

namespace vantilo {
namespace {

using enum CalcErrorId;

// One error's texts. A "%1" in a message is the place for the detail, such as a variable name;
// both messages are null where the detail is itself the whole message.
struct Messages {
    CalcErrorId id;
    std::string_view name;
    const char* english;
    const char* german;
};

// The array takes its size from the rows listed, which is what lets the assertion below notice a
// missing one.
constexpr std::array kMessages = {
    Messages{InvalidFormule, "InvalidFormule", "Invalid formula", "Ungültige Formel"},
    Messages{InvalidFormula, "InvalidFormula", "Invalid formula (brackets)",
             "Ungültige Formel (Klammern)"},
    Messages{CalculatorBusy, "CalculatorBusy", "The calculator is busy",
             "Der Rechner ist beschäftigt"},
    Messages{InvalidExpression, "InvalidExpression", "Invalid expression", "Ungültiger Ausdruck"},
    Messages{MissingOperand, "MissingOperand", "Missing or unknown operand",
             "Operand fehlt oder ist unbekannt"},
    Messages{InvalidValues, "InvalidValues", "Invalid values", "Ungültige Werte"},
    Messages{WrongNumber, "WrongNumber", "Wrong number in %1", "Falsche Zahl in %1"},
    Messages{StringValueEnd, "StringValueEnd", "Error at the end of a text",
             "Fehler am Ende eines Textes"},
    Messages{InvalidSet, "InvalidSet", "Invalid set parameter [..]",
             "Ungültiger Mengenparameter [..]"},
    Messages{InvalidVariableName, "InvalidVariableName", "Invalid variable name %1",
             "Ungültiger Variablenname %1"},
    Messages{InvalidFunction, "InvalidFunction", "Invalid function %1...)",
             "Ungültige Funktion %1...)"},
    Messages{UnknownVariable, "UnknownVariable", "Unknown variable: %1", "Unbekannte Variable: %1"},
    Messages{InvalidNameCharacter, "InvalidNameCharacter",
             "Unknown variable: %1, invalid character in name",
             "Unbekannte Variable: %1, ungültiges Zeichen im Namen"},
    Messages{OperCode, "OperCode", "Internal error, operation code %1",
             "Interner Fehler, Operationscode %1"},
    Messages{FunctionWithParams, "FunctionWithParams", "Internal error: function with parameters",
             "Interner Fehler: Funktion mit Parametern"},
    Messages{NotEnoughParams, "NotEnoughParams", "Not enough parameters", "Zu wenige Parameter"},
    Messages{AggregateWithoutParams, "AggregateWithoutParams", "Error: not enough parameters",
             "Fehler: zu wenige Parameter"},
    Messages{TooManyParams, "TooManyParams", "Too many parameters", "Zu viele Parameter"},
    Messages{InvalidInParameter, "InvalidInParameter",
             "Invalid parameter for the operation in [..]",
             "Ungültiger Parameter für die Operation in [..]"},
    Messages{NotANumber, "NotANumber", "Cannot convert to a number: %1",
             "Fehler beim Umwandeln in eine Zahl: %1"},
    Messages{NestedTooDeeply, "NestedTooDeeply", "Formula nested too deeply",
             "Formel zu tief verschachtelt"},
    Messages{TooComplex, "TooComplex", "Formula too complex", "Formel zu komplex"},
    Messages{TextTooLong, "TextTooLong", "Text too long", "Text zu lang"},
    Messages{HostMessage, "HostMessage", nullptr, nullptr},
};

// Every id has its row, and a row's index is its id: a new id without a row, or rows out of
// order, do not build.
constexpr bool KeyedById() {
    for (std::size_t i = 0; i < kMessages.size(); ++i) {
        if (static_cast<std::size_t>(kMessages[i].id) != i) return false;
    }
    return true;
}
// Both halves are needed: without the last row every remaining index would still match its id, and
// only the size comparison would fail.
static_assert(KeyedById() && kMessages.size() == kCalcErrorIdCount);

// Indexes without a range check, so id must be one of the enumerators and not a number cast from
// elsewhere. The row is static, so the reference stays valid.
const Messages& RowOf(CalcErrorId id) {
    return kMessages[static_cast<std::size_t>(id)];
}

}  // namespace

// Any language other than German gets the English text. The result is null for HostMessage, so
// callers must test it before use.
const char* CalcErrorPattern(CalcErrorId id, MessageLanguage language) {
    const Messages& row = RowOf(id);
    return language == MessageLanguage::German ? row.german : row.english;
}

// Fills the detail into the pattern. UnknownVariable in English with detail "x1" finds the slot at
// 18, keeps the 18 characters before it and gives "Unknown variable: x1".
std::string TranslatedCalcError(CalcErrorId id, MessageLanguage language, std::string_view detail) {
    const char* pattern = CalcErrorPattern(id, language);
    // Must come before the string_view is built, which may not be made from a null pointer.
    if (pattern == nullptr) return std::string(detail);
    const std::string_view text(pattern);
    const std::size_t slot = text.find("%1");
    // A pattern without a slot drops the detail, even when one was passed.
    if (slot == std::string_view::npos) return std::string(text);
    std::string message;
    message.reserve(text.size() + detail.size());
    // Only the first "%1" is replaced, and the detail is not searched again, so a "%1" inside it
    // stays as text. The 2 skips the slot itself.
    message.append(text.substr(0, slot)).append(detail).append(text.substr(slot + 2));
    return message;
}

// The name is the same in every language and matches the enumerator's spelling; it views a string
// literal, so it never dangles.
std::string_view CalcErrorIdName(CalcErrorId id) {
    return RowOf(id).name;
}

// Chooses German for "de" alone or followed by a territory, encoding or modifier, as in
// "de_DE.UTF-8". Everything else is English, including an empty locale, "DE" and "de-DE", because
// the comparison is exact.
MessageLanguage MessageLanguageOfLocale(std::string_view locale) {
    if (locale.size() < 2 || locale.substr(0, 2) != "de") return MessageLanguage::English;
    // Has to return here, since a two-character locale has no third character to read below.
    if (locale.size() == 2) return MessageLanguage::German;
    const char next = locale[2];
    // The separator test keeps longer codes that merely begin with "de", such as "deu", from
    // counting as German.
    return next == '_' || next == '.' || next == '@' ? MessageLanguage::German
                                                     : MessageLanguage::English;
}

}  // namespace vantilo
