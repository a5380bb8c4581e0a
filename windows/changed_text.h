// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a line of a clock face changed from one second to the next: both faces repaint only
// from the first differing character on (the main face also stops before the equal tail).
#include <QString>

#include <algorithm>

struct ChangedText {
    qsizetype first = 0;    // characters equal at the start
    qsizetype fromEnd = 0;  // characters equal at the end, none of them counted in `first`
};

inline ChangedText ChangedCharacters(const QString& before, const QString& after) {
    const qsizetype shorter = std::min(before.size(), after.size());
    ChangedText change;
    while (change.first < shorter && before[change.first] == after[change.first]) ++change.first;
    while (change.fromEnd < shorter - change.first &&
           before[before.size() - 1 - change.fromEnd] == after[after.size() - 1 - change.fromEnd]) {
        ++change.fromEnd;
    }
    return change;
}
