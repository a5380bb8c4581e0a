/*
 * Builds the clock's texts from zero-padded numbers, with the time separator taken from the user's
 * locale and the date in a fixed form.
 */
#include "display_text.h"

#include <QLocale>

QChar TimeSeparator() {
    // Qt has no call for the separator alone: take the first one its time format uses.
    const QString format = QLocale().timeFormat(QLocale::LongFormat);
    for (const QChar c : format) {
        // Letters are the format's field codes and apostrophes quote literal text, so "HH:mm:ss"
        // yields the colon.
        if (!c.isLetter() && !c.isSpace() && c != '\'') return c;
    }
    return ':';
}

QString TimeOfDayText(int hour, int minute, int second) {
    const QChar sep = TimeSeparator();
    // Each number is padded to two digits: 7, 5 and 9 give "07:05:09" with a colon as separator.
    return QStringLiteral("%1%2%3%4%5")
        .arg(hour, 2, 10, QChar('0'))
        .arg(sep)
        .arg(minute, 2, 10, QChar('0'))
        .arg(sep)
        .arg(second, 2, 10, QChar('0'));
}

QString ClockText(const QDateTime& reading) {
    const QTime t = reading.time();
    const QDate d = reading.date();
    // The dots and the order of the date do not follow the locale: 5 March 2024 is "05.03.2024".
    return TimeOfDayText(t.hour(), t.minute(), t.second()) + QChar('\n') +
           QStringLiteral("%1.%2.%3")
               .arg(d.day(), 2, 10, QChar('0'))
               .arg(d.month(), 2, 10, QChar('0'))
               .arg(d.year(), 4, 10, QChar('0'));
}
