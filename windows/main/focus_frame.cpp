// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/main/focus_frame.h"

#include <QApplication>
#include <QFocusFrame>

FocusFrameFollower::FocusFrameFollower(QObject* parent) : QObject(parent) {
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { follow(now); });
    follow(QApplication::focusWidget());
}

FocusFrameFollower::~FocusFrameFollower() {
    delete frame_;
}

QWidget* FocusFrameFollower::FramedControl(QWidget* focused) {
    QWidget* control = focused;
    while (control && control->parentWidget() && control->parentWidget()->focusProxy() == control)
        control = control->parentWidget();
    return control;
}

void FocusFrameFollower::follow(QWidget* now) {
    QWidget* control = FramedControl(now);
    // A window itself, or nothing, has no frame around it.
    if (!control || control->isWindow()) {
        if (frame_) frame_->setWidget(nullptr);
        return;
    }
    // The frame lives in the control's parent, and goes with it when that is destroyed.
    if (!frame_) frame_ = new QFocusFrame(control);
    frame_->setWidget(control);
}
