// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/main/timing_aids.h"

#include <utility>

// Wires each model to getters that look into the caller's preferences object: `[&p]` captures what
// the reference parameter refers to, so the lambdas stay valid after the constructor returns.
// Members initialise in declaration order, so `chimes` must stay declared before `beeper`, which
// is handed it. `outlets.tones` serves three models and so is not moved, unlike the single-use
// hooks and display callbacks.
TimingAids::TimingAids(const Preferences& p, Outlets outlets)
    : chimes(outlets.tones, {[&p] { return p.hourlyChime; }, [&p] { return p.quarterChime; },
                             [&p] { return p.beeper; }, [&p] { return p.beeperCount; },
                             [&p] { return static_cast<TVolumeLevel>(p.volume); },
                             [&p] { return p.beeperInterval; }}),
      beeper(
          chimes, [&p] { return p.beeper; }, [&p] { return p.beeperInterval; }),
      alarm(outlets.tones,
            {[&p] { return p.alarm; }, [&p] { return p.alarmHour; }, [&p] { return p.alarmMinute; },
             [&p] { return p.alarmSecond; }, [&p] { return p.snoozeMinutes; }},
            std::move(outlets.alarmHooks)),
      countdown(outlets.tones,
                {[&p] { return p.countdownOn; },
                 [&p] { return static_cast<std::int32_t>(p.countdownFullSeconds()); },
                 std::move(outlets.showCountdown)},
                std::move(outlets.countdownHooks)),
      stopwatch(std::move(outlets.showStopwatch)) {}
