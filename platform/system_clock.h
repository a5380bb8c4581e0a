// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <ctime>

#include "clock.h"

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 msecsSinceEpoch() const override { return QDateTime::currentMSecsSinceEpoch(); }
    qint64 elapsedMs() const override {
        timespec t{};
        clock_gettime(CLOCK_BOOTTIME, &t);
        return qint64{t.tv_sec} * 1000 + t.tv_nsec / 1'000'000;
    }
};
