// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "platform/compositor.h"

// The X11 desktop: a compositing manager owns the selection _NET_WM_CM_S<screen>; the window
// manager names itself on its _NET_SUPPORTING_WM_CHECK window and takes the EWMH window states.
// Each question is one short round trip to the X server; other platforms report none.
class X11Compositor final : public Compositor {
public:
    bool isRunning() const override;
    QString windowManagerName() const override;
    // wlroots' X11 support (sway and its kin) names itself "wlroots wm" and ignores "above".
    bool keepsAbove() const override;
    void keepAbove(QWidget& window) override;
    std::optional<QPoint> insidePosition(const QWidget& window) const override;

private:
    mutable std::uint32_t atom_ = 0;  // the selection's atom, once known
};
