#include "alsa_sound_player.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <future>
#include <memory>
#include <thread>

#include "wave_format.h"

namespace {

struct PcmCloser {
    void operator()(snd_pcm_t* pcm) const { snd_pcm_close(pcm); }
};
using Pcm = std::unique_ptr<snd_pcm_t, PcmCloser>;

std::optional<snd_pcm_format_t> alsaFormat(const WaveFormat& format) {
    if (format.formatTag != 1 || format.channels == 0 || format.samplesPerSecond == 0) return {};
    switch (format.bitsPerSample) {
        case 8:
            return SND_PCM_FORMAT_U8;
        case 16:
            return SND_PCM_FORMAT_S16_LE;
        default:
            return {};
    }
}

// ALSA's own messages would repeat at every tone; the player reports a failure once itself.
void silentAlsaErrors(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

AlsaSoundPlayer::AlsaSoundPlayer(std::string device) : device_(std::move(device)) {
    snd_lib_error_set_handler(silentAlsaErrors);
}

void AlsaSoundPlayer::reportOnce(const std::string& what) {
    if (reported_.exchange(true)) return;
    std::fprintf(stderr, "vantilo: no sound: %s; tones are kept silent\n", what.c_str());
}

void AlsaSoundPlayer::playWave(std::span<const std::uint8_t> image,
                               const std::function<void()>& whilePlaying) {
    using namespace std::chrono;
    const auto start = steady_clock::now();
    const auto format = ParseWave(image);
    const auto pcmFormat = format ? alsaFormat(*format) : std::nullopt;
    if (!pcmFormat) {
        reportOnce("a sound image is not 8- or 16-bit PCM WAVE");
        return;
    }
    const std::size_t frameBytes = format->channels * (format->bitsPerSample / 8u);
    const std::size_t frames = format->samples.size() / frameBytes;
    const auto duration =
        microseconds{static_cast<std::int64_t>(frames * 1'000'000ull / format->samplesPerSecond)};

    // The device is written and drained on a thread of its own, so the caller's thread is
    // free to run whilePlaying meanwhile; the tone's samples outlive that thread.
    auto played = std::async(std::launch::async, [&] { play(*format, *pcmFormat, frames); });
    // Devices that do not pace (or none at all) still take the tone's time.
    const auto end = start + duration;
    if (!whilePlaying) {
        played.get();
        std::this_thread::sleep_until(end);
        return;
    }
    constexpr auto step = milliseconds(10);
    while (played.wait_for(step) != std::future_status::ready) whilePlaying();
    played.get();
    for (auto now = steady_clock::now(); now < end; now = steady_clock::now()) {
        whilePlaying();
        std::this_thread::sleep_for(std::min<steady_clock::duration>(step, end - now));
    }
}

void AlsaSoundPlayer::play(const WaveFormat& format, int pcmFormat, std::size_t frames) {
    const std::size_t frameBytes = format.channels * (format.bitsPerSample / 8u);
    snd_pcm_t* raw = nullptr;
    int rc = snd_pcm_open(&raw, device_.c_str(), SND_PCM_STREAM_PLAYBACK, 0);
    Pcm pcm(raw);
    if (rc >= 0) {
        rc = snd_pcm_set_params(pcm.get(), static_cast<snd_pcm_format_t>(pcmFormat),
                                SND_PCM_ACCESS_RW_INTERLEAVED, format.channels,
                                format.samplesPerSecond, 1, 200'000);
    }
    std::size_t done = 0;
    while (rc >= 0 && done < frames) {
        const snd_pcm_sframes_t written =
            snd_pcm_writei(pcm.get(), format.samples.data() + done * frameBytes, frames - done);
        if (written < 0) {
            rc = snd_pcm_recover(pcm.get(), static_cast<int>(written), 1);
        } else {
            done += static_cast<std::size_t>(written);
        }
    }
    if (rc >= 0) rc = snd_pcm_drain(pcm.get());
    pcm.reset();
    if (rc < 0) reportOnce("ALSA device \"" + device_ + "\": " + snd_strerror(rc));
}
