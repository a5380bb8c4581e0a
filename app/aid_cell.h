// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a timing aid keeps a counter or a ringing flag. In the main window the cell is a
// hidden label's caption (label_numbers.h); a test gives a plain number.
#include <cstdint>

class AidCell {
public:
    virtual ~AidCell() = default;
    virtual std::int32_t value() const = 0;
    virtual void setValue(std::int32_t value) = 0;
};

class PlainCell final : public AidCell {
public:
    explicit PlainCell(std::int32_t value = 0) : value_(value) {}
    std::int32_t value() const override { return value_; }
    void setValue(std::int32_t value) override { value_ = value; }

private:
    std::int32_t value_;
};
