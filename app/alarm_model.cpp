// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm_model.h"

#include <QDateTime>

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
    if (!settings_.armed()) return;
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
