#pragma once
// The daily alarm: at the set time of day it sets its ringing flag and rings until stopped.
#include <QTime>

#include <cstdint>
#include <functional>

#include "aid_cell.h"
#include "ring_loop.h"

class AlarmModel {
public:
    struct Settings {
        std::function<bool()> armed;
        // The set time; a minute or second of 60 never occurs.
        std::function<std::int32_t()> hour, minute, second;
    };

    AlarmModel(ToneOutput output, AidCell& ringing, Settings settings, RingHooks hooks);

    // The tick of the second `tickTime`: rings when armed and the set time is this second.
    void step(const QTime& tickTime);
    // After a gap in the ticks: the set time fell into the seconds after gapStart and before
    // now (seconds since the epoch), so it rings once, late.
    void catchUp(std::int64_t gapStart, std::int64_t now);
    void ring();
    void stop() { ringing_.setValue(0); }
    bool ringing() const { return ringing_.value() == 1; }

private:
    AidCell& ringing_;
    Settings settings_;
    RingLoop loop_;
};
