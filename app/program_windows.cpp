// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_windows.h"

ProgramWindows CreateWindows(Services& services) {
    ProgramWindows windows;
    windows.mainWindow = std::make_unique<MainWindow>(services);
    windows.floatingClock = std::make_unique<FloatingClock>(services);
    windows.infoDialog = std::make_unique<InfoDialog>(services, *windows.mainWindow);
    // The main window exists before its companions, so it learns of them here, through plain
    // pointers; ownership stays with the returned struct.
    windows.mainWindow->setWindows(windows.floatingClock.get(), windows.infoDialog.get());
    return windows;
}
