// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_system_tray.h"

#include <QSystemTrayIcon>

#include "wayland_session.h"

// Asks Qt for the tray and the environment for the desktop's kind at each call; an empty
// WAYLAND_DISPLAY counts as no Wayland session.
bool QtSystemTray::isAvailable() const {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

bool QtSystemTray::restoresMinimised() const {
    return DesktopRestoresMinimised(qEnvironmentVariable("XDG_CURRENT_DESKTOP"),
                                    !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
}
