// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_system_tray.h"

#include <QSystemTrayIcon>

bool QtSystemTray::isAvailable() const {
    return QSystemTrayIcon::isSystemTrayAvailable();
}
