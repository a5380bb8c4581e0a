// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/alsa_sound_player.h"

#include <alsa/asoundlib.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/wave_format.h"

using Steady = std::chrono::steady_clock;
using std::chrono::milliseconds;

namespace {

// How far the writes may run ahead of the tone's own time. A device that does not pace its
// writes (the null device, a file) is fed no faster than this, so a cut stops it promptly.
constexpr milliseconds Lead{150};
// The device's buffer.
constexpr unsigned BufferMicroseconds = 200'000;
// How long the player's end waits for a worker held by a stalled device.
constexpr milliseconds EndWait{1000};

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

struct Job {
    std::vector<std::uint8_t> image;
    std::function<void()> finished;
    std::uint64_t serial = 0;
};

}  // namespace

struct AlsaSoundPlayer::Shared {
    std::string device;
    std::mutex mutex;
    std::condition_variable wake;
    std::optional<Job> next;                 // handed over by start, taken by the worker
    std::uint64_t lastSerial = 0;            // the serial of the latest start (under mutex)
    std::atomic<std::uint64_t> cutUpTo = 0;  // tones with a serial up to this are cut
    std::atomic<bool> quit = false;
    std::atomic<bool> reported = false;
    int wakeFd = -1;  // an eventfd that interrupts the worker's waits on the device
    std::promise<void> ended;

    ~Shared() {
        if (wakeFd >= 0) ::close(wakeFd);
    }

    void report(const std::string& what) {
        if (reported.exchange(true)) return;
        std::fprintf(stderr, "vantilo: no sound: %s; tones are kept silent\n", what.c_str());
    }

    void interrupt() {
        const std::uint64_t one = 1;
        if (wakeFd >= 0) [[maybe_unused]]
            auto n = ::write(wakeFd, &one, sizeof one);
    }

    bool interrupted(std::uint64_t serial) const { return quit || cutUpTo >= serial; }

    void clearWake() {
        std::uint64_t count = 0;
        if (wakeFd >= 0) [[maybe_unused]]
            auto n = ::read(wakeFd, &count, sizeof count);
    }

    // Waits on the given descriptors (plus the wake descriptor) until one is ready, the
    // deadline has passed or the tone was cut. False when cut or quitting.
    bool waitFor(std::uint64_t serial, Steady::time_point deadline, std::vector<pollfd> fds = {}) {
        fds.push_back({wakeFd, POLLIN, 0});
        while (!interrupted(serial)) {
            const auto left = std::chrono::ceil<milliseconds>(deadline - Steady::now()).count();
            if (left <= 0) return true;
            for (auto& fd : fds) fd.revents = 0;
            const int rc = ::poll(fds.data(), fds.size(), static_cast<int>(left));
            if (fds.back().revents) clearWake();
            if (rc > 0 && fds.size() > 1) {
                for (std::size_t i = 0; i + 1 < fds.size(); ++i) {
                    if (fds[i].revents) return !interrupted(serial);
                }
            }
        }
        return false;
    }

    void run();
    void play(const Job& job);
};

void AlsaSoundPlayer::Shared::run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return quit || next; });
            if (!next) break;
            job = std::move(*next);
            next.reset();
        }
        if (!interrupted(job.serial)) play(job);
        if (job.finished) job.finished();
        if (quit) break;
    }
    ended.set_value();
}

