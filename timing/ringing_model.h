// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the alarm and the countdown share: the one flag of whether it rings, the ringer that
// follows it, and the late moment a ringing stands for when a gap in the ticks hid it.
#include <QObject>

#include <cstdint>
#include <optional>

#include "timing/ringer.h"

class RingingModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool ringing READ ringing NOTIFY ringingChanged)

public:
    // Rings, if switched on; a ringing that goes on keeps ringing for the new moment. Says
    // rang() either way.
    void ring();
    bool ringing() const { return ringing_; }
    // The second the ringing stands for when a gap in the ticks hid its moment, else empty.
    std::optional<std::int64_t> lateAt() const { return lateAt_; }

signals:
    // It started (lateAt() tells whether late) or stopped ringing: stopped, snoozed, or all
    // the ringer's passes rung.
    void ringingChanged(bool ringing);
    // A moment rang, also while it rings already or while switched off: its stop control
    // comes forward.
    void rang();

protected:
    RingingModel(ToneOutput output, ToneKind kind, QObject* parent);
    // Whether the user switched it on: only then does a moment start a ringing.
    virtual bool mayRing() const = 0;
    // The next ring stands for `second`, which a gap in the ticks hid.
    void markLate(std::int64_t second) { nextLateAt_ = second; }
    void endRinging();

private:
    bool ringing_ = false;
    Ringer ringer_;
    // The late moment the next ring stands for, and the one of the ringing.
    std::optional<std::int64_t> nextLateAt_;
    std::optional<std::int64_t> lateAt_;
};
