#pragma once
#include <QDateTime>

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "fake_clock.h"
#include "sound_player.h"

// One image handed to the player, with what it turned out to be.
struct PlayedTone {
    int frequency = 0;   // Hz; 0 when the image is silent or not one of our sine tones
    int durationMs = 0;  // the samples' length, rounded up to whole milliseconds
    int volume = 0;      // the sine's amplitude
    QDateTime startedAt;
    std::vector<std::uint8_t> image;
};

// Records every tone instead of playing it and moves the fake clock on by the tone's length,
// as a real tone would take that long. With realTime set a tone also takes its length on the
// steady clock, running whilePlaying every few milliseconds meanwhile, as the real player does.
class RecordingSoundPlayer final : public SoundPlayer {
public:
    explicit RecordingSoundPlayer(FakeClock& clock) : clock_(clock) {}
    void playWave(std::span<const std::uint8_t> image,
                  const std::function<void()>& whilePlaying = {}) override;

    std::vector<PlayedTone> tones;
    bool realTime = false;
    // Runs after a tone is recorded and before the clock moves on.
    std::function<void(const PlayedTone&)> onPlay;

private:
    FakeClock& clock_;
    // Frequency and volume of images already identified; long runs repeat the same tones.
    std::map<std::vector<std::uint8_t>, std::pair<int, int>> identified_;
};
