// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A focus frame that is easy to see: two pixels in the window's text colour around the control
// with the keyboard focus, whatever the desktop's style draws (some draw a faint tint). The
// text colour stands out against the window's background as the text does (Fusion: black on
// light grey, over 15:1).
#include <QFocusFrame>
#include <QObject>
#include <QPointer>

class FocusFrameFollower final : public QObject {
    Q_OBJECT

public:
    // Follows the focus in every window of the application for the life of parent.
    explicit FocusFrameFollower(QObject* parent);
    ~FocusFrameFollower() override;

    // The frame now shown, or nullptr.
    QFocusFrame* frame() const { return frame_; }

    // The control a frame goes around for a focused widget: the widget whose focus proxy it
    // is (a spin box for its text field).
    static QWidget* FramedControl(QWidget* focused);

private:
    void follow(QWidget* now);
    QPointer<QFocusFrame> frame_;
};
