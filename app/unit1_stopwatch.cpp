// SPDX-License-Identifier: GPL-3.0-or-later
// Stopwatch: the buttons drive the model (stopwatch_model.h); the tick counts its seconds.
#include "timing_aids.h"
#include "unit1.h"

void TForm1::Button7Click(QObject*) {
    Aids->stopwatch.start();
}

void TForm1::Button8Click(QObject*) {
    Aids->stopwatch.pause();
}

void TForm1::Button9Click(QObject*) {
    Aids->stopwatch.stop();
}
