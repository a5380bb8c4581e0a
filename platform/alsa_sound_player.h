// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>
#include <string>

#include "platform/sound_player.h"

// Plays WAV images on an ALSA PCM device from a worker thread of its own, which sleeps while
// there is nothing to play. The device is opened for each image and closed after it, so a
// device that changes while the program runs is picked up at the next tone. A tone takes its
// full duration also on a device that does not pace its writes, and without a usable device
// (then silently; the failure is reported once on standard error). The device is written in
// non-blocking mode, so a cut or the player's end interrupts even a device that stalls.
class AlsaSoundPlayer final : public SoundPlayer {
public:
    explicit AlsaSoundPlayer(std::string device = "default");
    // Ends the worker. If the device holds it (a stalled sound server), the worker is left to
    // end on its own after about a second, so the program can still quit.
    ~AlsaSoundPlayer() override;
    AlsaSoundPlayer(const AlsaSoundPlayer&) = delete;
    AlsaSoundPlayer& operator=(const AlsaSoundPlayer&) = delete;

    void start(std::vector<std::uint8_t> image, std::function<void()> finished) override;
    void cut() override;

    struct Shared;  // what the worker and the player share (alsa_sound_player.cpp)

private:
    std::shared_ptr<Shared> shared_;
};
