// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tones waiting to be heard, played strictly one after another in the order asked for.
// The queue lives on the window's thread; the player plays on a thread of its own and the
// queue hands it the next tone only when the previous one has finished. Each tone's image is
// built as it starts, with the volume read then. A stop removes the waiting tones of one kind
// and cuts the one playing if it is of that kind; other kinds are untouched.
//
// Bounded: a chime or beeper tone that could not start within a minute of being asked for is
// dropped (one line on standard error says so); the ringing kinds ask for their next tone only
// when the previous one has finished, so at most one of theirs waits. A beeper burst goes
// sooner: one that could not start within its interval, or that still waits when a burst of a
// later second is asked for, is dropped whole (a beep that late tells the wrong time); a burst
// that has started plays to its end.
#include <QObject>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "timing/tone_output.h"

class Clock;
class SoundPlayer;

class SoundQueue final : public QObject {
    Q_OBJECT

public:
    static constexpr std::int64_t MaxWaitMs = 60'000;

    SoundQueue(SoundPlayer& player, const Clock& clock);
    ~SoundQueue() override;
    SoundQueue(const SoundQueue&) = delete;
    SoundQueue& operator=(const SoundQueue&) = delete;

    void add(ToneRequest tone);
    void stop(ToneKind kind);
    // Every kind (the program ends).
    void stopAll();

    bool idle() const { return !playing_ && waiting_.empty(); }
    std::size_t waiting() const { return waiting_.size(); }
    std::optional<ToneKind> playing() const;

    struct Mailbox;  // carries the player's word back to this thread (sound_queue.cpp)

private:
    struct Entry {
        ToneRequest tone;
        std::int64_t askedAtMs = 0;  // elapsed time
    };
    void startNext();
    void finished(std::uint64_t serial);
    void dropStale();
    // Drops the waiting tones `stale` picks, and runs their done.
    template <typename Stale>
    std::size_t drop(Stale stale);

    SoundPlayer& player_;
    const Clock& clock_;
    std::deque<Entry> waiting_;
    std::optional<Entry> playing_;
    std::uint64_t serial_ = 0;
    std::uint64_t startedBurst_ = 0;  // the burst whose first tone has been started
    bool cutting_ = false;
    std::shared_ptr<Mailbox> mailbox_;
};
