// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stopwatch: Start, Pause and Stop each set their own flag and clear the two others;
// while it runs, every second of the tick adds one to the count. It owns its count and its
// flags and announces them: the display follows counted().
#include <QObject>

#include <cstdint>

class StopwatchModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(qint32 count READ count NOTIFY counted)
    Q_PROPERTY(bool running READ running NOTIFY flagsChanged)

public:
    struct Flags {
        std::int32_t start = 0;
        std::int32_t pause = 0;
        std::int32_t stop = 0;
    };

    explicit StopwatchModel(QObject* parent = nullptr);

    void start();  // resumes from the count reached
    void pause();  // keeps the count and the display
    void stop();   // the count back to 0, shown at once
    // One second of the tick.
    void step();
    // Before the step of a tick that stands for more seconds than one: a running stopwatch
    // counts the `skipped` seconds too (the following step shows the count).
    void catchUp(std::int64_t skipped);

    bool running() const { return flags_.start == 1; }
    const Flags& flags() const { return flags_; }
    // The seconds counted.
    std::int32_t count() const { return count_; }

signals:
    // The count to show: after every counted second and after a stop (a catch-up's seconds
    // show at the following step).
    void counted(qint32 count);
    void flagsChanged();

private:
    void add(std::int64_t seconds);
    void setFlags(Flags flags);

    std::int32_t count_ = 0;
    Flags flags_;
};
