// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the user sets on the main window and the floating clock, as one plain value.
// The main window's controls are bound to it (a change of a control changes the value), the
// timing aids read it, and UserSettings loads it from and saves it to the settings file.
// Each setting's key, default (the designed state of a first start), range and control are
// declared once, in settings/preference_schema.cpp; a member here only names it.
#include <QColor>
#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>

struct Preferences {
    // Every setting at its default.
    Preferences();

    // The chimes.
    bool hourlyChime;
    bool quarterChime;

    // The interval beeper: on, the seconds between bursts, the beeps of a burst.
    bool beeper;
    std::int32_t beeperInterval;
    std::int32_t beeperCount;

    // The daily alarm. A minute or second of 60 can be set and never rings.
    bool alarm;
    std::int32_t alarmHour;
    std::int32_t alarmMinute;
    std::int32_t alarmSecond;
    // The snooze length in minutes, and while the alarm is snoozed the moment it rings again
    // (seconds since the epoch, so no change of the zone moves it), else 0.
    std::int32_t snoozeMinutes;
    std::int64_t alarmSnoozedUntil = 0;

    // The countdown's full time. Whether it runs is set too, but not remembered: a countdown
    // starts stopped.
    bool countdownOn;
    std::int32_t countdownHours;
    std::int32_t countdownMinutes;
    std::int32_t countdownSeconds;

    // The volume of the chimes and the beeper (the ringing is always at full volume).
    std::int32_t volume;
    // The clock display's point size, on both windows.
    std::int32_t clockSize;
    // Whether the program starts with the user's desktop session (the autostart entry).
    bool autostart;
    // The interface language the user picked; empty until then (the system's rules).
    QString language;
    // The main window's place (its frame's top left corner), once known.
    bool windowPlaceKnown = false;
    QPoint windowPlace;

    // The floating clock: the ticks between its colour checks, its place and size, whether it
    // is framed and shown, and its text colour (automatic, or the fixed colour chosen).
    std::int32_t floatingPeriod;
    bool floatingPlaceKnown = false;  // where not, it opens beside the main window
    QPoint floatingPlace;
    QSize floatingSize;
    bool floatingFramed;
    bool floatingShown;
    bool automaticColour;
    QColor fixedColour{Qt::black};

    // The countdown's full time in seconds.
    std::int64_t countdownFullSeconds() const {
        return std::int64_t{countdownHours} * 3600 + std::int64_t{countdownMinutes} * 60 +
               countdownSeconds;
    }
    // The alarm's set time of day in seconds (a minute or second of 60 counts on).
    std::int64_t alarmSeconds() const {
        return std::int64_t{alarmHour} * 3600 + alarmMinute * 60 + alarmSecond;
    }

    bool operator==(const Preferences&) const = default;
};
