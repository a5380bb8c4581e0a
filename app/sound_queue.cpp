// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound_queue.h"

#include <QMetaObject>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <utility>

#include "clock.h"
#include "sound_player.h"

// Plays tones one at a time in the order asked. add puts a tone in waiting_, startNext hands the
// front one to the player, and the player's callback posts finished to the queue's thread, which
// runs done and starts the next. The callback holds the mailbox rather than the queue, so it may
// come after the queue is gone.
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
        // Under the lock a callback either posts before the pointer is cleared or finds null. The
        // lock is given up before cut, because the callback takes the same mutex.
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
    waiting_.push_back({std::move(tone), clock_.elapsedMs()});
    dropStale();
    if (!playing_) startNext();
}

// Waiting tones are removed here and their done runs at once; the playing tone is only cut, and
// its done follows through finished. cutting_ keeps a repeated stop from cutting twice.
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
    if (playing_ && playing_->tone.kind == kind && !cutting_) {
        cutting_ = true;
        player_.cut();
    }
    // Run after the loop, since a done that adds a tone would change waiting_ under the iterator.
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

void SoundQueue::dropStale() {
    // Only chimes and beeps wait that long: a device that stalls must not pile them up.
    const std::int64_t now = clock_.elapsedMs();
    std::vector<std::function<void()>> done;
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        const bool timed = it->tone.kind == ToneKind::Chime || it->tone.kind == ToneKind::Beeper;
        // Ringing tones stay however old they are; a chime or beep exactly MaxWaitMs old stays
        // too.
        if (timed && now - it->askedAtMs > MaxWaitMs) {
            done.push_back(std::move(it->tone.done));
            it = waiting_.erase(it);
        } else {
            ++it;
        }
    }
    if (done.empty()) return;
    std::fprintf(stderr,
                 "vantilo: %zu tone(s) could not start within a minute of their moment and were "
                 "dropped\n",
                 done.size());
    for (auto& d : done) {
        if (d) d();
    }
}

void SoundQueue::startNext() {
    dropStale();
    // Tested after dropStale, whose callbacks may have added a tone and started it already.
    if (playing_ || waiting_.empty()) return;
    playing_ = std::move(waiting_.front());
    waiting_.pop_front();
    cutting_ = false;
    const ToneRequest& tone = playing_->tone;
    const TVolumeLevel volume = tone.volume ? tone.volume() : TVolumeLevel{0};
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
    // A report for any tone but the current one is ignored, so it cannot end its successor.
    if (!playing_ || serial != serial_) return;
    std::function<void()> done = std::move(playing_->tone.done);
    // Cleared before done runs, so an add from there can start a tone at once. With a chime
    // waiting, an alarm that asks again goes behind it: the chime starts, and the startNext below
    // finds playing_ set.
    playing_.reset();
    cutting_ = false;
    if (done) done();  // a ringing kind may ask for its next tone here
    startNext();
}
