#pragma once
#include <atomic>
#include <string>

#include "sound_player.h"
#include "wave_format.h"

// Plays WAV images on an ALSA PCM device. The device is opened for each image and closed after
// it, so a device that changes while the program runs is picked up at the next tone. Without a
// usable device the image takes its duration in silence and the failure is reported once on
// standard error. playWave never returns before the image's duration has passed, also on
// devices that do not pace their writes; the device is fed from a thread of its own while the
// calling thread runs whilePlaying.
class AlsaSoundPlayer final : public SoundPlayer {
public:
    explicit AlsaSoundPlayer(std::string device = "default");
    void playWave(std::span<const std::uint8_t> image,
                  const std::function<void()>& whilePlaying = {}) override;

private:
    // Opens the device, writes the frames and drains them; runs on a thread of its own.
    void play(const WaveFormat& format, int pcmFormat, std::size_t frames);
    void reportOnce(const std::string& what);

    std::string device_;
    std::atomic<bool> reported_ = false;
};
