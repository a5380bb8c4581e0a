// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing/alarm_model.h"

#include <algorithm>
#include <utility>

AlarmModel::AlarmModel(ToneOutput output, Settings settings, QObject* parent)
    : RingingModel(std::move(output), ToneKind::Alarm, parent), settings_(std::move(settings)) {}

QTime AlarmModel::setTime() const {
    return QTime(settings_.hour(), settings_.minute(), settings_.second());
}

std::int64_t AlarmModel::setSeconds() const {
    return std::int64_t{settings_.hour()} * 3600 + settings_.minute() * 60 + settings_.second();
}

void AlarmModel::step(std::int64_t second, const QDateTime& reading) {
    const QDateTime now = AsShown(reading);
    // At the first second, and after the local time went back, only this second counts.
    QDateTime after = std::exchange(lastReading_, now);
    if (!after.isValid() || after >= now) after = now.addSecs(-1);
    if (!settings_.armed()) {
        setSnooze(std::nullopt);
        return;
    }
    endSnooze(second);
    const QTime at = setTime();
    const auto date = LatestPassedOver(at, after, now);
    if (!date || !rung_.firstTime(*date, at)) return;
    if (QDateTime(*date, at, Qt::UTC) != now) markLate(second);
    ring();
}

void AlarmModel::stop() {
    endRinging();
    setSnooze(std::nullopt);
}

void AlarmModel::setSnooze(std::optional<std::int64_t> until) {
    if (snoozedUntil_ == until) return;
    snoozedUntil_ = until;
    emit snoozeChanged();
}

bool AlarmModel::snooze(std::int64_t now) {
    if (!ringing()) return false;
    const std::int32_t minutes = std::clamp(snoozeMinutes(), MinSnoozeMinutes, MaxSnoozeMinutes);
    setSnooze(now + std::int64_t{minutes} * 60);
    endRinging();
    return true;
}

void AlarmModel::resumeSnooze(std::int64_t until, std::int64_t now) {
    constexpr std::int64_t day = 24 * 3600;
    if (until <= 0 || until < now - day) {
        setSnooze(std::nullopt);
        return;
    }
    // A moment that passed while the program was not running rings at the next tick, late.
    setSnooze(std::min(until, now + std::int64_t{MaxSnoozeMinutes} * 60));
}

void AlarmModel::endSnooze(std::int64_t second) {
    if (!snoozedUntil_ || second < *snoozedUntil_ || ringing()) return;
    // Every second is handled in turn, so a second past the moment means a gap hid it.
    if (second > *snoozedUntil_) markLate(second);
    setSnooze(std::nullopt);
    ring();
}
