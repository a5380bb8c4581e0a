// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interval beeper: counts the seconds down from its interval and sounds a burst of the
// tone sequencer each time the count runs out. It owns its count and announces it.
#include <QObject>

#include <cstdint>
#include <functional>

#include "timing/chime_model.h"

class BeeperModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(qint32 secondsLeft READ secondsLeft NOTIFY secondsLeftChanged)

public:
    // on: the beeper is switched on; interval: the seconds between bursts, read at every
    // reload of the count.
    BeeperModel(ChimeModel& chimes, std::function<bool()> on,
                std::function<std::int32_t()> interval, QObject* parent = nullptr);

    // Switched on: the count starts afresh from the interval.
    void switched();
    // One second of the tick: count down, and at the end reload and queue a burst.
    void step();
    // The seconds left until the next burst.
    std::int32_t secondsLeft() const { return left_; }

signals:
    void secondsLeftChanged(qint32 left);

private:
    void setLeft(std::int32_t left);

    ChimeModel& chimes_;
    std::int32_t left_ = 0;
    std::function<bool()> on_;
    std::function<std::int32_t()> interval_;
};
