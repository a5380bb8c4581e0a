// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/main/fitted_size.h"

#include <QFontMetricsF>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace {

// Works out sizes from font metrics and given limits, without asking a layout. WidestLine sets all
// digits of a line to 0, then 1, up to 9, and keeps the largest width; FittedSize adds height, air
// and margins, and FitToLines fixes the label at the result. FittedWindowSize stands apart, as
// plain arithmetic on content, screen area, frame and scroll bar.
qreal WidestLine(const QFontMetricsF& metrics, const QString& line) {
    qreal widest = 0;
    for (char digit = '0'; digit <= '9'; ++digit) {
        QString text = line;
        for (QChar& c : text) {
            if (c.isDigit()) c = QChar(digit);
        }
        // Bold glyphs may reach beyond their advances.
        widest =
            std::max({widest, metrics.horizontalAdvance(text), metrics.boundingRect(text).width()});
    }
    return widest;
}

}  // namespace

QSize FittedSize(const QLabel& label, const QStringList& lines, QSize least) {
    const QFontMetricsF metrics(label.font());
    qreal width = 0;
    for (const QString& line : lines) width = std::max(width, WidestLine(metrics, line));
    const auto count = static_cast<qreal>(lines.size());
    const qreal height =
        count * metrics.height() + (count - 1) * std::max<qreal>(0, metrics.leading());
    // A little air around the text, as a label's own size hint keeps none for overhangs.
    const qreal air = std::ceil(metrics.height() / 8);
    const QMargins margins = label.contentsMargins();
    const int indent = std::max(0, label.indent());
    const int extraW = margins.left() + margins.right() + 2 * label.margin() + indent;
    const int extraH = margins.top() + margins.bottom() + 2 * label.margin();
    const QSize needed(static_cast<int>(std::ceil(width + 2 * air)) + extraW,
                       static_cast<int>(std::ceil(height + 2 * air)) + extraH);
    return needed.expandedTo(least);
}

void FitToLines(QLabel& label, const QStringList& lines, QSize least) {
    label.setFixedSize(FittedSize(label, lines, least));
}

QSize FittedWindowSize(QSize content, QSize available, QMargins frame, int bar) {
    // At least 1, so a frame larger than the area still leaves a positive size.
    const int maxWidth = std::max(1, available.width() - frame.left() - frame.right());
    const int maxHeight = std::max(1, available.height() - frame.top() - frame.bottom());
    int width = content.width();
    int height = content.height();
    // Each bar takes room from the other direction, so one can call for the other. With 310 x 400
    // to fill and a bar of 16, content of 300 x 500 needs the vertical bar, grows to 316 wide and
    // so needs the horizontal one too.
    bool vertical = height > maxHeight;
    if (vertical) width += bar;
    if (width > maxWidth) {
        height += bar;  // the horizontal bar below the rows
        if (!vertical && height > maxHeight) width += bar;
    }
    return {std::min(width, maxWidth), std::min(height, maxHeight)};
}
