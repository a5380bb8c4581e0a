// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for the tests of the timing aids: what the recording player heard, and a guard that
// ends a ringing the code under test fails to stop.
#include <QCheckBox>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "windows/main/timing_aids.h"

struct HeardTone {
    int frequency;
    int durationMs;
    int volume;
    bool operator==(const HeardTone&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const HeardTone& t) {
    return os << t.frequency << "Hz/" << t.durationMs << "ms/vol" << t.volume;
}

inline const HeardTone AlarmTone{800, 1000, 127};
inline const HeardTone BeepTone{2000, 500, 30};
inline const HeardTone HourTone{500, 1000, 30};

class TimingFixture : public MainWindowFixture {
protected:
    std::vector<HeardTone> heard() const {
        std::vector<HeardTone> out;
        for (const auto& t : sound.tones) out.push_back({t.frequency, t.durationMs, t.volume});
        return out;
    }
    int countOf(const HeardTone& tone) const {
        const auto all = heard();
        return static_cast<int>(std::count(all.begin(), all.end(), tone));
    }
    TimingAids& aids() { return MainWindowControls::timingAids(*mainWindow); }
    QString shownTime() { return ui().clockFace->text().section('\n', 0, 0); }

    // Clicks the button from the event queue, as a user's click arrives.
    static void postClick(QPushButton* button) {
        QMetaObject::invokeMethod(button, &QPushButton::click, Qt::QueuedConnection);
    }

    // Lets real time pass until nothing plays or waits any more (two minutes at the most).
    void playOut() {
        for (int n = 0; n < 120 && !MainWindowControls::sounds(*mainWindow).idle(); ++n)
            runFor(1000);
    }

    // Calls onTone for every tone; a ringing still going after `limit` alarm tones fails
    // the test and is silenced through its flags, so a broken stop cannot hang the suite.
    void listen(std::function<void(const PlayedTone&)> onTone, int limit = 200) {
        sound.onPlay = [this, onTone = std::move(onTone), limit](const PlayedTone& tone) {
            if (onTone) onTone(tone);
            if (tone.frequency == AlarmTone.frequency && ++alarmTones_ > limit) {
                ADD_FAILURE() << "ring loop not stopped after " << limit << " tones";
                aids().alarm.stop();
                aids().countdown.stop();
            }
        };
    }

private:
    int alarmTones_ = 0;
};

// A timing fixture in Berlin's zone, whatever zone the machine is in: the daylight-saving
// nights and zone changes of the tests are Berlin's.
class BerlinTimingFixture : public TimingFixture {
protected:
    static void SetUpTestSuite() {
        if (const char* tz = std::getenv("TZ")) savedZone_ = tz;
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
    }
    static void TearDownTestSuite() {
        if (savedZone_) {
            setenv("TZ", savedZone_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    static inline std::optional<std::string> savedZone_;
};
