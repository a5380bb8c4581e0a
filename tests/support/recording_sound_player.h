// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDateTime>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "fake_clock.h"
#include "platform/sound_player.h"

// One image handed to the player, with what it turned out to be.
struct PlayedTone {
    int frequency = 0;   // Hz; 0 when the image is silent or not one of our sine tones
    int durationMs = 0;  // the samples' length, rounded up to whole milliseconds
    int volume = 0;      // the sine's amplitude
    QDateTime startedAt;
    qint64 startedAtElapsedMs = 0;
    std::optional<qint64> cutAfterMs;  // how long it had sounded when it was cut
    std::vector<std::uint8_t> image;
};

// Records every tone instead of playing it, in the fake clock's virtual time: a tone starts
// at the clock's present and is over once the clock has been moved past its end and
// finishDue is called (the window fixture's runFor does both). A cut ends it at once.
class RecordingSoundPlayer final : public SoundPlayer {
public:
    explicit RecordingSoundPlayer(FakeClock& clock) : clock_(clock) {}
    void start(std::vector<std::uint8_t> image, std::function<void()> finished) override;
    void cut() override;

    // The elapsed reading at which the playing tone ends; nothing when none plays.
    std::optional<qint64> playingUntil() const;
    // Finishes the playing tone if its end has come; true if it did.
    bool finishDue();
    bool playing() const { return static_cast<bool>(finished_); }

    std::vector<PlayedTone> tones;
    // Runs after a tone is recorded.
    std::function<void(const PlayedTone&)> onPlay;
    // While set, tones never end by themselves (a device that stalls).
    bool stalled = false;

private:
    FakeClock& clock_;
    std::function<void()> finished_;
    qint64 startedAt_ = 0;
    qint64 endsAt_ = 0;
    // Frequency and volume of images already identified; long runs repeat the same tones.
    std::map<std::vector<std::uint8_t>, std::pair<int, int>> identified_;
};
