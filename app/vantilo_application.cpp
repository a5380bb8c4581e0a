// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/vantilo_application.h"

#include <QMessageBox>

#include <cstdio>
#include <exception>

// Delivers each event inside a try block; after a caught exception the event counts as not
// handled.
bool VantiloApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vantilo: %s\n", e.what());
        // The box runs its own event loop, so this method can be entered again while it is open.
        QMessageBox::critical(activeWindow(), applicationName(), QString::fromLocal8Bit(e.what()));
    } catch (...) {
        std::fprintf(stderr, "vantilo: unknown error in an event handler\n");
    }
    return false;
}
