// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>

// The pixels the desktop shows, as the floating clock samples them behind itself.
class ScreenPixels {
public:
    virtual ~ScreenPixels() = default;
    // The colour of the pixel at desktop coordinates (x, y) as shown, all windows included;
    // black where the platform refuses to read the screen.
    virtual QColor colorAt(int x, int y) const = 0;
};
