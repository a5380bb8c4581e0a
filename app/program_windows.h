// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's three windows, built and wired to each other in one place: the program entry
// and the tests create them through CreateWindows.
#include <memory>

#include "floating_clock.h"
#include "info_dialog.h"
#include "main_window.h"
#include "services.h"

struct ProgramWindows {
    // Declared in the order of creation, so the companions go before the main window.
    std::unique_ptr<MainWindow> form1;
    std::unique_ptr<FloatingClock> form2;
    std::unique_ptr<InfoDialog> form3;
};

// The main window, then the floating clock, and the info window that sees the main window
// through its link; the main window is told of both. The services must outlive the windows.
ProgramWindows CreateWindows(Services& services);
