// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland_session.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

bool RunsOnNativeWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void ReportWaylandLimits() {
    static bool reported = false;
    if (reported || !RunsOnNativeWayland()) return;
    reported = true;
    std::fputs(
        "vantilo: native Wayland: the compositor places the windows, so their saved places "
        "are not used.\n",
        stderr);
    std::fprintf(stderr,
                 "vantilo: native Wayland: the floating clock cannot ask to stay above other "
                 "windows (start without QT_QPA_PLATFORM=wayland to use XWayland, or pin it with "
                 "a compositor rule; on sway: for_window [app_id=\"%s\" "
                 "title=\"^(Uhrzeit|Time)$\"] floating enable, sticky enable).\n",
                 QGuiApplication::desktopFileName().toUtf8().constData());
}

bool DesktopRestoresMinimised(const QString& currentDesktop, bool waylandSession) {
    // Desktops whose panel or dock lists the open windows.
    static const QStringList withTaskbar = {
        QStringLiteral("KDE"),
        QStringLiteral("XFCE"),
        QStringLiteral("LXQt"),
        QStringLiteral("LXDE"),
        QStringLiteral("MATE"),
        QStringLiteral("X-Cinnamon"),
        QStringLiteral("Cinnamon"),
        QStringLiteral("Budgie"),
        QStringLiteral("Unity"),
        QStringLiteral("ubuntu"),
        QStringLiteral("Pantheon"),
        QStringLiteral("Deepin"),
        QStringLiteral("DDE"),
        QStringLiteral("Enlightenment"),
        QStringLiteral("COSMIC"),
        QStringLiteral("Lumina"),
        QStringLiteral("Trinity"),
        QStringLiteral("UKUI"),
        // GNOME Classic and Flashback have a window list at the bottom.
        QStringLiteral("GNOME-Classic"),
        QStringLiteral("GNOME-Flashback"),
    };
    // Stock GNOME has no taskbar; tiling compositors and bare ones have no minimised state
    // to come back from.
    static const QStringList withoutTaskbar = {
        QStringLiteral("GNOME"), QStringLiteral("sway"),    QStringLiteral("Hyprland"),
        QStringLiteral("river"), QStringLiteral("wlroots"), QStringLiteral("weston"),
        QStringLiteral("i3"),
    };
    const QStringList names = currentDesktop.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& name : names) {
        if (withTaskbar.contains(name, Qt::CaseInsensitive)) return true;
    }
    for (const QString& name : names) {
        if (withoutTaskbar.contains(name, Qt::CaseInsensitive)) return false;
    }
    // Unknown: an X11 window manager can map an iconified window again (its window list,
    // a pager); a Wayland compositor of unknown kind may have no such thing.
    return !waylandSession;
}
