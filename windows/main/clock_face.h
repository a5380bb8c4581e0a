// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's large clock label. It changes every second, in large type, while the
// rest of the window stays still: it keeps the shaped glyphs of its lines, so a paint draws
// them without shaping the text again, and a new text repaints only the characters that
// changed. Rich, wrapped or not centred text is drawn by QLabel as usual. Give it a fixed
// size: a label that may grow asks its parent for a new layout at every change.
#include <QGlyphRun>
#include <QLabel>
#include <QList>
#include <QRawFont>
#include <QRect>
#include <QString>

#include <vector>

class ClockFace : public QLabel {
    Q_OBJECT

public:
    explicit ClockFace(QWidget* parent = nullptr);
    ~ClockFace() override;

    // Same as setText, but marks only the changed characters for repainting.
    void showText(const QString& text);
    // The area showText marks when the text changes from OldText to NewText.
    QRect changedRect(const QString& oldText, const QString& newText);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Line {
        QString text;
        QList<QGlyphRun> glyphs;
        // Where glyphs map one to one onto characters: the left edge of each character
        // and the line's end, and the inked area of each. Empty otherwise.
        std::vector<qreal> x;
        std::vector<QRectF> ink;
        qreal width = 0;
        qreal height = 0;
        QPointF origin;  // top left of the line
        QRect whole;     // all the line can cover
    };
    bool drawsItself(const QString& text) const;
    Line layOut(const QString& text);
    bool layOutSimply(Line& line);
    // The lines of Text, placed; lines already laid out for the same text are reused.
    const std::vector<Line>& linesFor(const QString& text);
    // The area characters First up to End of Line can cover.
    QRect spanRect(const Line& line, qsizetype first, qsizetype end) const;

    void forgetLines() {
        lines_.clear();
        linesValid_ = false;
    }

    std::vector<Line> lines_;
    QString linesText_;  // the text lines_ shows, and where, while linesValid_
    QRect linesArea_;
    bool linesValid_ = false;
    QRawFont rawFont_;  // of font(), made when first needed
};