void AlsaSoundPlayer::Shared::play(const Job& job) {
    const auto start = Steady::now();
    const auto format = ParseWave(job.image);
    const auto pcmFormat = format ? alsaFormat(*format) : std::nullopt;
    if (!pcmFormat) {
        report("a sound image is not 8- or 16-bit PCM WAVE");
        return;
    }
    const std::size_t frameBytes = format->channels * (format->bitsPerSample / 8u);
    const std::size_t frames = format->samples.size() / frameBytes;
    const std::uint32_t rate = format->samplesPerSecond;
    const auto end =
        start + std::chrono::microseconds{static_cast<std::int64_t>(frames * 1'000'000ull / rate)};

    snd_pcm_t* raw = nullptr;
    int rc = snd_pcm_open(&raw, device.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
    Pcm pcm(raw);
    if (rc >= 0) {
        rc = snd_pcm_set_params(pcm.get(), *pcmFormat, SND_PCM_ACCESS_RW_INTERLEAVED,
                                format->channels, rate, 1, BufferMicroseconds);
    }
    if (rc >= 0) {
        // Sound from the first frame on: the writes are kept only a little ahead of the tone.
        snd_pcm_sw_params_t* sw = nullptr;
        snd_pcm_sw_params_alloca(&sw);
        rc = snd_pcm_sw_params_current(pcm.get(), sw);
        if (rc >= 0) rc = snd_pcm_sw_params_set_start_threshold(pcm.get(), sw, 1);
        if (rc >= 0) rc = snd_pcm_sw_params(pcm.get(), sw);
    }
    std::vector<pollfd> deviceFds;
    if (rc >= 0) {
        const int count = snd_pcm_poll_descriptors_count(pcm.get());
        deviceFds.resize(static_cast<std::size_t>(std::max(count, 0)));
        if (count > 0) {
            rc =
                snd_pcm_poll_descriptors(pcm.get(), deviceFds.data(), static_cast<unsigned>(count));
        }
    }
    const auto leadFrames = static_cast<std::size_t>(rate * Lead.count() / 1000);
    std::size_t done = 0;
    while (rc >= 0 && done < frames && !interrupted(job.serial)) {
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::microseconds>(Steady::now() - start).count();
        const std::size_t allowed =
            std::min(frames, static_cast<std::size_t>(elapsed) * rate / 1'000'000 + leadFrames);
        if (done >= allowed) {
            waitFor(job.serial, Steady::now() + milliseconds(10));
            continue;
        }
        const snd_pcm_sframes_t written =
            snd_pcm_writei(pcm.get(), format->samples.data() + done * frameBytes, allowed - done);
        if (written == -EAGAIN) {
            waitFor(job.serial, Steady::now() + milliseconds(100), deviceFds);
        } else if (written < 0) {
            rc = snd_pcm_recover(pcm.get(), static_cast<int>(written), 1);
        } else {
            done += static_cast<std::size_t>(written);
        }
    }
    if (rc >= 0 && !interrupted(job.serial) && snd_pcm_state(pcm.get()) == SND_PCM_STATE_PREPARED &&
        done > 0) {
        snd_pcm_start(pcm.get());
    }
    // The tone takes its time, also where the device took it at once or failed.
    waitFor(job.serial, end);
    // Then what the device still holds is heard out, a second at the most.
    const auto latest = end + milliseconds(1000);
    while (rc >= 0 && !interrupted(job.serial) && Steady::now() < latest) {
        snd_pcm_sframes_t delay = 0;
        if (snd_pcm_state(pcm.get()) != SND_PCM_STATE_RUNNING) break;
        if (snd_pcm_delay(pcm.get(), &delay) < 0 || delay <= 0) break;
        const auto wait = milliseconds(std::clamp<long>(delay * 1000 / rate, 1, 50));
        waitFor(job.serial, std::min(latest, Steady::now() + wait));
    }
    if (pcm && interrupted(job.serial)) snd_pcm_drop(pcm.get());
    pcm.reset();
    if (rc < 0) report("ALSA device \"" + device + "\": " + snd_strerror(rc));
}

AlsaSoundPlayer::AlsaSoundPlayer(std::string device) : shared_(std::make_shared<Shared>()) {
    snd_lib_error_set_handler(silentAlsaErrors);
    shared_->device = std::move(device);
    shared_->wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    // The worker holds the shared state, so it may outlive the player.
    std::thread([shared = shared_] { shared->run(); }).detach();
}

AlsaSoundPlayer::~AlsaSoundPlayer() {
    auto ended = shared_->ended.get_future();
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->quit = true;
    }
    shared_->wake.notify_all();
    shared_->interrupt();
    // A worker held inside the device (a stalled sound server) is left to end on its own.
    if (ended.wait_for(EndWait) != std::future_status::ready) {
        std::fprintf(stderr, "vantilo: the sound device does not answer; not waiting for it\n");
    }
}

void AlsaSoundPlayer::start(std::vector<std::uint8_t> image, std::function<void()> finished) {
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->next = Job{std::move(image), std::move(finished), ++shared_->lastSerial};
    }
    shared_->wake.notify_one();
}

void AlsaSoundPlayer::cut() {
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->cutUpTo = shared_->lastSerial;
    }
    shared_->interrupt();
}
