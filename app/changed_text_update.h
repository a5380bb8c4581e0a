#pragma once
// Text changes that repaint only what changed. QLabel::setText repaints the whole label; for
// the clock that would redraw the unchanged date and most unchanged digits, in large type,
// every second.
#include <QLabel>
#include <QRect>
#include <QString>

// The part of Label's area where its text drawn as NewText can differ from OldText drawn;
// the whole label where that cannot be told (wrapped, rich or differently aligned text).
QRect ChangedTextRect(const QLabel& label, const QString& oldText, const QString& newText);

// Label->setText(Text), repainting only ChangedTextRect.
void SetTextRepaintingChange(QLabel& label, const QString& text);
