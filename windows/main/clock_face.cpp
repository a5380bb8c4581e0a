// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/main/clock_face.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QStringList>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "windows/changed_text.h"

// Draws centred plain text from cached glyph runs and limits repainting to what a new text
// changes. showText has changedRect lay out the old and the new text through linesFor, sets the
// text and marks the resulting area; paintEvent then finds the new lines already in the cache.
// That cache, lines_ with its text and area, is shared by measuring and painting, and a change of
// font, style or size empties it. Text that drawsItself turns down goes to QLabel and is repainted
// whole.
ClockFace::ClockFace(QWidget* parent) : QLabel(parent) {
    // Its own paint fills the background, so the window underneath is not painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ClockFace::~ClockFace() = default;

bool ClockFace::drawsItself(const QString& text) const {
    // An unset indent is -1 in QLabel, so only a positive one counts as a shift from the centre.
    if (alignment() != Qt::AlignCenter || wordWrap() || indent() > 0 || frameWidth() > 0)
        return false;
    if (text.contains(QChar('&')) && buddy()) return false;  // mnemonics
    switch (textFormat()) {
        case Qt::PlainText:
            return true;
        case Qt::AutoText:
            return !Qt::mightBeRichText(text);
        default:
            return false;
    }
}

// Fills x, ink and glyphs only once every check has passed. On false the caller shapes the text
// with QTextLayout instead.
bool ClockFace::layOutSimply(Line& line) {
    // Left-to-right text the font has a glyph for, character by character (digits and
    // separators): glyphs and their places straight from the font, kerned, without shaping.
    const QString& text = line.text;
    if (text.isEmpty() || text.isRightToLeft()) return false;
    for (const QChar c : text) {
        // One glyph per QChar is what lets x and ink be indexed by character; a surrogate pair or
        // a combining mark would break that.
        if (c.isSurrogate() || c.category() == QChar::Mark_NonSpacing) return false;
    }
    if (!rawFont_.isValid()) rawFont_ = QRawFont::fromFont(font());
    if (!rawFont_.isValid()) return false;
    const QList<quint32> glyphs = rawFont_.glyphIndexesForString(text);
    // Glyph 0 stands for a character the font lacks; QTextLayout can take it from a fallback font.
    if (glyphs.size() != text.size() || glyphs.contains(0u)) return false;
    const QList<QPointF> advances =
        rawFont_.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    if (advances.size() != glyphs.size()) return false;

    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    line.x.reserve(static_cast<std::size_t>(glyphs.size()) + 1);
    line.ink.reserve(static_cast<std::size_t>(glyphs.size()));
    qreal x = 0;
    const qreal baseline = rawFont_.ascent();
    // Three glyphs advancing 10 each give x = 0, 10, 20 and, after the loop, 30. The extra entry
    // lets the position after the last character be looked up like the others.
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        positions.append(QPointF(x, baseline));
        line.x.push_back(x);
        line.ink.push_back(rawFont_.boundingRect(glyphs[i]).translated(x, baseline));
        x += advances[i].x();
    }
    line.x.push_back(x);
    line.width = x;
    line.height = rawFont_.ascent() + rawFont_.descent();
    QGlyphRun run;
    run.setRawFont(rawFont_);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    line.glyphs = {run};
    return true;
}

ClockFace::Line ClockFace::layOut(const QString& text) {
    Line line;
    line.text = text;
    if (layOutSimply(line)) return line;
    line = Line{};
    line.text = text;
    QTextLayout layout(text, font());
    layout.beginLayout();
    QTextLine laid = layout.createLine();
    // Wide enough that the line does not break; the real width is then read from naturalTextWidth.
    // x and ink stay empty on this path, so spanRect answers with the whole line.
    if (laid.isValid()) laid.setLineWidth(1e6);
    layout.endLayout();
    if (!laid.isValid()) return line;
    line.width = laid.naturalTextWidth();
    line.height = laid.height();
    line.glyphs = layout.glyphRuns();
    return line;
}

// The reference points into lines_, so a call with another text replaces what an earlier call
// returned. Copy what is needed before asking again.
const std::vector<ClockFace::Line>& ClockFace::linesFor(const QString& text) {
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    if (linesValid_ && linesText_ == text && linesArea_ == area) return lines_;
    const QStringList parts = text.split(QChar('\n'));
    std::vector<Line> lines;
    lines.reserve(static_cast<std::size_t>(parts.size()));
    const QFontMetricsF metrics(font());
    const qreal height = metrics.ascent() + metrics.descent();
    const auto count = static_cast<qreal>(parts.size());
    const qreal blockHeight = count * height + (count - 1) * metrics.leading();
    // Two lines of height 20 with a leading of 2 make a block of 42; in an area 100 high starting
    // at 0 the top is 29. Rounding keeps the origin on whole pixels.
    const qreal top = area.top() + std::round((area.height() - blockHeight) / 2);
    const int padX = std::max(4, static_cast<int>(height / 2));
    const int padY = std::max(4, static_cast<int>(height / 4));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const auto index = static_cast<std::size_t>(i);
        // A line is reused only at the same index with the same text, so a new second keeps the
        // date line's glyphs. Its origin and whole are still set again below, since the placing
        // may differ.
        Line line = index < lines_.size() && lines_[index].text == parts[i]
                        ? std::move(lines_[index])
                        : layOut(parts[i]);
        line.origin = QPointF(std::round(area.left() + (area.width() - line.width) / 2),
                              top + static_cast<qreal>(i) * (height + metrics.leading()));
        // The line box and a generous margin: glyphs may reach past their advances.
        line.whole = QRectF(line.origin, QSizeF(line.width, line.height))
                         .toAlignedRect()
                         .adjusted(-padX, -padY, padX, padY);
        lines.push_back(std::move(line));
    }
    lines_ = std::move(lines);
    linesText_ = text;
    linesArea_ = area;
    linesValid_ = true;
    return lines_;
}

