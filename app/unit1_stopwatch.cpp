// Stopwatch.
#include "unit1.h"

void TForm1::Button7Click(QObject*) {}
void TForm1::Button8Click(QObject*) {}
void TForm1::Button9Click(QObject*) {}
void TForm1::TickStopwatchStep() {}
