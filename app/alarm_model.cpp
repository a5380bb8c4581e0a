// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm_model.h"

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
    // An equal reading is treated like one that went back. With now at 07:00:00, after becomes
    // 06:59:59.
    if (!after.isValid() || after >= now) after = now.addSecs(-1);
    // Checked after lastReading_ has moved on, so time that passes while disarmed is not made up
    // when the alarm is armed later.
    if (!settings_.armed()) return;
    const QTime at = setTime();
    const auto date = LatestPassedOver(at, after, now);
    if (!date || !rung_.firstTime(*date, at)) return;
    ringing_ = true;
    // On time means the set moment equals the reading: set for 07:00:00 and read at 07:00:05, the
    // ring is marked late. The mark has to precede ring().
    if (QDateTime(*date, at, Qt::UTC) != now) ringer_.markLate(second);
    ring();
}

void AlarmModel::ring() {
    ringer_.ring(settings_.armed());
}
