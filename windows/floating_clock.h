// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The floating clock: the main window's time text above all other windows, with nothing of its
// background to be seen. Where a compositor runs the window has an alpha channel and smooth
// text; where none does it is cut to the exact pixels of its unsmoothed text. Either way the
// mouse reaches the window only over the text and the controls.
#include <QColor>
#include <QFont>
#include <QWidget>

#include <cstdint>
#include <memory>

#include "floating_clock_link.h"
#include "main_window_link.h"
#include "services.h"

class QColorDialog;
class QSpinBox;
class QTimer;
namespace Ui {
class FloatingClock;
}

class FloatingClock : public QWidget, public FloatingClockLink {
    Q_OBJECT

public:
    FloatingClock(Services& services, MainWindowLink& form1, QWidget* parent = nullptr);
    ~FloatingClock() override;

    const std::unique_ptr<Ui::FloatingClock> ui;
    Services& services;
    MainWindowLink& Form1;
    QColorDialog* ColorDialog1 = nullptr;

    // RGB 240, 240, 240: the transparent colour. Text of this colour is not shown at all.
    QColor Transparency;

    // The smallest size: the designed one.
    static constexpr QSize DesignedSize{272, 75};

    void FormCreate(QObject* Sender);
    void FormMouseLeave(QObject* Sender);
    // Show the frame, hide it (and the controls); the text stays in its place on the screen.
    void Button1Click(QObject* Sender);
    void Button2Click(QObject* Sender);
    // The colour check: the text gets a colour that reads well on what lies behind the window.
    void Button3Click(QObject* Sender);
    void SpinEdit1Click(QObject* Sender);
    void Label1MouseMove(QObject* Sender);
    void Label1MouseLeave(QObject* Sender);
    void Button1MouseMove(QObject* Sender);
    void Button2MouseMove(QObject* Sender);
    void SpinEdit1MouseMove(QObject* Sender);

    // Makes Color the transparent colour of TheHwnd and gives the window its transparency.
    void SetTranslucent(QWidget* TheHwnd, const QColor& Color);
    // The colour of the desktop pixel at (X, Y); black where the screen cannot be read.
    QColor GetColorAt(int X, int Y);

    // What the main window's tick does with this window each second.
    // The controls hide at every tenth call, though not while the pointer is over the window.
    void countDownControls() override;
    // Shows the time text; a compositor that started or stopped is followed here.
    void showTime(const QString& text) override;
    // The colour check's period in ticks, as set in the spin edit.
    int colourCheckPeriod() const override;
    // The colour check of Button3Click.
    void runColourCheck() override;

    // The clock's font; setting it makes the window fit the text, its top left corner kept.
    QFont clockFont() const override;
    void setClockFont(const QFont& font) override;
    void showClock() override;

    // The colour of the clock text.
    QColor fontColor() const;
    void setFontColor(const QColor& color);
    // The frame is shown (true at creation).
    bool framed() const { return framed_; }
    // The window blends with the desktop through an alpha channel (a compositor runs).
    bool blended() const { return blended_; }
    // Cuts the window to its text and the controls; done whenever either changes.
    void updateShape();
    // The area around the shown controls that belongs to them.
    QRect controlArea() const;

    void setVisible(bool visible) override;
    // The fixed text colour, as if chosen in the colour dialog: no automatic check changes it.
    void setFixedColour(const QColor& color);
    // The spin edit of the colour check's period, which the user settings restore and follow.
    QSpinBox* periodEdit() const;

signals:
    // The user answered the colour question: automatic adaptation, or a fixed colour.
    void colourModeChosen(bool automatic);
    // The user showed (true) or hid the frame.
    void frameChosen(bool framed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setFrame(bool framed);
    void setControlsVisible(bool visible);
    bool controlsVisible() const;
    // Switches between alpha channel and cut-out when the compositor came or went.
    void followCompositor();
    // Grows the window to its text; with Shrink, also down to the text (not below the design).
    void fitText(bool shrink);
    bool pointerOverWindow() const;
    bool pointerOverControls() const;
    void hideControlsOnceLeft();
    QColor sampleBehind();

    QColor chosenColor_{Qt::black};  // the colour dialog's last confirmed choice
    bool automaticColour_ = true;    // the colour follows the desktop behind the clock
    bool framed_ = true;
    bool blended_ = false;
    bool keyed_ = false;
    QTimer* leaveTimer_ = nullptr;
};
