#pragma once
#include <cstdint>
#include <span>

// Plays a WAV image held in memory and returns once it has been heard.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void playWave(std::span<const std::uint8_t> image) = 0;
};
