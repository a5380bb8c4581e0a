// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The countdown: counts its full time down once a second, and when it runs out rings until
// stopped while it counts down afresh. It counts real seconds, so a clock set back or forward
// does not change its count. The model is the one owner of its count and of whether it rings,
// and announces both: the ringer, the display, the window and the tray follow its signals.
#include <cstdint>
#include <functional>
#include <optional>

#include "timing/ringing_model.h"

class CountdownModel final : public RingingModel {
    Q_OBJECT
    Q_PROPERTY(qint32 secondsLeft READ secondsLeft NOTIFY secondsLeftChanged)

public:
    struct Settings {
        std::function<bool()> on;
        std::function<std::int32_t()> fullSeconds;  // the set hours, minutes and seconds
    };

    CountdownModel(ToneOutput output, Settings settings, QObject* parent = nullptr);

    // Switched on (or run out): the count starts afresh from the full time.
    void switched();
    // One second of the tick.
    void step();
    // Before the step of a tick that stands for more seconds than one: the `skipped` seconds
    // are counted; a countdown that ran out in them runs out at the following step and rings
    // late, for the second `now`.
    void catchUp(std::int64_t skipped, std::int64_t now);
    void stop();
    // The seconds left of the running count.
    std::int32_t secondsLeft() const { return left_; }
    // Whether the user switched it on.
    bool on() const { return settings_.on(); }

signals:
    void secondsLeftChanged(qint32 left);
    // A second was counted: the rest it reached, before a run-out count starts afresh (the
    // display shows it).
    void counted(qint32 rest);

private:
    bool mayRing() const override { return on(); }
    void setLeft(std::int32_t left);

    std::int32_t left_ = 0;
    Settings settings_;
};
