#pragma once
#include <string>

#include "sound_player.h"

// Plays WAV images on an ALSA PCM device. The device is opened for each image and closed after
// it, so a device that changes while the program runs is picked up at the next tone. Without a
// usable device the image takes its duration in silence and the failure is reported once on
// standard error. playWave never returns before the image's duration has passed, also on
// devices that do not pace their writes.
class AlsaSoundPlayer final : public SoundPlayer {
public:
    explicit AlsaSoundPlayer(std::string device = "default");
    void playWave(std::span<const std::uint8_t> image) override;

private:
    void reportOnce(const std::string& what);

    std::string device_;
    bool reported_ = false;
};
