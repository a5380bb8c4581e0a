// SPDX-License-Identifier: GPL-3.0-or-later
// Forty-eight simulated hours of the main window with every timing aid at once, in the fake
// clock's virtual time: hourly and quarter chimes, the beeper every two seconds with two
// beeps, a countdown of one second left ringing and stopped now and then, the daily alarm,
// the stopwatch running. Tones take their time in the sound queue while the ticks go on.
// Checked: every second is counted once, every chime tone sounds, tones never overlap (the
// recording player fails on that), the queue stays short, and the heap does not grow.
#include <QCheckBox>
#include <QSpinBox>

#include <algorithm>
#include <cstdio>
#include <map>

#include "heap_usage.h"
#include "main_window_fixture.h"
#include "windows/main/display_text.h"
#include "windows/main/timing_aids.h"

namespace {

constexpr int kHourTone = 500;
constexpr int kQuarterTone = 1000;
constexpr int kBeep = 2000;
constexpr int kRing = 800;

// What the chimes and the alarm owe the seconds after `from` up to and including `to`.
struct ChimeDue {
    int hourTones = 0;
    int quarterTones = 0;
    int alarms = 0;  // moments of the alarm at 07:30:00
};

ChimeDue ChimesBetween(const QDateTime& from, const QDateTime& to) {
    ChimeDue due;
    for (QDateTime t = from.addSecs(1); t <= to; t = t.addSecs(1)) {
        const QTime time = t.time();
        if (time.second() != 0) continue;
        if (time == QTime(7, 30)) ++due.alarms;
        if (time.minute() == 0) due.hourTones += time.hour() > 12 ? time.hour() - 12 : time.hour();
        if (time.minute() % 15 == 0 && time.minute() != 0) due.quarterTones += time.minute() / 15;
    }
    return due;
}

}  // namespace

class SoakTest : public MainWindowFixture {};

