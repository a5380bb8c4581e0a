// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's timing aids: the models, and the hidden labels that keep their counters
// and flags (the labels stay the store, so what the window shows and what the models count
// never part).
#include "alarm_model.h"
#include "beeper_model.h"
#include "chime_model.h"
#include "countdown_model.h"
#include "label_cell.h"
#include "stopwatch_model.h"

class MainWindow;

struct TimingAids {
    // Wires the models to the form's controls, its tones and its alerts (main_window_timing.cpp).
    explicit TimingAids(MainWindow& form);
    TimingAids(const TimingAids&) = delete;
    TimingAids& operator=(const TimingAids&) = delete;

    LabelCell beeperLeft;        // Label2
    LabelCell alarmRinging;      // Label3
    LabelCell countdownLeft;     // Label4
    LabelCell countdownRinging;  // Label6
    LabelCell stopwatchCount;    // Label18
    ChimeModel chimes;
    BeeperModel beeper;
    AlarmModel alarm;
    CountdownModel countdown;
    StopwatchModel stopwatch;
};
