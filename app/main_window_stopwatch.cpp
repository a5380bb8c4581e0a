// SPDX-License-Identifier: GPL-3.0-or-later
// Stopwatch: the buttons drive the model (stopwatch_model.h); the tick counts its seconds.
#include "main_window.h"
#include "timing_aids.h"

void MainWindow::Button7Click(QObject*) {
    Aids->stopwatch.start();
}

void MainWindow::Button8Click(QObject*) {
    Aids->stopwatch.pause();
}

void MainWindow::Button9Click(QObject*) {
    Aids->stopwatch.stop();
}
