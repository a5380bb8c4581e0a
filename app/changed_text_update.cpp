/*
 * Works out which part of a label a new text alters and repaints that part alone.
 * SetTextRepaintingChange gets the rectangle from ChangedTextRect, sets the text with updates held
 * back, then marks the rectangle. ChangedTextRect recomputes the position of centred plain text
 * from the font's metrics, line by line, and falls back to the whole label when PlainCentredText
 * or a changed number of lines rules that out.
 */
#include "changed_text_update.h"

#include <QFontMetrics>
#include <QStringList>
#include <QTextDocument>

#include <algorithm>

namespace {

bool PlainCentredText(const QLabel& label, const QString& a, const QString& b) {
    if (label.alignment() != Qt::AlignCenter || label.wordWrap() || label.indent() > 0)
        return false;
    if (a.contains('&') || b.contains('&')) return false;  // mnemonics move characters
    switch (label.textFormat()) {
        case Qt::PlainText:
            return true;
        case Qt::AutoText:
            // With AutoText the label judges each text by itself, so both the old and the new one
            // must be plain.
            return !Qt::mightBeRichText(a) && !Qt::mightBeRichText(b);
        default:
            return false;
    }
}

}  // namespace

QRect ChangedTextRect(const QLabel& label, const QString& oldText, const QString& newText) {
    const QRect whole = label.rect();
    if (oldText == newText) return {};
    if (!PlainCentredText(label, oldText, newText)) return whole;
    const QStringList before = oldText.split(QChar('\n'));
    const QStringList after = newText.split(QChar('\n'));
    if (before.size() != after.size()) return whole;

    const QFontMetrics metrics(label.font());
    const int margin = label.margin();
    const QRect area = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    const auto lines = static_cast<int>(before.size());
    const int spacing = metrics.lineSpacing();
    // The last line has no leading below it, so that is given back before halving: height 100, two
    // lines of 20 and leading 2 give an offset of 31.
    const int top = area.top() + (area.height() - lines * spacing + metrics.leading()) / 2;
    // Glyphs reach past their advances and layout positions are fractional: be generous.
    const int padX = std::max(4, metrics.height() / 2);
    const int padY = std::max(4, metrics.height() / 4);

    QRect dirty;
    for (int i = 0; i < lines; ++i) {
        const QString& a = before[i];
        const QString& b = after[i];
        if (a == b) continue;
        const int lineTop = top + i * spacing - padY;
        const int lineBottom = top + (i + 1) * spacing + padY;
        const int width = metrics.horizontalAdvance(a);
        // Equal lengths are also what lets the loops below index both strings with one position.
        if (a.size() != b.size() || width != metrics.horizontalAdvance(b)) {
            // The line moves as a whole when its width changes.
            dirty |= QRect(QPoint(whole.left(), lineTop), QPoint(whole.right(), lineBottom));
            continue;
        }
        // The lines differ and are equally long, so both scans stop at a differing character
        // without a bounds check. From "12:34:59" to "12:35:00", first ends at 4 and end at 8.
        qsizetype first = 0;
        while (a[first] == b[first]) ++first;
        qsizetype end = a.size();
        while (a[end - 1] == b[end - 1]) --end;
        const int left = area.left() + (area.width() - width) / 2;
        const int x0 = left + metrics.horizontalAdvance(a.left(first)) - padX;
        const int x1 = left + metrics.horizontalAdvance(a.left(end)) + padX;
        dirty |= QRect(QPoint(x0, lineTop), QPoint(x1, lineBottom));
    }
    // The padding can reach beyond the label, so the result is clipped to it.
    return dirty & whole;
}

void SetTextRepaintingChange(QLabel& label, const QString& text) {
    const QString old = label.text();
    if (old == text) return;
    // A label with updates already off must not reach the code below, which would switch them on
    // again.
    if (!label.isVisible() || !label.updatesEnabled()) {
        label.setText(text);
        return;
    }
    const QRect dirty = ChangedTextRect(label, old, text);
    // setText marks the whole label; with updates off for that call only the change is marked.
    label.setAttribute(Qt::WA_UpdatesDisabled, true);
    label.setText(text);
    // The attribute is cleared directly because setUpdatesEnabled(true) would itself schedule a
    // repaint of the whole label.
    label.setAttribute(Qt::WA_UpdatesDisabled, false);
    label.update(dirty);
}
