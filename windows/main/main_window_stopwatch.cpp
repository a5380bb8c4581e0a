// SPDX-License-Identifier: GPL-3.0-or-later
// Stopwatch: the buttons drive the model (stopwatch_model.h); the tick counts its seconds.
#include "windows/main/main_window.h"
#include "windows/main/timing_aids.h"

void MainWindow::startStopwatch() {
    aids_->stopwatch.start();
}

void MainWindow::pauseStopwatch() {
    aids_->stopwatch.pause();
}

void MainWindow::stopStopwatch() {
    aids_->stopwatch.stop();
}
