// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts of the clock display.
#include <QDateTime>
#include <QString>

#include <cstdint>

// The time separator of the user's locale (":" for German settings).
QChar TimeSeparator();

// The display text of a count of seconds: "hh:nn:ss" with the locale's time separator, the
// hours going on past 23; a count below zero shows as 00:00:00. The one formatter of times
// and durations in the windows.
QString SecondsToTime(std::int64_t Seconds);

// The main window's clock text: "hh:nn:ss", a line break, "dd.mm.yyyy". The break is a line
// feed, the one Qt's labels break at (a carriage return alone shows as a blank).
QString ClockText(const QDateTime& reading);
