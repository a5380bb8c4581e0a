// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "screen_pixels.h"

// The screen's pixels through Qt: a one-pixel grab of the desktop.
class QtScreenPixels final : public ScreenPixels {
public:
    QColor colorAt(int x, int y) const override;
};
