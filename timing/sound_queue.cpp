// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing/sound_queue.h"

#include <QMetaObject>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <utility>

#include "platform/clock.h"
#include "platform/sound_player.h"

// Plays queued tones one at a time: add appends to waiting_, startNext moves the front entry into
// playing_ and hands its sound to the player, and finished frees the slot and starts the next. The
// player's answer returns through the shared Mailbox, which the callback keeps alive and whose
// pointer the destructor clears under the mutex. The done callbacks of removed tones run only
// after the loop over waiting_ has ended, because such a callback may add tones and change the
// deque.
struct SoundQueue::Mailbox {
    std::mutex mutex;
    SoundQueue* queue = nullptr;  // null once the queue is gone
};

SoundQueue::SoundQueue(SoundPlayer& player, const Clock& clock)
    : player_(player), clock_(clock), mailbox_(std::make_shared<Mailbox>()) {
    mailbox_->queue = this;
}

SoundQueue::~SoundQueue() {
    {
        // Waits for a callback that is just posting to the queue; a later one finds null and does
        // nothing.
        const std::lock_guard lock(mailbox_->mutex);
        mailbox_->queue = nullptr;
    }
    if (playing_) player_.cut();
}

std::optional<ToneKind> SoundQueue::playing() const {
    if (!playing_) return std::nullopt;
    return playing_->tone.kind;
}

void SoundQueue::add(ToneRequest tone) {
    const std::int64_t now = clock_.elapsedMs();
    if (tone.burst != 0) {
        // A burst of a later second replaces one that still waits.
        constexpr std::int64_t second = 1000;
        // Runs before the new tone is appended. Tones of the same burst, of the burst already
        // started, or asked for less than a second ago stay.
        drop([&](const Entry& e) {
            return e.tone.burst != 0 && e.tone.burst != tone.burst &&
                   e.tone.burst != startedBurst_ && now - e.askedAtMs >= second;
        });
    }
    waiting_.push_back({std::move(tone), now});
    dropStale();
    if (!playing_) startNext();
}

void SoundQueue::stop(ToneKind kind) {
    std::vector<std::function<void()>> done;
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        if (it->tone.kind == kind) {
            done.push_back(std::move(it->tone.done));
            it = waiting_.erase(it);
        } else {
            ++it;
        }
    }
    // The cut tone stays in playing_ until finished() clears it and runs its done; cutting_ keeps
    // a second stop from cutting it again.
    if (playing_ && playing_->tone.kind == kind && !cutting_) {
        cutting_ = true;
        player_.cut();
    }
    for (auto& d : done) {
        if (d) d();
    }
}

void SoundQueue::stopAll() {
    for (const ToneKind kind :
         {ToneKind::Chime, ToneKind::Beeper, ToneKind::Alarm, ToneKind::Countdown}) {
        stop(kind);
    }
}

template <typename Stale>
std::size_t SoundQueue::drop(Stale stale) {
    std::vector<std::function<void()>> done;
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        if (stale(*it)) {
            done.push_back(std::move(it->tone.done));
            it = waiting_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& d : done) {
        if (d) d();
    }
    return done.size();
}

void SoundQueue::dropStale() {
    const std::int64_t now = clock_.elapsedMs();
    // A beeper burst that has not begun within its interval: its moment is gone.
    drop([&](const Entry& e) {
        return e.tone.burst != 0 && e.tone.burst != startedBurst_ && e.tone.maxWaitMs > 0 &&
               now - e.askedAtMs >= e.tone.maxWaitMs;
    });
    // Only chimes and beeps wait that long: a device that stalls must not pile them up.
    const std::size_t dropped = drop([&](const Entry& e) {
        const bool timed = e.tone.kind == ToneKind::Chime || e.tone.kind == ToneKind::Beeper;
        // A tone that has waited exactly 60000 ms is kept, one at 60001 goes.
        return timed && now - e.askedAtMs > MaxWaitMs;
    });
    if (dropped == 0) return;
    std::fprintf(stderr,
                 "vantilo: %zu tone(s) could not start within a minute of their moment and were "
                 "dropped\n",
                 dropped);
}

void SoundQueue::startNext() {
    // Comes before the test below, because the done callbacks it runs may add a tone and so fill
    // playing_.
    dropStale();
    if (playing_ || waiting_.empty()) return;
    playing_ = std::move(waiting_.front());
    waiting_.pop_front();
    cutting_ = false;
    if (playing_->tone.burst != 0) startedBurst_ = playing_->tone.burst;
    const ToneRequest& tone = playing_->tone;
    const TVolumeLevel volume = tone.volume ? tone.volume() : TVolumeLevel{0};
    // Numbers this start, so that an answer for an earlier tone cannot end the current one.
    const std::uint64_t serial = ++serial_;
    // The player may answer from its own thread: the word comes back through the event queue.
    player_.start(
        BuildWaveImage(tone.frequency, tone.duration, volume), [mailbox = mailbox_, serial] {
            const std::lock_guard lock(mailbox->mutex);
            if (SoundQueue* queue = mailbox->queue) {
                QMetaObject::invokeMethod(
                    queue, [queue, serial] { queue->finished(serial); }, Qt::QueuedConnection);
            }
        });
}

void SoundQueue::finished(std::uint64_t serial) {
    if (!playing_ || serial != serial_) return;
    std::function<void()> done = std::move(playing_->tone.done);
    // Emptied before done(): a tone added from there makes add start the front of waiting_ at
    // once, and the startNext() below then finds playing_ filled and returns.
    playing_.reset();
    cutting_ = false;
    if (done) done();  // a ringing kind may ask for its next tone here
    startNext();
}
