#pragma once
#include <cstdint>
#include <functional>
#include <span>

// Plays a WAV image held in memory and returns once it has been heard. While it plays,
// whilePlaying (when given) runs on the calling thread at least every 20 ms, so a window can
// keep handling its events during a tone.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void playWave(std::span<const std::uint8_t> image,
                          const std::function<void()>& whilePlaying = {}) = 0;
};
