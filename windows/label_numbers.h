// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hidden state labels keep counters and flags as decimal text in their captions.
#include <QLabel>

#include <cstdint>

inline std::int32_t LabelValue(const QLabel* label) {
    return label->text().toInt();
}

inline void SetLabelValue(QLabel* label, std::int32_t value) {
    label->setText(QString::number(value));
}
