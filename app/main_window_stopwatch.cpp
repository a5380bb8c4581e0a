// SPDX-License-Identifier: GPL-3.0-or-later
// Stopwatch: the buttons drive the model (stopwatch_model.h); the tick counts its seconds.
#include "main_window.h"
#include "timing_aids.h"

void MainWindow::startStopwatch(QObject*) {
    Aids->stopwatch.start();
}

void MainWindow::pauseStopwatch(QObject*) {
    Aids->stopwatch.pause();
}

void MainWindow::stopStopwatch(QObject*) {
    Aids->stopwatch.stop();
}
