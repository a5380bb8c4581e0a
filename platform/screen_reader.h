// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>

// What the floating clock reads from the screen.
class ScreenReader {
public:
    virtual ~ScreenReader() = default;
    // The colour of the pixel at desktop coordinates (x, y) as shown, all windows included;
    // black where the platform refuses to read the screen.
    virtual QColor colorAt(int x, int y) const = 0;
};
