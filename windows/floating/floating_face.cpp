// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/floating/floating_face.h"

#include <QBitmap>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "windows/changed_text.h"

namespace {

// Room for the parts of bold glyphs that reach past their advance, and for the outline.
constexpr int InkMargin = 3;
// How far the outline reaches beyond the glyphs.
constexpr int OutlineWidth = 2;

}  // namespace

FloatingFace::FloatingFace(QWidget* parent) : QLabel(parent) {}
FloatingFace::~FloatingFace() = default;

QFont FloatingFace::drawingFont() const {
    QFont font = this->font();
    font.setStyleStrategy(smooth_ ? QFont::PreferDefault : QFont::NoAntialias);
    return font;
}

bool FloatingFace::drawsNothing() const {
    return hidden_.isValid() && palette().color(QPalette::WindowText).rgb() == hidden_.rgb();
}

qreal FloatingFace::advance(const QFontMetricsF& metrics, const QString& text) const {
    // Shaping text is the dearest step of a second: each line and prefix is shaped once per
    // font. The date and the unchanged parts of the time come from here.
    if (metrics.fontDpi() != advancesDpi_ || drawingFont() != advancesFont_ ||
        advances_.size() > 256) {
        advances_.clear();
        advancesFont_ = drawingFont();
        advancesDpi_ = metrics.fontDpi();
    }
    const auto found = advances_.constFind(text);
    if (found != advances_.cend()) return *found;
    const qreal width = metrics.horizontalAdvance(text);
    advances_.insert(text, width);
    return width;
}

QList<FloatingFace::Line> FloatingFace::layOut(const QString& text) const {
    const QFontMetricsF metrics(drawingFont());
    const QStringList parts = text.split(QLatin1Char('\n'));
    const qreal spacing = metrics.lineSpacing();
    const qreal total = spacing * static_cast<qreal>(parts.size()) - metrics.leading();
    // Whole pixels, so a line's characters stay on the same pixels when others change.
    qreal top = std::round((height() - total) / 2);
    QList<Line> lines;
    for (const QString& part : parts) {
        const qreal width = advance(metrics, part);
        const qreal left = std::round((this->width() - width) / 2);
        lines.append({part, QRectF(left, top, width, metrics.height()), top + metrics.ascent()});
        top += spacing;
    }
    return lines;
}

FloatingFace::Drawing FloatingFace::current() const {
    return {text(),
            drawingFont(),
            palette().color(QPalette::WindowText).rgb(),
            outline_.isValid() ? outline_.rgb() : 0,
            outline_.isValid(),
            size(),
            smooth_,
            drawsNothing()};
}

const QImage& FloatingFace::textImage() const {
    const Drawing now = current();
    if (!image_.isNull() && now == drawn_) return image_;
    const QList<Line> lines = layOut(now.text);
    // Each line owns a band of the image: from its top to the next line's top, the first from
    // the image's top, the last to its bottom.
    const auto band = [&](qsizetype i) {
        const int top = i == 0 ? 0 : static_cast<int>(lines[i].box.top());
        const int bottom =
            i + 1 < lines.size() ? static_cast<int>(lines[i + 1].box.top()) : height();
        return QRect(0, top, width(), bottom - top);
    };
    // Only the text changed and its lines stay where they were: redraw the changed lines.
    QList<Line> previous;
    Drawing same = drawn_;
    same.text = now.text;
    if (!image_.isNull() && same == now && !now.hidden && !now.text.isEmpty() &&
        !drawn_.text.isEmpty()) {
        previous = layOut(drawn_.text);
    }
    const bool partly = previous.size() == lines.size();
    drawn_ = now;
    if (!partly) {
        image_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        image_.fill(Qt::transparent);
    }
    if (now.hidden || now.text.isEmpty()) return image_;
    QPainter painter(&image_);
    painter.setFont(now.font);
    const QPen textPen(palette().color(QPalette::WindowText));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        if (partly && previous[i].text == line.text) continue;
        painter.setClipRect(band(i));
        if (partly) {
            painter.setCompositionMode(QPainter::CompositionMode_Clear);
            painter.fillRect(band(i), Qt::transparent);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        const QPointF at(line.box.left(), line.baseline);
        if (now.outlined) {
            // The same glyphs shifted all around in the outline's colour, the text over them:
            // every glyph gets a rim, drawn like the text itself (smoothed only where it is).
            painter.setPen(QColor::fromRgb(now.outline));
            for (int dy = -OutlineWidth; dy <= OutlineWidth; ++dy) {
                for (int dx = -OutlineWidth; dx <= OutlineWidth; ++dx) {
                    if ((dx == 0 && dy == 0) || dx * dx + dy * dy > OutlineWidth * OutlineWidth + 1)
                        continue;
                    painter.drawText(at + QPointF(dx, dy), line.text);
                }
            }
        }
        painter.setPen(textPen);
        painter.drawText(at, line.text);
    }
    return image_;
}

