// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The floating clock: the main window's time text above all other windows, with nothing of its
// background to be seen. Where a compositor runs the window has an alpha channel and smooth
// text; where none does it is cut to the exact pixels of its unsmoothed text. Either way the
// mouse reaches the window only over the text and the controls.
#include <QColor>
#include <QFont>
#include <QWidget>

#include <memory>
#include <optional>

#include "platform/services.h"
#include "settings/placed_window.h"
#include "windows/floating/floating_clock_link.h"
#include "windows/floating/readable_color.h"
#include "windows/window_place.h"

class QColorDialog;
class QSpinBox;
class QTimer;
namespace Ui {
class FloatingClock;
}

class FloatingClock : public QWidget, public FloatingClockLink, public PlacedWindow {
    Q_OBJECT

public:
    explicit FloatingClock(Services& services, QWidget* parent = nullptr);
    ~FloatingClock() override;

    // RGB 240, 240, 240: the transparent colour. Text of this colour is not shown at all.
    static inline const QColor TransparentColour{240, 240, 240};
    // The smallest size: the designed one.
    static constexpr QSize DesignedSize{272, 75};
    // The controls hide again at every this many ticks.
    static constexpr int ControlsTicks = 10;

    // What the main window's tick does with this window each second: the controls hide at
    // every tenth call, though not while the pointer is over the window; the colour check runs
    // on the first call and then every period + 1 calls while the colour is automatic, never
    // while it is fixed.
    void tick() override;
    // Shows the time text; a compositor that started or stopped is followed here.
    void showTime(const QString& text) override;
    // The clock's font; setting it makes the window fit the text, its top left corner kept.
    QFont clockFont() const override;
    void setClockFont(const QFont& font) override;
    // Shows the window; asked again while shown, it takes the keyboard to its controls.
    void showClock() override;
    // Whether the clock has a place of its own: restored, placed, or shown once.
    bool placed() const override;
    QSize clockSize() const override;
    // Puts the window's frame's top left corner there, as a move does; from now on that is
    // its place.
    void placeClock(const QPoint& topLeft) override;

    // Show the frame, hide it (and the controls); the text stays in its place on the screen.
    void showFrame();
    void hideFrame();
    // The colour check: the text gets a colour that reads well on what lies behind the window.
    void checkColour();
    // What a change of the period by the user leads to, once the user has settled on it (a
    // pause, Enter, or leaving the field): asks whether the colour is to follow the desktop;
    // Yes restarts the automatic check after the period, No picks a fixed colour in the colour
    // dialog, Escape changes nothing. The keyboard stays with the clock.
    void chooseColourMode();
    // How long a changed period waits for more changes before the question.
    static constexpr int PeriodSettleMs = 1500;
    // The colour dialog of chooseColourMode(), made at its first use.
    QColorDialog& colourDialog();
    // The colour of the controls' panel.
    QColor controlPanelColor() const;

    // The colour of the clock text, and the outline around it (invalid: none).
    QColor fontColor() const;
    QColor outlineColor() const;
    void setFontColor(const QColor& color);
    // The fixed text colour, as if chosen in the colour dialog: no automatic check changes it.
    void setFixedColour(const QColor& color);
    // The frame is shown (true at creation).
    bool framed() const { return framed_; }
    // The window blends with the desktop through an alpha channel (a compositor runs).
    bool blended() const { return blended_; }
    // The area around the shown controls that belongs to them.
    QRect controlArea() const;
    // The spin box of the colour check's period.
    QSpinBox* periodEdit() const;

    void setVisible(bool visible) override;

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
    bool event(QEvent* event) override;

private:
    // Makes the transparent colour invisible: the window is cut to its text and controls.
    void applyTransparentColour();
    // Cuts the window to its text and the controls; done whenever either changes.
    void updateShape();
    void setFrame(bool framed);
    void keepInsideWhereWanted();
    void countDownControls();
    void setControlsVisible(bool visible);
    bool controlsVisible() const;
    // Switches between alpha channel and cut-out when the compositor came or went.
    void followCompositor();
    // Grows the window to its text; with shrink, also down to the text (not below the design).
    void fitText(bool shrink);
    QSize fittedSize(bool shrink) const;
    // The window fits a text it was given while hidden.
    void fitUnfittedText();
    bool pointerOverWindow() const;
    bool pointerOverControls() const;
    void hideControlsOnceLeft();
    // The keyboard is on one of the controls of this (active) window, brought there by keys or
    // by asking for the clock again (not by a click on it).
    bool keyboardOnControls() const;
    // Shows the controls and puts the keyboard on the first.
    void takeKeyboard();
    void setUpControls();
    // The controls' ranges and defaults from the settings schema; every change of what the
    // settings keep is told to their keeper (floating_clock_settings.cpp).
    void bindSettings();
    // Its settings (the period, the frame, the colour mode), place and size, and whether it is
    // shown, as UserSettings keeps them through PlacedWindow (floating_clock_settings.cpp).
    void restoreSettings(const Preferences& preferences) override;
    void keepSettings(Preferences& preferences) const override;
    void setSettingsKeeper(Keeper* keeper) override;
    // The controls' row: its size, the strip below the text that holds it, placing it.
    QSize controlRowSize() const;
    int controlStripHeight() const;
    void layOutControls();
    void askAfterPeriodChange();
    // What lies behind the window, as one colour; invalid where the screen cannot be read.
    QColor sampleBehind() const;
    // Gives the text its colour and outline; the first outline says once why it is needed.
    void applyLook(const TextLook& look);
    // The chosen fixed colour, outlined where the screen cannot be read.
    void applyFixedLook();

    const std::unique_ptr<Ui::FloatingClock> ui;
    Services& services_;
    QColorDialog* colourDialog_ = nullptr;
    QTimer* leaveTimer_ = nullptr;
    QTimer* periodQuestion_ = nullptr;
    QTimer* aboveAgain_ = nullptr;
    // After a change of frame, "above" is said again once the window manager has settled.
    // Where the inside belongs after a change of frame, until the window manager settled it.
    std::optional<QPoint> wantedInside_;
    static constexpr int AboveAgainMs = 300;

    QColor chosenColor_{Qt::black};  // the colour dialog's last confirmed choice
    bool automaticColour_ = true;    // the colour follows the desktop behind the clock
    int ticksToColourCheck_ = 0;     // ticks left before the next automatic check
    int ticksToHideControls_ = ControlsTicks;
    bool screenReadable_ = true;   // the latest reading of the screen found pixels
    bool unreadableSaid_ = false;  // why the colour cannot adapt was said on stderr
    bool periodTouched_ = false;   // the user is changing the period
    bool keyboardUsed_ = false;    // the keyboard came to the clock while it is active
    int askedPeriod_ = 0;          // the period when the colour question was last asked
    bool placed_ = false;          // the clock has a place of its own
    bool aboveSaid_ = false;       // that the window manager ignores "above" was said
    bool framed_ = true;
    bool blended_ = false;
    bool showing_ = false;       // the colour check of a window about to be shown runs
    bool textUnfitted_ = false;  // a text came while hidden; the window has not fitted it yet
    // The window's place as its settings keep it; a child, needing no other member.
    WindowPlace* const place_ =
        new WindowPlace(*this, WindowPlace::Settling::EveryShowing, /*endsProgram=*/false);
};
