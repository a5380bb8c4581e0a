// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing/countdown_model.h"

#include <utility>

CountdownModel::CountdownModel(ToneOutput output, Settings settings, QObject* parent)
    : QObject(parent),
      settings_(std::move(settings)),
      ringer_(std::move(output), ToneKind::Countdown, [this] { endRinging(); }) {}

void CountdownModel::switched() {
    if (settings_.on()) setLeft(settings_.fullSeconds());
}

void CountdownModel::step() {
    if (!settings_.on()) return;
    setLeft(left_ - 1);
    emit counted(left_);
    if (left_ > 0) return;
    switched();  // counts down afresh while it rings
    ring();
}

void CountdownModel::catchUp(std::int64_t skipped, std::int64_t now) {
    if (!settings_.on() || skipped <= 0) return;
    const std::int64_t left = left_ - skipped;
    if (left >= 1) {
        setLeft(static_cast<std::int32_t>(left));
        return;
    }
    setLeft(1);
    nextLateAt_ = now;
}

void CountdownModel::ring() {
    const std::optional<std::int64_t> late = std::exchange(nextLateAt_, std::nullopt);
    // The followers hear of the start and of the moment before the first tone is asked for.
    const bool starts = settings_.on() && !ringing_;
    if (starts) {
        lateAt_ = late;
        ringing_ = true;
        emit ringingChanged(true);
    }
    emit rang();
    if (starts && ringing_) ringer_.start();
}

void CountdownModel::stop() {
    endRinging();
}

void CountdownModel::setLeft(std::int32_t left) {
    if (left_ == left) return;
    left_ = left;
    emit secondsLeftChanged(left);
}

void CountdownModel::endRinging() {
    if (!ringing_) return;
    ringing_ = false;
    ringer_.stop();
    emit ringingChanged(false);
}
