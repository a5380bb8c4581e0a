// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing/chime_model.h"

#include <algorithm>
#include <utility>

// Turns a local reading into tone requests: strike picks out new chime moments, play applies the
// switches and sequence queues the tones.
ChimeModel::ChimeModel(ToneOutput output, Settings settings)
    : output_(std::move(output)), settings_(std::move(settings)) {}

void ChimeModel::strike(const QDateTime& reading) {
    const QTime time = reading.time();
    const int hour = time.hour(), minute = time.minute();
    if (time.second() != 0 || minute % 15 != 0) return;
    // Asked only after the quarter-hour test, so other seconds take no place among the remembered
    // moments.
    if (!struck_.firstTime(reading.date(), QTime(hour, minute))) return;
    // 13:00 gives 1; 00:00 gives 0, so no hour tone, though play still queues a burst if the
    // beeper is on.
    if (minute == 0) play(hour > 12 ? hour - 12 : hour, 0);
    if (minute == 15 || minute == 30 || minute == 45) play(0, minute / 15);
}

void ChimeModel::play(std::int32_t hourCount, std::int32_t quarterCount) {
    if (settings_.hourly()) sequence(ToneKind::Chime, hourCount, 500, 1000);
    if (settings_.quarterly()) sequence(ToneKind::Chime, quarterCount, 1000, 1000);
    if (settings_.beeper()) sequence(ToneKind::Beeper, settings_.beepsPerBurst(), 2000, 500);
}

void ChimeModel::sequence(ToneKind kind, std::int32_t count, std::int32_t frequency,
                          std::int32_t duration) {
    ToneRequest tone{kind, frequency, duration, settings_.volume, {}};
    if (kind == ToneKind::Beeper && count > 0) {
        tone.burst = ++bursts_;
        const std::int32_t interval = settings_.beeperInterval ? settings_.beeperInterval() : 0;
        // An interval of 0 or less still gives a wait of 1000 ms.
        tone.maxWaitMs = std::int64_t{std::max(interval, 1)} * 1000;
    }
    for (std::int32_t i = 0; i < count; ++i) output_.queue(tone);
}
