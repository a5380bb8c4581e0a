// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm_model.h"

#include <QDateTime>

#include <algorithm>
#include <utility>

#include "missed_moments.h"

AlarmModel::AlarmModel(ToneOutput output, Settings settings, RingHooks hooks)
    : settings_(std::move(settings)),
      ringer_(std::move(output), ToneKind::Alarm, ringing_, std::move(hooks)) {}

QTime AlarmModel::setTime() const {
    return QTime(settings_.hour(), settings_.minute(), settings_.second());
}

bool AlarmModel::ringFor(const QDate& date, const QTime& time) {
    const std::pair key(date, time);
    if (rungFor_ == key) return false;
    rungFor_ = key;
    ringing_ = true;
    return true;
}

void AlarmModel::step(std::int64_t second) {
    if (!settings_.armed()) {
        snoozedUntil_.reset();
        return;
    }
    endSnooze(second);
    const QTime at = setTime();
    if (!at.isValid()) return;
    const QDateTime before = QDateTime::fromSecsSinceEpoch(second - 1);
    const QDateTime now = QDateTime::fromSecsSinceEpoch(second);
    // Crossed: after the local time of the second before, up to this one's. Across midnight
    // only the new day's part counts.
    const bool crossed =
        before.date() == now.date() ? before.time() < at && at <= now.time() : at <= now.time();
    if (crossed && ringFor(now.date(), at)) ring();
}

void AlarmModel::catchUp(std::int64_t gapStart, std::int64_t now) {
    if (!settings_.armed() || ringing()) return;
    const QTime at = setTime();
    const auto date = LatestOccurrenceWithin(at, gapStart, now);
    if (!date || !ringFor(*date, at)) return;
    ringer_.markLate(now);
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
