// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "screen_reader.h"

// The screen through Qt: the screen's available geometry and a one-pixel screen grab.
class QtScreenReader final : public ScreenReader {
public:
    QColor colorAt(int x, int y) const override;
};
