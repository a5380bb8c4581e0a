// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the floating clock and the info window need of the main window, and no more: they see
// it through this interface, never through its controls.
#include <cstdint>

class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;

    // Whether German is the interface language chosen on the main window (else English).
    virtual bool germanChosen() const = 0;
    // Sets how many ticks are left before the floating clock's next colour check.
    virtual void setColourCheckTicks(std::int32_t ticks) = 0;
};
