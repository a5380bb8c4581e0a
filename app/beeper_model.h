// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interval beeper: counts the seconds down from its interval and sounds a burst of the
// tone sequencer each time the count runs out.
#include <cstdint>
#include <functional>

#include "aid_cell.h"
#include "chime_model.h"

class BeeperModel {
public:
    // on: the beeper is switched on; interval: the seconds between bursts, read at every
    // reload of the count.
    BeeperModel(ChimeModel& chimes, AidCell& secondsLeft, std::function<bool()> on,
                std::function<std::int32_t()> interval);

    // Switched on: the count starts afresh from the interval.
    void switched();
    // One second of the tick: count down, and at the end reload and queue a burst.
    void step();

private:
    ChimeModel& chimes_;
    AidCell& left_;
    std::function<bool()> on_;
    std::function<std::int32_t()> interval_;
};
