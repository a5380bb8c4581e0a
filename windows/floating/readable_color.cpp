// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/floating/readable_color.h"

#include <algorithm>
#include <cmath>

namespace {

// Large bold text stays readable down to about this ratio.
constexpr double MinimumContrast = 3.0;

// Turns an sRGB component of 0 to 255 into linear light from 0 to 1, since luminance weights hold
// only for linear values; 128 gives about 0.216.
double Linear(int component) {
    const double c = component / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& color) {
    const QColor rgb = color.toRgb();
    return 0.2126 * Linear(rgb.red()) + 0.7152 * Linear(rgb.green()) + 0.0722 * Linear(rgb.blue());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // Adding 0.05 keeps the divisor above zero for black, and larger over smaller makes the
    // argument order irrelevant.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ContrastingColor(const QColor& color) {
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // A tie goes to black. Grey 128 gives about 5.3 against black and 3.9 against white, so black.
    return ContrastRatio(black, color) >= ContrastRatio(white, color) ? black : white;
}

QColor ReadableTextColor(const QColor& background, const QColor& hidden) {
    const QColor rgb = background.toRgb();
    const QColor complement(255 - rgb.red(), 255 - rgb.green(), 255 - rgb.blue());
    // Both sides are in RGB form because QColor comparison also compares the colour model.
    // Background 15, 15, 15 with hidden 240, 240, 240 fails here and gets white.
    if (complement != hidden.toRgb() && ContrastRatio(complement, rgb) >= MinimumContrast) {
        return complement;
    }
    return ContrastingColor(rgb);
}

TextLook ChooseTextLook(const QColor& fixed, const QColor& behind, const QColor& hidden) {
    if (fixed.isValid()) {
        const QColor color = fixed.toRgb();
        return {color, behind.isValid() ? QColor() : ContrastingColor(color)};
    }
    // An invalid QColor reads as components of 0, so without this test an unreadable screen would
    // pass for black and get white text without an outline.
    if (behind.isValid()) return {ReadableTextColor(behind, hidden), QColor()};
    return {QColor(Qt::white), QColor(Qt::black)};
}
