// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing/alarm_model.h"

#include <algorithm>
#include <utility>

AlarmModel::AlarmModel(ToneOutput output, Settings settings, RingHooks hooks)
    : settings_(std::move(settings)),
      ringer_(std::move(output), ToneKind::Alarm, ringing_, std::move(hooks)) {}

QTime AlarmModel::setTime() const {
    return QTime(settings_.hour(), settings_.minute(), settings_.second());
}

void AlarmModel::step(std::int64_t second, const QDateTime& reading) {
    const QDateTime now = AsShown(reading);
    // At the first second, and after the local time went back, only this second counts.
    QDateTime after = std::exchange(lastReading_, now);
    if (!after.isValid() || after >= now) after = now.addSecs(-1);
    if (!settings_.armed()) {
        snoozedUntil_.reset();
        return;
    }
    endSnooze(second);
    const QTime at = setTime();
    const auto date = LatestPassedOver(at, after, now);
    if (!date || !rung_.firstTime(*date, at)) return;
    ringing_ = true;
    if (QDateTime(*date, at, Qt::UTC) != now) ringer_.markLate(second);
    ring();
}

void AlarmModel::ring() {
    ringer_.ring(settings_.armed());
}

bool AlarmModel::snooze(std::int64_t now) {
    if (!ringing_) return false;
    ringing_ = false;
    const std::int32_t minutes = settings_.snoozeMinutes ? settings_.snoozeMinutes() : 5;
    snoozedUntil_ =
        now + std::int64_t{std::clamp(minutes, MinSnoozeMinutes, MaxSnoozeMinutes)} * 60;
    return true;
}

void AlarmModel::resumeSnooze(std::int64_t until, std::int64_t now) {
    constexpr std::int64_t day = 24 * 3600;
    if (until <= 0 || until < now - day) {
        snoozedUntil_.reset();
        return;
    }
    // A moment that passed while the program was not running rings at the next tick, late.
    snoozedUntil_ = std::min(until, now + std::int64_t{MaxSnoozeMinutes} * 60);
}

void AlarmModel::endSnooze(std::int64_t second) {
    if (!snoozedUntil_ || second < *snoozedUntil_ || ringing_) return;
    // Every second is handled in turn, so a second past the moment means a gap hid it.
    if (second > *snoozedUntil_) ringer_.markLate(second);
    snoozedUntil_.reset();
    ringing_ = true;
    ring();
}
