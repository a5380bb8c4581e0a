// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one-second tick: a timer that fires just after every wall-clock second, and the
// bookkeeping of which wall seconds are due at each tick.
//
// Each new wall second since the highest one handled is handled once: a clock set back shows
// the earlier time at once but no second is handled again; a gap of up to a minute (a late
// timer, a clock set a little forward) is replayed second by second; after a longer gap (a
// suspend, a clock set far forward) one step stands for the whole gap and says where it
// began. Besides the wall seconds, each tick counts the real seconds that passed: by the wall
// clock while it keeps pace with the elapsed-time reading, by the elapsed time when the clock
// was set.
#include <QObject>

#include <cstdint>
#include <optional>

class Clock;
class QTimer;

// Gaps up to this many seconds are replayed second by second; real seconds beyond it are
// counted in one go.
inline constexpr std::int64_t MaxReplaySeconds = 60;

// What a tick does with the seconds that are due.
class TickTarget {
public:
    virtual ~TickTarget() = default;
    // One wall second, handled once; counterSteps real seconds go with it. gapStart: the
    // last second handled before a gap too long to replay.
    virtual void runSecond(std::int64_t second, std::int64_t counterSteps,
                           std::optional<std::int64_t> gapStart) = 0;
    // The clock shows a second already handled (it was set back): shown, not handled again;
    // counterSteps real seconds still go with it.
    virtual void showSecond(std::int64_t second, std::int64_t counterSteps) = 0;
};

class TickDriver : public QObject {
    Q_OBJECT

public:
    // Counts seconds from now, so a slow start does not skip the second it was created in.
    // The timer runs once start() is called.
    TickDriver(const Clock& clock, TickTarget& target, QObject* parent = nullptr);

    // Arms the timer for the next second boundary (while automatic).
    void start();
    // Tests drive the tick by hand: with false the timer is stopped and no longer re-armed,
    // and the next tick stands for its own second whatever time it reads.
    void setAutomatic(bool on);
    // One tick at the clock's present reading, as the timer runs it; re-arms the timer.
    void tick();
    // The seconds a tick at these readings stands for, handed to the target.
    void handleSeconds(std::int64_t wallMs, std::int64_t elapsedMs);

    QTimer& timer() { return *timer_; }

private:
    void arm();

    const Clock& clock_;
    TickTarget& target_;
    QTimer* const timer_;
    bool automatic_ = true;
    // The highest wall second handled: no second at or below it is handled again. Unset
    // after the tick was taken over by hand.
    std::optional<std::int64_t> handledUpTo_;
    // The previous tick's readings, to tell real time passing from a clock being set.
    std::int64_t lastTickWallMs_ = 0;
    std::int64_t lastTickElapsedMs_ = 0;
    // The elapsed reading up to which real seconds have been counted.
    std::int64_t countedUpToMs_ = 0;
};
