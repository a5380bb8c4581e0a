// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One line of the calculator panel's history: a formula that was evaluated and, unless the
// calculator rejected it, its result.
#include <QString>

#include <optional>

struct FormulaHistoryEntry {
    QString formula;
    std::optional<QString> result;

    bool operator==(const FormulaHistoryEntry&) const = default;
};
