// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's controls, for tests: the window keeps its form to itself.
#include "ui_main_window.h"
#include "windows/main/main_window.h"

struct MainWindowControls {
    static Ui::MainWindow& of(MainWindow& window) { return *window.ui; }
};
