// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A hidden label as the store of a timing aid's counter or flag. Bound to the form's pointer
// to the label, so it may be made before the form's setup fills that pointer in.
#include <QLabel>

#include "aid_cell.h"
#include "label_numbers.h"

class LabelCell final : public AidCell {
public:
    explicit LabelCell(QLabel* const& label) : label_(label) {}
    std::int32_t value() const override { return LabelValue(label_); }
    void setValue(std::int32_t value) override { SetLabelValue(label_, value); }

private:
    QLabel* const& label_;
};
