// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_windows.h"

ProgramWindows CreateWindows(Services& services) {
    ProgramWindows windows;
    windows.form1 = std::make_unique<MainWindow>(services);
    windows.form2 = std::make_unique<FloatingClock>(services);
    windows.form3 = std::make_unique<InfoDialog>(services, *windows.form1);
    windows.form1->setWindows(windows.form2.get(), windows.form3.get());
    return windows;
}
