// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's timing aids: the chimes, the beeper, the alarm, the countdown and the
// stopwatch. Each model is the one owner of its counters and flags and announces their
// changes by its signals; what the user set is read from the preferences at the moment it is
// needed, so a change takes effect at once.

#include "settings/preferences.h"
#include "timing/alarm_model.h"
#include "timing/beeper_model.h"
#include "timing/chime_model.h"
#include "timing/countdown_model.h"
#include "timing/stopwatch_model.h"

struct TimingAids {
    // The preferences are read, never written, and must outlive the aids; the tones are what
    // the aids sound through.
    TimingAids(const Preferences& preferences, const ToneOutput& tones);
    TimingAids(const TimingAids&) = delete;
    TimingAids& operator=(const TimingAids&) = delete;

    ChimeModel chimes;
    BeeperModel beeper;
    AlarmModel alarm;
    CountdownModel countdown;
    StopwatchModel stopwatch;
};
