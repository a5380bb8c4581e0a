// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc_error_text.h"

#include <QCoreApplication>

#include <array>

namespace {

using enum vantilo::CalcErrorId;

struct Translation {
    vantilo::CalcErrorId id;
    const char* source;  // the engine's text with "%1" for its detail, or nullptr
};

// One row per id, in the order of the ids. The sources are the engine's texts as the
// catalogues know them, so a translation stays keyed to the text it was made for.
constexpr std::array kTranslations = {
    Translation{InvalidFormule, QT_TRANSLATE_NOOP("CalcErrors", "invalid formule")},
    Translation{InvalidFormula, QT_TRANSLATE_NOOP("CalcErrors", "Invalid formula (..)")},
    Translation{CalculatorBusy, QT_TRANSLATE_NOOP("CalcErrors", "Calculator is busy")},
    Translation{InvalidExpression, QT_TRANSLATE_NOOP("CalcErrors", "Invalid expression")},
    Translation{MissingOperand, QT_TRANSLATE_NOOP("CalcErrors", "? operand ")},
    Translation{InvalidValues, QT_TRANSLATE_NOOP("CalcErrors", "Invalid values")},
    Translation{WrongNumber, QT_TRANSLATE_NOOP("CalcErrors", "Wrong number in %1")},
    Translation{StringValueEnd, QT_TRANSLATE_NOOP("CalcErrors", "String value end error")},
    Translation{InvalidSet, QT_TRANSLATE_NOOP("CalcErrors", "Invalid set parameter [..]")},
    Translation{InvalidVariableName, QT_TRANSLATE_NOOP("CalcErrors", "Invalid varaible name %1")},
    Translation{InvalidFunction, QT_TRANSLATE_NOOP("CalcErrors", "Invalid function %1...)")},
    Translation{UnknownVariable, QT_TRANSLATE_NOOP("CalcErrors", "Unknown variable:%1")},
    Translation{InvalidNameCharacter,
                QT_TRANSLATE_NOOP("CalcErrors", "Unknown variable:%1, invalid character in name")},
    Translation{OperCode, QT_TRANSLATE_NOOP("CalcErrors", "Internal error oper code %1")},
    Translation{FunctionWithParams,
                QT_TRANSLATE_NOOP("CalcErrors", "Internal error, function with params")},
    Translation{NotEnoughParams, QT_TRANSLATE_NOOP("CalcErrors", "Not enough params")},
    Translation{AggregateWithoutParams,
                QT_TRANSLATE_NOOP("CalcErrors", "Error, not enough params")},
    Translation{TooManyParams, QT_TRANSLATE_NOOP("CalcErrors", "Too many params")},
    Translation{InvalidInParameter,
                QT_TRANSLATE_NOOP("CalcErrors", "Invalid parameter for operation in [..]")},
    Translation{NotANumber, QT_TRANSLATE_NOOP("CalcErrors", "Error, convert to numeric value:%1")},
    Translation{NestedTooDeeply, QT_TRANSLATE_NOOP("CalcErrors", "Formula nested too deeply")},
    Translation{TooComplex, QT_TRANSLATE_NOOP("CalcErrors", "Formula too complex")},
    Translation{TextTooLong, QT_TRANSLATE_NOOP("CalcErrors", "Text too long")},
    Translation{HostMessage, nullptr},
};

// Every id has its row, and a row's index is its id: a new id without a row, or rows out of
// order, do not build.
constexpr bool KeyedById() {
    for (std::size_t i = 0; i < kTranslations.size(); ++i) {
        if (static_cast<std::size_t>(kTranslations[i].id) != i) return false;
    }
    return true;
}
static_assert(KeyedById() && kTranslations.size() == vantilo::kCalcErrorIdCount);

}  // namespace

const char* CalcErrorSource(vantilo::CalcErrorId id) {
    return kTranslations[static_cast<std::size_t>(id)].source;
}

QString CalcErrorForDisplay(vantilo::CalcErrorId id, const QString& detail) {
    const char* source = CalcErrorSource(id);
    if (source == nullptr) return detail;
    const QString shown = QCoreApplication::translate("CalcErrors", source);
    return shown.contains(QLatin1String("%1")) ? shown.arg(detail) : shown;
}
