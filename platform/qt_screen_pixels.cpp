// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_screen_pixels.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdlib>
#include <cstring>
#include <memory>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace {

// XWayland serves X11 programs on a Wayland desktop. It never shows the desktop's pixels: a
// read of the root window fails (BadMatch), or, copied first as Qt does, comes back black.
// Newer servers announce themselves by an extension of their name; all name their outputs
// XWAYLAND0, XWAYLAND1, ... (GNOME 43's has no such extension).
bool RunsOnXWayland() {
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->name().startsWith(QLatin1String("XWAYLAND"))) return true;
    }
#if QT_CONFIG(xcb)
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return false;
    static constexpr char Name[] = "XWAYLAND";
    const std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> reply(
        xcb_query_extension_reply(
            connection, xcb_query_extension(connection, std::strlen(Name), Name), nullptr),
        &std::free);
    return reply && reply->present;
#else
    return false;
#endif
}

}  // namespace

QString QtScreenPixels::platformRefusal() const {
    if (refusal_) return *refusal_;
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
        refusal_ = QStringLiteral("the %1 platform shows no desktop").arg(platform);
    } else if (platform.startsWith(QLatin1String("wayland"))) {
        refusal_ = QStringLiteral("Wayland does not let programs read the screen");
    } else if (platform == QLatin1String("xcb") && RunsOnXWayland()) {
        refusal_ = QStringLiteral("XWayland does not let programs read the screen");
    } else {
        refusal_ = QString();
    }
    return *refusal_;
}

QString QtScreenPixels::whyUnreadable() const {
    const QString refusal = platformRefusal();
    return refusal.isEmpty() ? lastFailure_ : refusal;
}

QColor QtScreenPixels::colorAt(int x, int y) const {
    if (!platformRefusal().isEmpty()) return {};
    const QPoint point(x, y);
    QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen) {
        lastFailure_ = QStringLiteral("no screen shows the point %1,%2").arg(x).arg(y);
        return {};
    }
    // Window 0 is the whole desktop; its coordinates are relative to the screen.
    const QPoint local = point - screen->geometry().topLeft();
    const QImage image = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
    if (image.isNull() || image.width() < 1 || image.height() < 1) {
        lastFailure_ = QStringLiteral("the display refused to show its pixels");
        return {};
    }
    lastFailure_.clear();
    return QColor(image.pixel(0, 0)).toRgb();
}
