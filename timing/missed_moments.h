// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the local time passed over between two handled seconds, and what has sounded already.
//
// Readings here are local dates and times as the clock shows them, compared as they read
// (AsShown): between two handled seconds the local time may move by one second, jump forward
// (a suspend, a clock set forward, a change to summer time or to a zone further east) or go
// back (a clock set back, the change back from summer time, a zone further west).
#include <QDate>
#include <QDateTime>
#include <QTime>

#include <algorithm>
#include <cstddef>
#include <deque>
#include <optional>

// The reading with its zone left out, so that readings of different zones compare as shown.
inline QDateTime AsShown(const QDateTime& reading) {
    return QDateTime(reading.date(), reading.time(), Qt::UTC);
}

// The date of the latest occurrence of the time of day `time` after the reading `after` up to
// and including `upTo` (both as shown); nothing when there is none, as when the local time
// went back. An invalid time never occurs.
std::optional<QDate> LatestPassedOver(const QTime& time, const QDateTime& after,
                                      const QDateTime& upTo);

// The moments (local date and time, as shown) that have sounded, the latest Capacity of them:
// a moment that the local time brings round again does not sound twice, whatever timelines
// the clock went through in between.
template <std::size_t Capacity>
class SoundedMoments {
public:
    // True, and remembered, when the moment has not sounded yet.
    bool firstTime(const QDate& date, const QTime& time) {
        const QDateTime moment(date, time, Qt::UTC);
        if (std::find(moments_.begin(), moments_.end(), moment) != moments_.end()) return false;
        if (moments_.size() == Capacity) moments_.pop_front();
        moments_.push_back(moment);
        return true;
    }
    std::size_t size() const { return moments_.size(); }

private:
    std::deque<QDateTime> moments_;
};
