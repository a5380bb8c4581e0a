// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11_compositor.h"

#include <QGuiApplication>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

#if QT_CONFIG(xcb)
namespace {

constexpr xcb_atom_t NoAtom = XCB_ATOM_NONE;
constexpr xcb_window_t NoWindow = XCB_WINDOW_NONE;

// Owns an xcb reply, which the library allocates with malloc and leaves to the caller to free. A
// failed request gives a null reply, which the users of this type test for.
template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// Qt's own connection, borrowed: it must not be closed here. Null without an application or on
// another platform than X11, so callers test it before they send anything.
xcb_connection_t* Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Waits for the server's answer at each call and keeps nothing. The 0 in the request lets the
// server create an unknown name, so NoAtom means that the request failed, not that the name is
// new.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply ? reply->atom : NoAtom;
}

// The geometry reply also names the root of the screen the window is on; NoWindow when the window
// no longer exists.
xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
    const Owned<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
        &std::free);
    return geometry ? geometry->root : NoWindow;
}

xcb_window_t DefaultRoot(xcb_connection_t* connection) {
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    return screens.rem > 0 ? screens.data->root : NoWindow;
}

// A property of window of the given type, as raw bytes; empty where it has none.
std::vector<char> Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                           xcb_atom_t type) {
    // The length counts units of 4 bytes, so at most 4096 bytes come back and a longer value is
    // cut. A property of another type comes back with its type but no data, which ends as an empty
    // vector too.
    const Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr),
        &std::free);
    if (!reply || reply->type == XCB_ATOM_NONE) return {};
    const auto* data = static_cast<const char*>(xcb_get_property_value(reply.get()));
    const int length = xcb_get_property_value_length(reply.get());
    return std::vector<char>(data, data + std::max(length, 0));
}

xcb_window_t WindowProperty(xcb_connection_t* connection, xcb_window_t window,
                            xcb_atom_t property) {
    const std::vector<char> value = Property(connection, window, property, XCB_ATOM_WINDOW);
    // Too short a value cannot hold a window id. The copy below avoids reading an id through a
    // char pointer that may not be aligned for it.
    if (value.size() < sizeof(xcb_window_t)) return XCB_WINDOW_NONE;
    xcb_window_t result = XCB_WINDOW_NONE;
    std::memcpy(&result, value.data(), sizeof result);
    return result;
}

}  // namespace
#endif

// A compositing manager announces itself by owning a selection named after its screen. The atom is
// kept in atom_ after the first success, but the owner is asked for at each call, so a compositor
// that starts or ends later is noticed.
bool X11Compositor::isRunning() const {
#if QT_CONFIG(xcb)
    xcb_connection_t* connection = Connection();
    if (!connection) return false;
    if (atom_ == 0) {
        // The screen number of DISPLAY (":0.1" is screen 1); Qt keeps its own to itself.
        char* host = nullptr;
        int display = 0;
        int screen = 0;
        // The null name makes xcb read DISPLAY itself. If that cannot be parsed, screen 0 is
        // taken, giving "_NET_WM_CM_S0".
        if (!xcb_parse_display(nullptr, &host, &display, &screen)) screen = 0;
        std::free(host);
        char name[32];
        std::snprintf(name, sizeof name, "_NET_WM_CM_S%d", screen);
        atom_ = Atom(connection, name);
        if (atom_ == XCB_ATOM_NONE) return false;
    }
    const Owned<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom_),
                                      nullptr),
        &std::free);
    return owner && owner->owner != XCB_NONE;
#else
    return false;
#endif
}

// Takes two steps: a property of the root window points to a small window of the window manager,
// and that one carries the name. Empty when either step yields nothing.
QString X11Compositor::windowManagerName() const {
#if QT_CONFIG(xcb)
    xcb_connection_t* connection = Connection();
    if (!connection) return {};
    const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
    const xcb_window_t wm = WindowProperty(connection, DefaultRoot(connection), check);
    if (wm == XCB_WINDOW_NONE) return {};
    const std::vector<char> name =
        Property(connection, wm, Atom(connection, "_NET_WM_NAME"), Atom(connection, "UTF8_STRING"));
    // The size is passed along because the property's bytes end without a terminating zero.
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
#else
    return {};
#endif
}