TEST_F(SoakTest, FortyEightHoursWithEveryAidRunning) {
    // VANTILO_SOAK_HOURS shortens the run for a quick look.
    const qint64 kHours = qEnvironmentVariableIsSet("VANTILO_SOAK_HOURS")
                              ? qEnvironmentVariableIntValue("VANTILO_SOAK_HOURS")
                              : 48;
    auto& u = ui();
    u.hourlyChimeBox->setChecked(true);   // hourly chime
    u.quarterChimeBox->setChecked(true);  // quarter chime
    u.beeperIntervalEdit->setValue(2);    // beeper every two seconds ...
    u.beeperCountEdit->setValue(2);       // ... with two beeps
    u.beeperBox->setChecked(true);
    u.alarmHourEdit->setValue(7);  // alarm at 07:30:00 every day
    u.alarmMinuteEdit->setValue(30);
    u.alarmSecondEdit->setValue(0);
    u.alarmBox->setChecked(true);
    u.countdownHoursEdit->setValue(0);  // countdown of one second
    u.countdownMinutesEdit->setValue(0);
    u.countdownSecondsEdit->setValue(1);
    u.countdownBox->setChecked(true);

    // Stops pressed while the rings sound: the alarm after ten tones, the countdown after 25.
    std::size_t longestQueue = 0;
    std::map<int, long> tones;
    QStringList hourChimes;  // when each hour tone started, to show a wrong count
    int alarmTones = 0;
    int countdownTones = 0;
    long alarmStops = 0;
    long countdownStops = 0;
    sound.onPlay = [&](const PlayedTone& tone) {
        longestQueue = std::max(longestQueue, MainWindowControls::sounds(*mainWindow).waiting());
        ++tones[tone.frequency];
        if (tone.frequency == kHourTone)
            hourChimes << tone.startedAt.toString(QStringLiteral("dd. HH:mm:ss.zzz"));
        if (tone.frequency != kRing) return;
        if (MainWindowControls::timingAids(*mainWindow).alarm.ringing() && ++alarmTones % 10 == 0) {
            MainWindowControls::stopAlarm(*mainWindow);
            ++alarmStops;
        }
        if (MainWindowControls::timingAids(*mainWindow).countdown.ringing() &&
            ++countdownTones % 25 == 0) {
            MainWindowControls::stopCountdown(*mainWindow);
            ++countdownStops;
        }
    };

    // One second of real time: the tones that end in it finish, and its tick runs.
    auto runTimer = [&] {
        nextTick();
        // The fakes' records are the test's memory, not the program's.
        sound.tones.clear();
        screen.reads.clear();
        notifier.shown.removeIf([](const ShownNotification& n) { return !n.open; });
    };

    clock.set(QDateTime(QDate(2026, 12, 14), QTime(9, 59, 59)));
    const QDateTime start = QDateTime::fromSecsSinceEpoch(clock.now().toSecsSinceEpoch());
    MainWindowControls::timingAids(*mainWindow)
        .stopwatch.start();  // the stopwatch counts every second from the first on
    tick();
    sound.tones.clear();
    const QDateTime warm = start.addSecs(3600);
    const QDateTime end = start.addSecs(kHours * 3600);

    std::size_t heapAfterWarmUp = 0;
    qint64 countdownOffSince = -1;
    long countdownRestarts = 0;
    while (clock.now() < end) {
        runTimer();
        if (heapAfterWarmUp == 0 && clock.now() >= warm) heapAfterWarmUp = LiveHeapBytes();
        // The user sets the countdown going again a minute and a half after stopping it.
        const qint64 now = clock.now().toSecsSinceEpoch();
        if (!u.countdownBox->isChecked()) {
            if (countdownOffSince < 0) countdownOffSince = now;
            if (now - countdownOffSince >= 90) {
                u.countdownBox->setChecked(true);
                countdownOffSince = -1;
                ++countdownRestarts;
            }
        }
    }
    // Let the last catch-up settle: a tick with nothing due changes nothing.
    const QDateTime last = QDateTime::fromSecsSinceEpoch(clock.now().toSecsSinceEpoch());
    const std::size_t heapAtEnd = LiveHeapBytes();

    // The seconds from the first tick's to the last one's, both included.
    const qint64 seconds = start.secsTo(last) + 1;
    const long counted = MainWindowControls::timingAids(*mainWindow).stopwatch.count();
    const ChimeDue due = ChimesBetween(start.addSecs(-1), last);
    std::printf(
        "soak: %lld simulated seconds, stopwatch %ld; longest queue %zu; tones: "
        "%ld hour, %ld quarter, %ld beeps, %ld rings; alarm stops %ld, countdown stops %ld, "
        "restarts %ld; live heap after the first hour %zu bytes, at the end %zu bytes\n",
        static_cast<long long>(seconds), counted, longestQueue, tones[kHourTone],
        tones[kQuarterTone], tones[kBeep], tones[kRing], alarmStops, countdownStops,
        countdownRestarts, heapAfterWarmUp, heapAtEnd);

    EXPECT_GE(seconds, kHours * 3600);
    // Every second counted once, none lost and none counted twice.
    EXPECT_EQ(counted, seconds);
    EXPECT_LE(longestQueue, 40u);
    // Every chime tone sounded, once.
    EXPECT_EQ(tones[kHourTone], due.hourTones) << hourChimes.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(tones[kQuarterTone], due.quarterTones);
    // The alarm rang on both days, the countdown was stopped and restarted again and again.
    EXPECT_EQ(alarmStops, due.alarms);
    EXPECT_GT(countdownStops, kHours * 10);
    EXPECT_GT(tones[kBeep], seconds * 9 / 10);
    // The clock shows the last second.
    EXPECT_EQ(u.clockFace->text(), ClockText(last));
    // No growth beyond noise: a leak of one small object per second would be megabytes.
    EXPECT_LT(heapAtEnd, heapAfterWarmUp + 256 * 1024);
}