QRegion FloatingFace::ink() const {
    const Drawing now = current();
    if (now == inked_ && !ink_.isNull()) return ink_;
    inked_ = now;
    if (now.hidden || now.text.isEmpty()) {
        ink_ = QRegion();
    } else if (!smooth_) {
        // Unsmoothed text has only fully opaque and fully clear pixels.
        ink_ = QRegion(QBitmap::fromImage(textImage().createAlphaMask()));
    } else {
        QRegion region;
        for (const Line& line : layOut(now.text)) {
            if (line.text.isEmpty()) continue;
            region +=
                line.box.toAlignedRect().adjusted(-InkMargin, -InkMargin, InkMargin, InkMargin);
        }
        ink_ = region & rect();
    }
    return ink_;
}

QSize FloatingFace::textSize() const {
    const QFontMetricsF metrics(drawingFont());
    const QStringList parts = text().split(QLatin1Char('\n'));
    qreal width = 0;
    for (const QString& part : parts) width = std::max(width, advance(metrics, part));
    const qreal height = metrics.lineSpacing() * static_cast<qreal>(parts.size());
    return QSizeF(width, height).toSize() + QSize(4 * InkMargin, 2 * InkMargin);
}

QRect FloatingFace::changedRect(const QString& oldText, const QString& newText) const {
    const QList<Line> before = layOut(oldText);
    const QList<Line> after = layOut(newText);
    if (before.size() != after.size()) return rect();
    const QFontMetricsF metrics(drawingFont());
    QRect dirty;
    for (qsizetype i = 0; i < after.size(); ++i) {
        const Line& was = before[i];
        const Line& now = after[i];
        if (was.text == now.text) continue;
        QRectF span = was.box | now.box;
        if (was.box.left() == now.box.left()) {
            // Same place: only from the first changed character on.
            const qsizetype same = ChangedCharacters(was.text, now.text).first;
            span.setLeft(now.box.left() + advance(metrics, now.text.left(same)));
        }
        dirty |= span.toAlignedRect().adjusted(-InkMargin, -InkMargin, InkMargin, InkMargin);
    }
    return dirty & rect();
}

QRect FloatingFace::showText(const QString& text) {
    const QString old = this->text();
    if (old == text) return {};
    if (!isVisible() || !updatesEnabled()) {
        setText(text);
        return rect();
    }
    const QRect dirty = changedRect(old, text);
    // setText marks the whole label; with updates off for that call only the change is marked.
    setAttribute(Qt::WA_UpdatesDisabled, true);
    setText(text);
    setAttribute(Qt::WA_UpdatesDisabled, false);
    update(dirty);
    return dirty;
}

void FloatingFace::setSmooth(bool smooth) {
    if (smooth_ == smooth) return;
    smooth_ = smooth;
    update();
}

void FloatingFace::setHiddenColor(const QColor& color) {
    hidden_ = color.toRgb();
    update();
}

void FloatingFace::setOutline(const QColor& color) {
    const QColor outline = color.isValid() ? color.toRgb() : QColor();
    if (outline == outline_) return;
    outline_ = outline;
    update();
}

void FloatingFace::paintEvent(QPaintEvent* event) {
    const QImage& image = textImage();
    QPainter painter(this);
    painter.drawImage(event->rect(), image, event->rect());
}
