// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/window_place.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "settings/screen_place.h"

namespace {

// The time a newly shown window takes to get its frame from the desktop.
constexpr int FrameSettleMs = 300;

}  // namespace

WindowPlace::WindowPlace(QWidget& window, Settling settling, bool endsProgram)
    : QObject(&window), window_(window), settling_(settling), endsProgram_(endsProgram) {
    window.installEventFilter(this);
}

void WindowPlace::restoreTo(const QPoint& topLeft) {
    remember(topLeft);
    window_.move(topLeft);
}

void WindowPlace::remember(const QPoint& topLeft) {
    restored_ = topLeft;
    known_ = true;
}

void WindowPlace::changed() {
    if (keeper_) keeper_->windowChanged();
}

void WindowPlace::ended() {
    if (keeper_) keeper_->programEnded();
}

bool WindowPlace::eventFilter(QObject* watched, QEvent* event) {
    if (!keeper_ || watched != &window_) return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::Close:
            if (endsProgram_) keeper_->programEnding();
            break;
        case QEvent::Show:
            known_ = true;
            // Once the desktop has framed the window (and the text has sized it), it is put
            // where it belongs and kept whole on a screen.
            if (settling_ == Settling::EveryShowing || restored_) {
                QTimer::singleShot(FrameSettleMs, this, [this] { settle(); });
            }
            changed();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Hide:
            // A change of a window's frame hides and shows it again at once: the keeper's
            // write waits for the state it settles in.
            changed();
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

void WindowPlace::settle() {
    if (!window_.isVisible()) return;
    // Before the first showing the desktop may have put the window's inside at the place,
    // its frame being unknown then.
    if (restored_ && window_.pos() != *restored_) window_.move(*restored_);
    restored_.reset();
    const QRect frame = window_.frameGeometry();
    const QRect placed = KeptOnScreen(frame, AvailableScreenAreas());
    if (placed == frame) return;
    if (settling_ == Settling::EveryShowing && placed.size() != frame.size()) {
        // The frame's share stays as it is: the window itself gives up what does not fit.
        window_.resize(window_.size() - (frame.size() - placed.size()));
    }
    if (placed.topLeft() != window_.frameGeometry().topLeft()) window_.move(placed.topLeft());
}
