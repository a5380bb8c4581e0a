// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One line of the calculator panel's history: a formula that was evaluated and, unless the
// calculator rejected it, its result.
#include <QChar>
#include <QString>

#include <optional>

struct FormulaHistoryEntry {
    QString formula;
    std::optional<QString> result;

    bool operator==(const FormulaHistoryEntry&) const = default;
};

// A result longer than this is kept only in its beginning, in memory as in the settings file:
// a formula of a few characters can make millions, and the history is for finding formulas
// again, not for keeping every result whole.
constexpr qsizetype LongestHistoryResult = 4096;
// The history keeps this many entries, newest first; older ones go.
constexpr qsizetype HistoryEntries = 1000;

// The entry as the history keeps it: a longer result cut, with "…" after it.
inline FormulaHistoryEntry BoundedHistoryEntry(FormulaHistoryEntry entry) {
    if (entry.result && entry.result->size() > LongestHistoryResult) {
        entry.result->truncate(LongestHistoryResult);
        if (entry.result->back().isHighSurrogate()) entry.result->chop(1);
        *entry.result += QChar(0x2026);
        entry.result->squeeze();
    }
    return entry;
}