// Needs 0 <= first <= end <= the number of characters. Ink is added to the advance box because a
// glyph can lean over its neighbours; all of it is in line coordinates until translated by origin.
QRect ClockFace::spanRect(const Line& line, qsizetype first, qsizetype end) const {
    if (line.x.empty()) return line.whole;
    const auto from = static_cast<std::size_t>(first);
    const auto to = static_cast<std::size_t>(end);
    QRectF area(QPointF(line.x[from], 0), QPointF(line.x[to], line.height));
    for (std::size_t i = from; i < to; ++i) area |= line.ink[i];
    // Anti-aliasing reaches a pixel beyond the outline.
    return area.translated(line.origin).toAlignedRect().adjusted(-2, -2, 2, 2);
}

// Takes the old text first and the new one last, so the cache is left holding the lines the next
// paint needs. Returns the full label where lines cannot be compared one to one.
QRect ClockFace::changedRect(const QString& oldText, const QString& newText) {
    if (oldText == newText) return {};
    if (!drawsItself(oldText) || !drawsItself(newText)) return rect();
    const QStringList before = oldText.split(QChar('\n'));
    const QStringList after = newText.split(QChar('\n'));
    if (before.size() != after.size()) return rect();

    // Per changed line: the characters that differ, and how the line stood before.
    struct Change {
        std::size_t line;
        qsizetype first;
        qsizetype fromEnd;  // characters equal at the end
        QPointF origin;
        qreal width = 0;
        qreal endX = 0;
        QRect span;
        QRect whole;
    };
    std::vector<Change> changes;
    for (qsizetype i = 0; i < before.size(); ++i) {
        const QString& a = before[i];
        const QString& b = after[i];
        if (a == b) continue;
        const ChangedText change = ChangedCharacters(a, b);
        changes.push_back(
            {static_cast<std::size_t>(i), change.first, change.fromEnd, {}, 0, 0, {}, {}});
    }
    // In a line of 8 characters with first 7 and fromEnd 0, end is 8 and the span covers the last
    // character alone. Without character positions endX is -1 and the span is the whole line.
    auto measure = [this](const Line& line, qsizetype first, qsizetype fromEnd) {
        const QRect whole = line.whole;
        if (line.x.empty()) return std::tuple{line.width, qreal(-1), whole, whole};
        const qsizetype end = line.text.size() - fromEnd;
        return std::tuple{line.width, line.x[static_cast<std::size_t>(end)],
                          spanRect(line, first, end), whole};
    };
    for (const Line* was = linesFor(oldText).data(); Change & c : changes) {
        // Copied by value, because linesFor(newText) below replaces the lines that was points to.
        c.origin = was[c.line].origin;
        std::tie(c.width, c.endX, c.span, c.whole) = measure(was[c.line], c.first, c.fromEnd);
    }
    const std::vector<Line>& now = linesFor(newText);
    QRect dirty;
    for (const Change& c : changes) {
        const auto [width, endX, span, whole] = measure(now[c.line], c.first, c.fromEnd);
        // Anything that moved the unchanged characters repaints the line before and after.
        if (width != c.width || endX != c.endX || now[c.line].origin != c.origin)
            dirty |= c.whole | whole;
        else
            dirty |= c.span | span;
    }
    return dirty & rect();
}

void ClockFace::showText(const QString& text) {
    const QString old = this->text();
    if (old == text) return;
    // Also ensures that updates were on before the lines below switch them off and on again.
    if (!isVisible() || !updatesEnabled()) {
        setText(text);
        return;
    }
    const QRect dirty = changedRect(old, text);
    // setText marks the whole label; with updates off for that call only the change is marked.
    setAttribute(Qt::WA_UpdatesDisabled, true);
    setText(text);
    // The attribute is cleared directly because setUpdatesEnabled(true) would repaint the whole
    // label. It must happen before update, which is ignored while updates are off.
    setAttribute(Qt::WA_UpdatesDisabled, false);
    update(dirty);
}

void ClockFace::paintEvent(QPaintEvent* event) {
    const QRect dirty = event->rect();
    const QString shown = text();
    QPainter painter(this);
    // Opaque: the window's background is drawn here, aligned with the window's own.
    painter.setBrushOrigin(-pos());
    painter.fillRect(dirty, palette().brush(backgroundRole()));
    if (!drawsItself(shown)) {
        // A widget takes one active painter at a time, and QLabel opens its own.
        painter.end();
        QLabel::paintEvent(event);
        return;
    }
    painter.setPen(palette().color(foregroundRole()));
    for (const Line& line : linesFor(shown)) {
        // A line that touches the area is drawn in full; the paint event's clipping keeps the rest
        // of the label untouched.
        if (!line.whole.intersects(dirty)) continue;
        for (const QGlyphRun& run : line.glyphs) painter.drawGlyphRun(line.origin, run);
    }
}

// Glyph runs and rawFont_ belong to the old font, so both go before QLabel reacts. Colours need no
// such step, as paintEvent reads the palette each time.
void ClockFace::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        forgetLines();
        rawFont_ = QRawFont();
    }
    QLabel::changeEvent(event);
}

// Line origins depend on the contents area; the next linesFor places them anew.
void ClockFace::resizeEvent(QResizeEvent* event) {
    forgetLines();
    QLabel::resizeEvent(event);
}
