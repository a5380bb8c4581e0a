// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/compositor.h"

// The compositor of a native Wayland session: it always blends windows through their alpha
// channel (a shaped window is not clipped there, so the cut-out way must never be taken).
// Whether a window stays above the others is the compositor's own rule there: the program
// cannot ask, and says so once at start with the rule that fits (wayland_session.h), so the
// question of keeping above is not put to it again.
class WaylandCompositor final : public Compositor {
public:
    bool isRunning() const override { return true; }
    QString windowManagerName() const override;
};
