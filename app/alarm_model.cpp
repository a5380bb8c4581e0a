#include "alarm_model.h"

#include <utility>

#include "missed_moments.h"

AlarmModel::AlarmModel(ToneOutput output, AidCell& ringing, Settings settings, RingHooks hooks)
    : ringing_(ringing),
      settings_(std::move(settings)),
      loop_(std::move(output), ringing, std::move(hooks)) {}

void AlarmModel::step(const QTime& tickTime) {
    // The second the tick stands for, not a reading a nested tick of a chime may have moved.
    if (!settings_.armed()) return;
    if (settings_.hour() != tickTime.hour() || settings_.minute() != tickTime.minute() ||
        settings_.second() != tickTime.second())
        return;
    ringing_.setValue(1);
    ring();
}

void AlarmModel::catchUp(std::int64_t gapStart, std::int64_t now) {
    if (!settings_.armed() || ringing()) return;
    const QTime at(settings_.hour(), settings_.minute(), settings_.second());
    if (!TimeOfDayWithin(at, gapStart, now)) return;
    ringing_.setValue(1);
    loop_.markLate(now);
    ring();
}

void AlarmModel::ring() {
    loop_.ring(settings_.armed());
}
