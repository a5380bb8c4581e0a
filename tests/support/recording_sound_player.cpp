#include "recording_sound_player.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <tuple>

#include "wave_format.h"
#include "wave_image.h"

namespace {

// Rising zero crossings per second, a close estimate of the sine's frequency.
int estimateFrequency(std::span<const std::uint8_t> samples) {
    int rising = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        if (samples[i - 1] <= 127 && samples[i] > 127) ++rising;
    }
    return static_cast<int>(static_cast<std::int64_t>(rising) * SampleRate /
                            static_cast<std::int64_t>(std::max<std::size_t>(samples.size(), 1)));
}

}  // namespace

void RecordingSoundPlayer::playWave(std::span<const std::uint8_t> image,
                                    const std::function<void()>& whilePlaying) {
    PlayedTone tone;
    tone.startedAt = clock_.now();
    tone.image.assign(image.begin(), image.end());
    if (const auto format = ParseWave(image); format && format->samplesPerSecond > 0) {
        const auto count = static_cast<std::int64_t>(format->samples.size());
        tone.durationMs = static_cast<int>((count * 1000 + format->samplesPerSecond - 1) /
                                           format->samplesPerSecond);
        int peak = 0;
        for (const std::uint8_t s : format->samples) peak = std::max(peak, std::abs(s - 127));
        // The samples are truncated, so the peak may lie one step under the volume; find the
        // tone that gives exactly these bytes.
        const int estimate = estimateFrequency(format->samples);
        const int duration = static_cast<int>(count * 1000 / SampleRate);
        // Candidates are tried on a short prefix first; only a match is built in full.
        const std::vector<std::uint8_t> head(
            image.begin(), image.begin() + std::min<std::size_t>(image.size(), 46 + 110));
        const auto known = identified_.find(tone.image);
        if (known != identified_.end()) std::tie(tone.frequency, tone.volume) = known->second;
        for (int volume : {peak, peak + 1}) {
            if (tone.frequency) break;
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
            tone.volume = peak;
        }
    }
    tones.push_back(tone);
    if (onPlay) onPlay(tones.back());
    if (realTime) {
        using namespace std::chrono;
        const auto end = steady_clock::now() + milliseconds(tone.durationMs);
        for (auto now = steady_clock::now(); now < end; now = steady_clock::now()) {
            if (whilePlaying) whilePlaying();
            std::this_thread::sleep_for(
                std::min<steady_clock::duration>(milliseconds(5), end - now));
        }
    }
    clock_.advanceMs(tone.durationMs);
}
