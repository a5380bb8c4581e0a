// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QString>

// The pixels the desktop shows, as the floating clock samples them behind itself.
class ScreenPixels {
public:
    virtual ~ScreenPixels() = default;
    // The colour of the pixel at desktop coordinates (x, y) as shown, all windows included;
    // an invalid colour where it cannot be read (never a guess).
    virtual QColor colorAt(int x, int y) const = 0;
    // Why the screen cannot be read: where the platform never allows it, before any reading;
    // else the cause of the last failed reading. Empty while reading works.
    virtual QString whyUnreadable() const { return {}; }
};
