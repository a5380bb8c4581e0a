// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The floating clock's time label. It draws its lines centred into an image of its own size and
// shows that image, so what the window shows and the area its text covers (ink) are the same
// pixels. A new text repaints only the characters that changed.
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QRegion>
#include <QSize>
#include <QString>

class FloatingFace : public QLabel {
    Q_OBJECT

public:
    explicit FloatingFace(QWidget* parent = nullptr);
    ~FloatingFace() override;

    // Same as setText, but marks only the changed characters for repainting; returns their area.
    QRect showText(const QString& text);

    // Smooth (anti-aliased) text for a window with an alpha channel; without, every pixel of
    // the text has exactly the text colour, so a shaped window leaves no blended fringe.
    void setSmooth(bool smooth);
    bool smooth() const { return smooth_; }
    // Text of this colour is not drawn at all: it is the window's transparent colour.
    void setHiddenColor(const QColor& color);
    // An outline of this colour around every glyph, so the text reads on any background;
    // an invalid colour draws none.
    void setOutline(const QColor& color);
    QColor outline() const { return outline_; }

    // The text as painted now, on a transparent image of the label's size.
    const QImage& textImage() const;
    // The area the text covers: its exact pixels without smoothing, its lines' boxes with it.
    QRegion ink() const;
    // The size the text needs, with a small margin.
    QSize textSize() const;
    // The area a change from OldText to NewText repaints.
    QRect changedRect(const QString& oldText, const QString& newText) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Line {
        QString text;
        QRectF box;  // the line's advance and height, placed
        qreal baseline = 0;
    };
    QList<Line> layOut(const QString& text) const;
    qreal advance(const QFontMetricsF& metrics, const QString& text) const;
    QFont drawingFont() const;
    bool drawsNothing() const;

    bool smooth_ = true;
    QColor hidden_;
    QColor outline_;

    // The last image and ink, and what they were drawn from: a second's paint and shape share
    // one drawing of the text.
    struct Drawing {
        QString text;
        QFont font;
        QRgb color = 0;
        QRgb outline = 0;
        bool outlined = false;
        QSize size;
        bool smooth = true;
        bool hidden = false;
        bool operator==(const Drawing&) const = default;
    };
    Drawing current() const;
    mutable Drawing drawn_;
    mutable QImage image_;
    mutable Drawing inked_;
    mutable QRegion ink_;
    // Advances of lines and line beginnings in advancesFont_.
    mutable QHash<QString, qreal> advances_;
    mutable QFont advancesFont_;
    mutable qreal advancesDpi_ = 0;
};
