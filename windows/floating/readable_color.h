// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The floating clock's text colour, and the outline that keeps it readable where the desktop
// behind it cannot be seen.
#include <QColor>

// The complement of Background (every component v becomes 255 - v), unless that reads poorly
// on it or is the Hidden colour (which the window never shows): then black or white, whichever
// stands out more. A mid-grey background has a mid-grey complement, hence the fallback.
QColor ReadableTextColor(const QColor& background, const QColor& hidden);

// The contrast ratio of two colours, from 1 (none) to 21 (black on white), after their
// relative luminance.
double ContrastRatio(const QColor& a, const QColor& b);

// Black or white, whichever stands out more against Color.
QColor ContrastingColor(const QColor& color);

// How the text is drawn: its colour, and an outline around each glyph (invalid: none).
struct TextLook {
    QColor color;
    QColor outline;
    bool operator==(const TextLook&) const = default;
};

// The look of the clock's text. Fixed is the colour the user chose (invalid while the colour
// follows the desktop); Behind is what the screen shows behind the clock (invalid where it
// cannot be read). Where the screen is read, the automatic colour follows it and nothing is
// outlined. Where it cannot be read no colour is guessed: light text with a dark outline reads
// on any background, and a fixed colour keeps its choice with an outline that contrasts with it.
TextLook ChooseTextLook(const QColor& fixed, const QColor& behind, const QColor& hidden);
