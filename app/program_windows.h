// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's three windows, built and wired to each other in one place: the program entry
// and the tests create them through CreateWindows.
#include <memory>

#include "platform/services.h"
#include "windows/floating/floating_clock.h"
#include "windows/info/info_dialog.h"
#include "windows/main/main_window.h"

struct ProgramWindows {
    // Declared in the order of creation, so the companions go before the main window.
    std::unique_ptr<MainWindow> mainWindow;
    std::unique_ptr<FloatingClock> floatingClock;
    std::unique_ptr<InfoDialog> infoDialog;
};

// The main window, then the floating clock, and the info window that sees the main window
// through its link; the main window is told of both. The services must outlive the windows.
ProgramWindows CreateWindows(Services& services);
