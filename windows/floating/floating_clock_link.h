// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the main window needs of the floating clock: its tick, its font and showing it.
#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>

class FloatingClockLink {
public:
    virtual ~FloatingClockLink() = default;

    // The floating clock's own work of each second: it hides its controls again and checks its
    // text colour on a schedule of its own. Called once per tick, after showTime.
    virtual void tick() = 0;
    // Shows the time text.
    virtual void showTime(const QString& text) = 0;
    // The clock's font; setting it makes the window fit the text.
    virtual QFont clockFont() const = 0;
    virtual void setClockFont(const QFont& font) = 0;
    // Shows the window.
    virtual void showClock() = 0;
    // Whether the window has a place of its own yet (restored, or shown once); where not, the
    // main window places it beside itself: its inside's top left corner at topLeft.
    virtual bool placed() const = 0;
    virtual QSize clockSize() const = 0;
    virtual void placeClock(const QPoint& topLeft) = 0;
};
