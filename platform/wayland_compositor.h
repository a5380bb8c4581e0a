// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "compositor.h"

// The compositor of a native Wayland session: it always blends windows through their alpha
// channel (a shaped window is not clipped there, so the cut-out way must never be taken).
class WaylandCompositor final : public Compositor {
public:
    bool isRunning() const override { return true; }
};
