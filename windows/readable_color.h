// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The floating clock's automatic text colour.
#include <QColor>

// The complement of Background (every component v becomes 255 - v), unless that reads poorly
// on it or is the Hidden colour (which the window never shows): then black or white, whichever
// stands out more. A mid-grey background has a mid-grey complement, hence the fallback.
QColor ReadableTextColor(const QColor& background, const QColor& hidden);

// The contrast ratio of two colours, from 1 (none) to 21 (black on white), after their
// relative luminance.
double ContrastRatio(const QColor& a, const QColor& b);
