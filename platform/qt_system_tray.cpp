// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_system_tray.h"

#include <QGuiApplication>
#include <QSystemTrayIcon>

#include <cstdlib>
#include <cstring>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

#include "platform/wayland_session.h"

// Tells whether a system tray is there, keeping a "no" on X11 so the server is not asked again.
// The constructor interns the MANAGER atom and installs the native event filter; a nonzero atom
// then also means the filter is in place. Without it, isAvailable asks Qt each time.
QtSystemTray::QtSystemTray() {
#if QT_CONFIG(xcb)
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return;
    static constexpr char name[] = "MANAGER";
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr);
    if (!reply) return;
    managerAtom_ = reply->atom;
    std::free(reply);
    QCoreApplication::instance()->installNativeEventFilter(this);
#endif
}

QtSystemTray::~QtSystemTray() {
    // The application may be gone before this object.
    if (managerAtom_ != 0 && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool QtSystemTray::isAvailable() const {
    if (managerAtom_ == 0) return QSystemTrayIcon::isSystemTrayAvailable();
    if (absenceKnown_) return false;
    const bool available = QSystemTrayIcon::isSystemTrayAvailable();
    // Only a "no" is kept: a "yes" is asked again, so a tray that ends is noticed.
    absenceKnown_ = !available;
    return available;
}

bool QtSystemTray::restoresMinimised() const {
    return DesktopRestoresMinimised(qEnvironmentVariable("XDG_CURRENT_DESKTOP"),
                                    !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
}

bool QtSystemTray::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
#if QT_CONFIG(xcb)
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events sent by another client: 161 & 0x7F gives 33, XCB_CLIENT_MESSAGE.
    if ((event->response_type & 0x7F) == XCB_CLIENT_MESSAGE &&
        static_cast<const xcb_client_message_event_t*>(message)->type == managerAtom_) {
        absenceKnown_ = false;
    }
#else
    Q_UNUSED(eventType);
    Q_UNUSED(message);
#endif
    // False lets Qt handle the event too.
    return false;
}
