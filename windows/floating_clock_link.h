// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the main window needs of the floating clock: its tick steps, its font and showing it.
#include <QFont>
#include <QString>

class FloatingClockLink {
public:
    virtual ~FloatingClockLink() = default;

    // Counts down to hiding the frame controls again (each tick).
    virtual void countDownControls() = 0;
    // Shows the time text.
    virtual void showTime(const QString& text) = 0;
    // The colour check's period in ticks.
    virtual int colourCheckPeriod() const = 0;
    // Gives the text a colour that reads well on what lies behind the window.
    virtual void runColourCheck() = 0;
    // The clock's font; setting it makes the window fit the text.
    virtual QFont clockFont() const = 0;
    virtual void setClockFont(const QFont& font) = 0;
    // Shows the window.
    virtual void showClock() = 0;
};
