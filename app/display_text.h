#pragma once
// Texts of the clock display.
#include <QDateTime>
#include <QString>

// The time separator of the user's locale (":" for German settings).
QChar TimeSeparator();

// "hh:nn:ss" with the locale's time separator.
QString TimeOfDayText(int hour, int minute, int second);

// The main window's clock text: "hh:nn:ss", a line break, "dd.mm.yyyy". The break is a line
// feed, the one Qt's labels break at (a carriage return alone shows as a blank).
QString ClockText(const QDateTime& reading);
