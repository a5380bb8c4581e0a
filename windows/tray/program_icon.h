// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QIcon>

// The program's own icon (windows and tray): the SVG built into the program, else the
// installed theme icon.
QIcon ProgramIcon();

// The tray icon while an alarm rings: the program's icon with a red disc in its corner.
QIcon RingingIcon();
