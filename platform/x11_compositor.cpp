// SPDX-License-Identifier: GPL-3.0-or-later
#include "x11_compositor.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

bool X11Compositor::isRunning() const {
#if QT_CONFIG(xcb)
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return false;
    if (atom_ == 0) {
        // The screen number of DISPLAY (":0.1" is screen 1); Qt keeps its own to itself.
        char* host = nullptr;
        int display = 0;
        int screen = 0;
        if (!xcb_parse_display(nullptr, &host, &display, &screen)) screen = 0;
        std::free(host);
        char name[32];
        const int length = std::snprintf(name, sizeof name, "_NET_WM_CM_S%d", screen);
        const xcb_intern_atom_cookie_t cookie =
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(length), name);
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
        if (!reply) return false;
        atom_ = reply->atom;
    }
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom_),
                                      nullptr),
        &std::free);
    return owner && owner->owner != XCB_NONE;
#else
    return false;
#endif
}
