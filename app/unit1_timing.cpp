// Interval beeper, alarm and countdown.
#include <QTime>

#include "display_text.h"
#include "unit1.h"

QString SecondsToTime(std::int64_t Seconds) {
    if (Seconds < 0) Seconds = 0;
    const QChar sep = TimeSeparator();
    return QStringLiteral("%1%2%3%4%5")
        .arg(static_cast<qlonglong>(Seconds / 3600), 2, 10, QChar('0'))
        .arg(sep)
        .arg(static_cast<qlonglong>(Seconds / 60 % 60), 2, 10, QChar('0'))
        .arg(sep)
        .arg(static_cast<qlonglong>(Seconds % 60), 2, 10, QChar('0'));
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
