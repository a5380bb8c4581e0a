// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The desktop's notification area.
class SystemTray {
public:
    virtual ~SystemTray() = default;
    // False where the desktop has no notification area to show an icon in.
    virtual bool isAvailable() const = 0;
    // True where the desktop brings a minimised window back (a taskbar, dock or panel lists
    // it), so minimising can stand in for a missing notification area.
    virtual bool restoresMinimised() const = 0;
};
