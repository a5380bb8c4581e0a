// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The part of a top-level window's PlacedWindow that is the same for every window: a place
// restored before the first showing, put right by the frame once the desktop framed the
// window and kept whole on a screen, and every move, resize, showing and hiding told to the
// keeper of the window's settings.
#include <QObject>
#include <QPoint>

#include <optional>

#include "settings/placed_window.h"

class QWidget;

class WindowPlace final : public QObject {
    Q_OBJECT

public:
    enum class Settling {
        // After the first showing that follows a restore; the size is the layout's.
        RestoredPlaceOnly,
        // After every showing; a frame larger than the screen gives up size to it.
        EveryShowing,
    };
    // A child of window. endsProgram: closing the window ends the program.
    WindowPlace(QWidget& window, Settling settling, bool endsProgram);

    // The window's frame goes to topLeft (on a screen already); before the first showing the
    // desktop may put the inside there instead, which the settling puts right.
    void restoreTo(const QPoint& topLeft);
    // The same for a window that moved itself there.
    void remember(const QPoint& topLeft);
    // Restored, or shown while kept.
    bool known() const { return known_; }

    void setKeeper(PlacedWindow::Keeper* keeper) { keeper_ = keeper; }
    // Tells the keeper, if any, that something it keeps changed.
    void changed();
    // The window that ends the program was closed.
    void ended();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void settle();

    QWidget& window_;
    const Settling settling_;
    const bool endsProgram_;
    PlacedWindow::Keeper* keeper_ = nullptr;
    std::optional<QPoint> restored_;  // until the window was first shown
    bool known_ = false;
};
