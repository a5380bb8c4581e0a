// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/main/display_text.h"

#include <QLocale>

QChar TimeSeparator() {
    // Qt has no call for the separator alone: take the first one its time format uses.
    const QString format = QLocale().timeFormat(QLocale::LongFormat);
    for (const QChar c : format) {
        if (!c.isLetter() && !c.isSpace() && c != '\'') return c;
    }
    return ':';
}

namespace {

// At least two digits (years four), zero-padded: QString::arg costs more than the tick.
void AppendNumber(QString& out, std::int64_t value, int width) {
    char digits[24];
    int n = 0;
    // Callers pass no number as low as the lowest 64-bit one.
    auto rest = static_cast<std::uint64_t>(value < 0 ? -value : value);
    do {
        digits[n++] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (value < 0) out.append(QChar('-'));
    for (int i = n; i < width; ++i) out.append(QChar('0'));
    while (n > 0) out.append(QChar(digits[--n]));
}

void AppendTimeOfDay(QString& out, std::int64_t hour, int minute, int second) {
    const QChar sep = TimeSeparator();
    AppendNumber(out, hour, 2);
    out.append(sep);
    AppendNumber(out, minute, 2);
    out.append(sep);
    AppendNumber(out, second, 2);
}

}  // namespace

QString SecondsToTime(std::int64_t Seconds) {
    if (Seconds < 0) Seconds = 0;
    QString text;
    text.reserve(8);
    AppendTimeOfDay(text, Seconds / 3600, static_cast<int>(Seconds / 60 % 60),
                    static_cast<int>(Seconds % 60));
    return text;
}

QString ClockText(const QDateTime& reading) {
    const QTime t = reading.time();
    const QDate d = reading.date();
    QString text;
    text.reserve(19);
    AppendTimeOfDay(text, t.hour(), t.minute(), t.second());
    text.append(QChar('\n'));
    AppendNumber(text, d.day(), 2);
    text.append(QChar('.'));
    AppendNumber(text, d.month(), 2);
    text.append(QChar('.'));
    AppendNumber(text, d.year(), 4);
    return text;
}
