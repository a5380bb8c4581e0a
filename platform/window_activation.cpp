// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window_activation.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <memory>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace {

#if QT_CONFIG(xcb)
// Keeps the atom after the first successful answer. A failed answer leaves it at none, so the next
// call asks the server again.
xcb_atom_t ActiveWindowAtom(xcb_connection_t* connection) {
    static xcb_atom_t atom = XCB_ATOM_NONE;
    if (atom != XCB_ATOM_NONE) return atom;
    static constexpr char name[] = "_NET_ACTIVE_WINDOW";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name),
                              nullptr),
        &std::free);
    if (reply) atom = reply->atom;
    return atom;
}
#endif

// Asks an X11 window manager to activate the window, as a pager does (source indication 2).
void AskWindowManager(QWidget& window) {
#if QT_CONFIG(xcb)
    // The interface is null when Qt runs on another platform than X11, which ends the request
    // here.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || !window.windowHandle()) return;
    const xcb_atom_t atom = ActiveWindowAtom(connection);
    if (atom == XCB_ATOM_NONE) return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen) return;
    // Zeroed first, because all 32 bytes go to the server, including the data words not set below.
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(window.winId());
    event.type = atom;
    event.data.data32[0] = 2;  // a pager's request
    event.data.data32[1] = XCB_CURRENT_TIME;
    event.data.data32[2] = XCB_NONE;
    // Sent to the root window with the substructure masks, because the window manager listens
    // there; the window concerned is named inside the event.
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    // xcb only queues the event; without the flush it could wait until something else writes to
    // the connection.
    xcb_flush(connection);
#else
    Q_UNUSED(window);
#endif
}

// Asks once the window is exposed (mapped by the window manager), then goes.
class WhenExposed final : public QObject {
public:
    // The handle owns this filter, so a window destroyed before its first exposure takes the
    // filter with it.
    WhenExposed(QWidget& window, QWindow& handle) : QObject(&handle), window_(&window) {
        handle.installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* handle = qobject_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && handle && handle->isExposed()) {
            if (window_) AskWindowManager(*window_);
            // Deletion waits for the event loop, since the object is still running its own filter.
            deleteLater();
        }
        // The event is passed on, as the window needs the exposure to paint itself.
        return false;
    }

private:
    // Becomes null when the widget is destroyed, so a late exposure asks for nothing.
    QPointer<QWidget> window_;
};

}  // namespace

void ActivateWindow(QWidget& window) {
    window.raise();
    window.activateWindow();
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    QWindow* handle = window.windowHandle();
    // A widget without a native window has nothing to activate or to wait for.
    if (!handle) return;
    if (handle->isExposed()) {
        AskWindowManager(window);
    } else if (!handle->findChild<WhenExposed*>(QString(), Qt::FindDirectChildrenOnly)) {
        new WhenExposed(window, *handle);
    }
}
