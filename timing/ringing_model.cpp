// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing/ringing_model.h"

#include <utility>

RingingModel::RingingModel(ToneOutput output, ToneKind kind, QObject* parent)
    : QObject(parent), ringer_(std::move(output), kind, [this] { endRinging(); }) {}

void RingingModel::ring() {
    const std::optional<std::int64_t> late = std::exchange(nextLateAt_, std::nullopt);
    // The followers hear of the start and of the moment before the first tone is asked for.
    const bool starts = mayRing() && !ringing_;
    if (starts) {
        lateAt_ = late;
        ringing_ = true;
        emit ringingChanged(true);
    }
    emit rang();
    if (starts && ringing_) ringer_.start();
}

void RingingModel::endRinging() {
    if (!ringing_) return;
    ringing_ = false;
    ringer_.stop();
    emit ringingChanged(false);
}
