// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bringing a window to the front with the keyboard's focus, as a user who restores it expects.

class QWidget;

// Raises and activates a shown window. On X11 the window manager is also asked, as a pager
// asks (which no focus-stealing rule refuses), to make it the active window
// (_NET_ACTIVE_WINDOW); a window that is not mapped yet is asked for once it is exposed.
// Elsewhere the toolkit's own request is all.
void ActivateWindow(QWidget& window);
