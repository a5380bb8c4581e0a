// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland_compositor.h"

QString WaylandCompositor::windowManagerName() const {
    // The desktop's own name is all a Wayland client learns of its compositor.
    const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    return desktop.isEmpty() ? QStringLiteral("Wayland") : desktop;
}
