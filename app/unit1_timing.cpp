// Interval beeper, alarm and countdown.
#include <QTime>

#include "unit1.h"

double SecondsToTime(std::uint16_t wSeconds) {
    return wSeconds * (1.0 / 86400);
}

void TForm1::CheckBox3Click(QObject*) {}
void TForm1::CheckBox5Click(QObject*) {}
void TForm1::Button4Click(QObject*) {}
void TForm1::Button5Click(QObject*) {}
void TForm1::Alarm() {}
void TForm1::Alarm2() {}
void TForm1::TickAlarmStep(const QTime&) {}
void TForm1::TickCountdownStep() {}
void TForm1::TickBeeperStep() {}
