// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/main/timing_aids.h"

// The getters capture the caller's Preferences by reference, so each call reads the value in force
// then and nothing is copied here. The beeper is handed chimes, which must therefore stay declared
// before it in the struct: members are built in declaration order, whatever this list says.
TimingAids::TimingAids(const Preferences& p, const ToneOutput& tones)
    : chimes(tones, {[&p] { return p.hourlyChime; }, [&p] { return p.quarterChime; },
                     [&p] { return p.beeper; }, [&p] { return p.beeperCount; },
                     [&p] { return static_cast<TVolumeLevel>(p.volume); },
                     [&p] { return p.beeperInterval; }}),
      beeper(
          chimes, [&p] { return p.beeper; }, [&p] { return p.beeperInterval; }),
      alarm(tones,
            {[&p] { return p.alarm; }, [&p] { return p.alarmHour; }, [&p] { return p.alarmMinute; },
             [&p] { return p.alarmSecond; }, [&p] { return p.snoozeMinutes; }}),
      countdown(tones, {[&p] { return p.countdownOn; },
                        [&p] { return static_cast<std::int32_t>(p.countdownFullSeconds()); }}) {}
