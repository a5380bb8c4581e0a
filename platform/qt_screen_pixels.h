// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>

#include "platform/screen_pixels.h"

// The screen's pixels through Qt: a one-pixel grab of the desktop. Platforms that cannot show
// the desktop to a program (Wayland, XWayland, no display) are known before any reading, so
// no failing request is sent.
class QtScreenPixels final : public ScreenPixels {
public:
    QColor colorAt(int x, int y) const override;
    QString whyUnreadable() const override;

private:
    // Why the platform never allows reading, found once; empty where it may.
    QString platformRefusal() const;

    mutable std::optional<QString> refusal_;
    mutable QString lastFailure_;
};
