// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether a compositing manager runs on the desktop: only then can a window have a real alpha
// channel that is blended with what lies behind it.
class Compositor {
public:
    virtual ~Compositor() = default;
    // Asked again whenever it matters: a compositor may start or stop at any time.
    virtual bool isRunning() const = 0;
};
