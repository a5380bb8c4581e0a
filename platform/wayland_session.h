// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a native Wayland session (Qt's "wayland" platform, not X11 through XWayland) lets a
// program do, and what it does not.
#include <QString>

// True when the program's windows are Wayland surfaces.
bool RunsOnNativeWayland();

// Says once on stderr, one line each, what native Wayland does not allow: placing windows
// and keeping a window above the others.
void ReportWaylandLimits();

// Whether a minimised window can be brought back by the desktop: a taskbar, dock or panel
// lists it. currentDesktop is XDG_CURRENT_DESKTOP (names separated by ':'); waylandSession
// tells whether the session is a Wayland one (WAYLAND_DISPLAY set).
bool DesktopRestoresMinimised(const QString& currentDesktop, bool waylandSession);
