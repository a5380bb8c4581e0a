// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hourly and quarter-hour chimes and the tone sequencer they share with the interval
// beeper. The switches are read as the sequences are queued, the volume as each tone starts.
// A chime moment sounds once: when the local time goes back (the change back from summer
// time, a zone further west) the moments it brings round again stay silent.
#include <QDateTime>

#include <cstddef>
#include <cstdint>
#include <functional>

#include "timing/missed_moments.h"
#include "timing/tone_output.h"

class ChimeModel {
public:
    struct Settings {
        std::function<bool()> hourly;     // the hourly chime sounds
        std::function<bool()> quarterly;  // the quarter-hour chime sounds
        std::function<bool()> beeper;     // the beeper's burst sounds with every sequence
        std::function<std::int32_t()> beepsPerBurst;
        std::function<TVolumeLevel()> volume;
        std::function<std::int32_t()> beeperInterval;  // seconds: how long a burst may wait
    };

    ChimeModel(ToneOutput output, Settings settings);

    // Chime moments remembered: more than two days' worth, more than any jump back of the
    // local time short of a new timeline.
    static constexpr std::size_t RememberedMoments = 256;

    // The chimes of a handled second, read in local time: the hour's count at a full hour
    // (none at midnight, twelve at noon), one to three at the quarter hours.
    void strike(const QDateTime& reading);
    // Queues hourCount low tones, quarterCount middle tones and a beeper burst, each as its
    // switch allows, and returns.
    void play(std::int32_t hourCount, std::int32_t quarterCount);

private:
    void sequence(ToneKind kind, std::int32_t count, std::int32_t frequency, std::int32_t duration);

    ToneOutput output_;
    Settings settings_;
    std::uint64_t bursts_ = 0;  // the number of the latest burst
    SoundedMoments<RememberedMoments> struck_;
};
