#include "qt_system_tray.h"

#include <QSystemTrayIcon>

bool QtSystemTray::isAvailable() const {
    return QSystemTrayIcon::isSystemTrayAvailable();
}