// An empty name, as without an X11 connection, counts as keeping above; only a name containing
// "wlroots" in any case does not.
bool X11Compositor::keepsAbove() const {
    return !windowManagerName().contains(QLatin1String("wlroots"), Qt::CaseInsensitive);
}

void X11Compositor::keepAbove(QWidget& window) {
#if QT_CONFIG(xcb)
    xcb_connection_t* connection = Connection();
    if (!connection) return;
    // winId creates the native window if there is none yet, so there is an id to put the property
    // on even before the first show.
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
    // The order matters: the requests below pick these by index.
    const xcb_atom_t wanted[] = {Atom(connection, "_NET_WM_STATE_ABOVE"),
                                 Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                 Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    if (!window.isVisible()) {
        // Not yet mapped: the window's own state, which the window manager reads at mapping
        // (Qt adds its states to what is there).
        const std::vector<char> value = Property(connection, id, state, XCB_ATOM_ATOM);
        // Each atom takes 4 bytes in the property, so a value of 8 bytes gives two atoms.
        std::vector<xcb_atom_t> atoms(value.size() / sizeof(xcb_atom_t));
        if (!atoms.empty())
            std::memcpy(atoms.data(), value.data(), atoms.size() * sizeof(xcb_atom_t));
        for (const xcb_atom_t atom : wanted) {
            // Leaves out atoms the server did not give and states already listed, so a repeated
            // call does not lengthen the list.
            if (atom != XCB_ATOM_NONE && std::find(atoms.begin(), atoms.end(), atom) == atoms.end())
                atoms.push_back(atom);
        }
        // Replacing is right only because atoms starts with the states read above; they would be
        // lost otherwise. The length counts atoms, not bytes, as the format is 32.
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                            static_cast<std::uint32_t>(atoms.size()), atoms.data());
    } else {
        // Mapped: requests to the window manager, two states each (EWMH _NET_WM_STATE).
        const xcb_window_t root = RootOf(connection, id);
        if (root == XCB_WINDOW_NONE) return;
        const auto request = [&](xcb_atom_t first, xcb_atom_t second) {
            xcb_client_message_event_t event{};
            event.response_type = XCB_CLIENT_MESSAGE;
            event.format = 32;
            event.window = id;
            event.type = state;
            event.data.data32[0] = 1;  // add
            event.data.data32[1] = first;
            event.data.data32[2] = second;
            event.data.data32[3] = 1;  // from a normal program
            // The window manager receives this through the root window. Changing the property
            // directly would not do once the window is mapped, as the window manager then keeps
            // it.
            xcb_send_event(
                connection, 0, root,
                XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                reinterpret_cast<const char*>(&event));
        };
        // Above goes alone and the two skip states share a message, so three states take two
        // requests.
        request(wanted[0], XCB_ATOM_NONE);
        request(wanted[1], wanted[2]);
    }
    xcb_flush(connection);
#else
    (void)window;
#endif
}

// Where the window's own top left corner, inside any frame, lies on the root window. The server is
// asked for it; nothing is returned when there is no connection, no created window or no answer.
std::optional<QPoint> X11Compositor::insidePosition(const QWidget& window) const {
#if QT_CONFIG(xcb)
    xcb_connection_t* connection = Connection();
    // Tested first so that a mere question about the position is not put for a widget that has no
    // window yet.
    if (!connection || !window.testAttribute(Qt::WA_WState_Created)) return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.effectiveWinId());
    const xcb_window_t root = RootOf(connection, id);
    if (root == XCB_WINDOW_NONE) return std::nullopt;
    const Owned<xcb_translate_coordinates_reply_t> reply(
        xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, id, root, 0, 0), nullptr),
        &std::free);
    if (!reply) return std::nullopt;
    // Qt's coordinates are device independent; the display's are pixels.
    const qreal ratio = window.devicePixelRatioF();
    // With a ratio of 1.5, pixel 300 becomes 200 and pixel 301 becomes 201, rounded from 200.67.
    return QPoint(qRound(reply->dst_x / ratio), qRound(reply->dst_y / ratio));
#else
    (void)window;
    return std::nullopt;
#endif
}
