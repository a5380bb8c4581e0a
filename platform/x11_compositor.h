// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "compositor.h"

// On X11 a compositing manager owns the selection _NET_WM_CM_S<screen>. Each question is one
// short round trip to the X server; other platforms report none.
class X11Compositor final : public Compositor {
public:
    bool isRunning() const override;

private:
    mutable std::uint32_t atom_ = 0;  // the selection's atom, once known
};
