// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's timing aids: the chimes, the beeper, the alarm, the countdown and the
// stopwatch. Each model keeps its own counters and flags; what the user set is read from the
// preferences at the moment it is needed, so a change takes effect at once.
#include <functional>

#include "settings/preferences.h"
#include "timing/alarm_model.h"
#include "timing/beeper_model.h"
#include "timing/chime_model.h"
#include "timing/countdown_model.h"
#include "timing/stopwatch_model.h"

struct TimingAids {
    // What the aids reach outside themselves: the tones, how a ringing of each kind shows,
    // and the displays of the countdown's rest and the stopwatch's count.
    struct Outlets {
        ToneOutput tones;
        RingHooks alarmHooks;
        RingHooks countdownHooks;
        std::function<void(std::int32_t)> showCountdown;
        std::function<void(std::int32_t)> showStopwatch;
    };

    // The preferences are read, never written, and must outlive the aids.
    TimingAids(const Preferences& preferences, Outlets outlets);
    TimingAids(const TimingAids&) = delete;
    TimingAids& operator=(const TimingAids&) = delete;

    // Whether the alarm or the countdown rings.
    bool anyRinging() const { return alarm.ringing() || countdown.ringing(); }

    ChimeModel chimes;
    BeeperModel beeper;
    AlarmModel alarm;
    CountdownModel countdown;
    StopwatchModel stopwatch;
};
