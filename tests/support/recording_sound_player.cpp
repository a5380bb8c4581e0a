// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording_sound_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "platform/wave_format.h"
#include "timing/wave_image.h"

namespace {

// Rising zero crossings per second, a close estimate of the sine's frequency.
int estimateFrequency(std::span<const std::uint8_t> samples) {
    int rising = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        // The middle level 127 counts as low, so each wave adds one crossing and a flat 127 adds
        // none.
        if (samples[i - 1] <= 127 && samples[i] > 127) ++rising;
    }
    // Multiplies in 64 bits so that a long tone cannot overflow; an empty image divides by 1 and
    // gives 0.
    return static_cast<int>(static_cast<std::int64_t>(rising) * SampleRate /
                            static_cast<std::int64_t>(std::max<std::size_t>(samples.size(), 1)));
}

}  // namespace

void RecordingSoundPlayer::start(std::vector<std::uint8_t> image, std::function<void()> finished) {
    if (finished_) {
        ADD_FAILURE() << "a tone was started while another one played";
        // Runs the first tone's callback, which the assignment to finished_ below would otherwise
        // drop.
        cut();
    }
    PlayedTone tone;
    tone.startedAt = clock_.now();
    tone.startedAtElapsedMs = clock_.elapsedMs();
    tone.image.assign(image.begin(), image.end());
    if (const auto format = ParseWave(image); format && format->samplesPerSecond > 0) {
        const auto count = static_cast<std::int64_t>(format->samples.size());
        // Rounds up, so the tone does not end before its last sample: 11 samples at 8000 per
        // second take 1.375 ms and count as 2.
        tone.durationMs = static_cast<int>((count * 1000 + format->samplesPerSecond - 1) /
                                           format->samplesPerSecond);
        int peak = 0;
        for (const std::uint8_t s : format->samples) peak = std::max(peak, std::abs(s - 127));
        // The samples are truncated, so the peak may lie one step under the volume; find the
        // tone that gives exactly these bytes.
        const int estimate = estimateFrequency(format->samples);
        // Rounds down, unlike durationMs, so the search below also tries one millisecond more.
        const int duration = static_cast<int>(count * 1000 / SampleRate);
        // Candidates are tried on a short prefix first; only a match is built in full.
        const std::vector<std::uint8_t> head(
            image.begin(), image.begin() + std::min<std::size_t>(image.size(), 46 + 110));
        // Repeated tones are looked up by their exact bytes, which spares them the search.
        const auto known = identified_.find(tone.image);
        if (known != identified_.end()) std::tie(tone.frequency, tone.volume) = known->second;
        for (int volume : {peak, peak + 1}) {
            if (tone.frequency) break;
            // Starts at 1 or above, because frequency 0 means not identified: an estimate of 2
            // tries 1 to 5.
            for (int f = std::max(estimate - 3, 1); f <= estimate + 3 && !tone.frequency; ++f) {
                auto prefix = BuildWaveImage(f, 10, static_cast<TVolumeLevel>(volume));
                if (!std::equal(head.begin() + 46, head.end(), prefix.begin() + 46)) continue;
                for (int d : {duration, duration + 1}) {
                    if (BuildWaveImage(f, d, static_cast<TVolumeLevel>(volume)) == tone.image) {
                        tone.frequency = f;
                        tone.volume = volume;
                        break;
                    }
                }
            }
            if (tone.frequency) break;
        }
        if (tone.frequency) {
            identified_.emplace(tone.image, std::pair(tone.frequency, tone.volume));
        } else {
            // Without a match the frequency stays unset and the measured peak stands in for the
            // volume.
            tone.volume = peak;
        }
    }
    tones.push_back(tone);
    finished_ = std::move(finished);
    startedAt_ = clock_.elapsedMs();
    endsAt_ = startedAt_ + tone.durationMs;
    // Comes last, so that the hook finds the tone recorded and playing, and may call cut().
    if (onPlay) onPlay(tones.back());
}

void RecordingSoundPlayer::cut() {
    // Without a tone playing there is no callback to run.
    if (!finished_) return;
    // A test may have cleared the record meanwhile.
    if (!tones.empty() && tones.back().startedAtElapsedMs == startedAt_) {
        tones.back().cutAfterMs = clock_.elapsedMs() - startedAt_;
    }
    // Empties finished_ before the call, so that the callback can start the next tone without
    // meeting the overlap check in start().
    std::exchange(finished_, nullptr)();
}

std::optional<qint64> RecordingSoundPlayer::playingUntil() const {
    // A stalled tone has no end to wait for, so runFor() then stops only at second boundaries.
    if (!finished_ || stalled) return std::nullopt;
    return endsAt_;
}

bool RecordingSoundPlayer::finishDue() {
    // Ends one tone at most, and is due at endsAt_ itself; finishTones() repeats the call because
    // the callback may start another.
    if (!finished_ || stalled || clock_.elapsedMs() < endsAt_) return false;
    std::exchange(finished_, nullptr)();
    return true;
}
