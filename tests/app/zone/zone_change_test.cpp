// SPDX-License-Identifier: GPL-3.0-or-later
// The system's time zone changing under the running program, for real: in a mount namespace
// of the test's own, another zone's file is mounted over the file /etc/localtime names, as
// an update of the zone data or `timedatectl set-timezone` changes it for everyone. TZ is
// unset, so the C library and Qt take the zone from that file. Needs root (as in CI); the
// test is skipped where a mount namespace cannot be had.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QDateTime>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <string>

#include "main_window_controls.h"
#include "main_window_fixture.h"
#include "platform/system_clock.h"
#include "ui_main_window.h"
#include "windows/main/main_window.h"
#include "windows/main/timing_aids.h"

namespace {

// Taken before main, while the process has one thread (a thread of its own cannot leave the
// shared mount table): empty when it worked, else why not.
std::string TakePrivateMounts() {
    unsetenv("TZ");
    if (unshare(CLONE_NEWNS) != 0) return std::string("unshare: ") + std::strerror(errno);
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return std::string("private mounts: ") + std::strerror(errno);
    }
    return {};
}
const std::string NoPrivateMounts = TakePrivateMounts();

constexpr char ZoneFolder[] = "/usr/share/zoneinfo/";

class ZoneChangeTest : public ::testing::Test, public FakeServices {
protected:
    void SetUp() override {
        if (!NoPrivateMounts.empty()) GTEST_SKIP() << NoPrivateMounts;
        char resolved[PATH_MAX];
        ASSERT_NE(realpath("/etc/localtime", resolved), nullptr)
            << "/etc/localtime: " << std::strerror(errno);
        zoneFile_ = resolved;
        // Opened before anything is mounted over one of them.
        for (const char* zone : {"Etc/UTC", "Asia/Tokyo"}) {
            const std::string path = ZoneFolder + std::string(zone);
            const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(fd, 0) << path << ": " << std::strerror(errno);
            zones_[zone] = fd;
        }
        useZone("Etc/UTC");  // a known zone to start from, whatever the machine's is
        EnsureTestApplication();
    }

    void TearDown() override {
        for (const auto& [zone, fd] : zones_) close(fd);
    }

    // Mounts the named zone's file over the system's zone file (in this namespace only).
    void useZone(const std::string& zone) {
        const std::string source = "/proc/self/fd/" + std::to_string(zones_.at(zone));
        ASSERT_EQ(mount(source.c_str(), zoneFile_.c_str(), nullptr, MS_BIND, nullptr), 0)
            << zone << ": " << std::strerror(errno);
    }
    // Waits for the next wall second and ticks it.
    void tickNextSecond(MainWindow& window) {
        const qint64 ms = QDateTime::currentMSecsSinceEpoch() % 1000;
        QThread::msleep(static_cast<unsigned long>(1000 - ms + 20));
        MainWindowControls::tickDriver(window).tick();
    }
    // Seconds between two times of day, either way round midnight.
    static int Apart(const QTime& a, const QTime& b) {
        const int d = (a.secsTo(b) + 86400) % 86400;
        return std::min(d, 86400 - d);
    }
    static int Lines(const std::string& text, const std::string& part) {
        int n = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }

    std::string zoneFile_;
    std::map<std::string, int> zones_;
};

TEST_F(ZoneChangeTest, TheClockFollowsAtOnceAndTheAlarmItSkippedRingsOnceLate) {
    SystemClock systemClock;
    Services real = with(systemClock);
    auto window = std::make_unique<MainWindow>(real);
    MainWindowControls::tickDriver(*window).setAutomatic(false);
    auto& ui = MainWindowControls::of(*window);

    // The alarm half an hour ahead of UTC: Tokyo's clock is nine hours ahead.
    const QTime alarm = QDateTime::currentDateTimeUtc().addSecs(1800).time();
    ui.alarmHourEdit->setValue(alarm.hour());
    ui.alarmMinuteEdit->setValue(alarm.minute());
    ui.alarmSecondEdit->setValue(alarm.second());
    ui.alarmBox->setChecked(true);
    MainWindowControls::tickDriver(*window).tick();
    ASSERT_LE(Apart(MainWindowControls::shownTime(*window), QDateTime::currentDateTimeUtc().time()),
              2);

    testing::internal::CaptureStderr();
    useZone("Asia/Tokyo");
    tickNextSecond(*window);
    const QDateTime tokyo = QDateTime::currentDateTimeUtc().addSecs(9 * 3600);
    const QTime shown = MainWindowControls::shownTime(*window);
    tickNextSecond(*window);
    const std::string said = testing::internal::GetCapturedStderr();

    EXPECT_LE(Apart(shown, tokyo.time()), 2) << shown.toString().toStdString();
    EXPECT_EQ(Lines(said, "the time zone changed"), 1) << said;
    EXPECT_NE(said.find("UTC+09:00 (JST)"), std::string::npos) << said;
    ASSERT_EQ(notifier.shown.size(), 1);
    const QString title = notifier.shown[0].title;
    EXPECT_EQ(title, QStringLiteral("Alarm %1, verspätet: geläutet um %2")
                         .arg(alarm.toString(QStringLiteral("hh:mm:ss")),
                              shown.toString(QStringLiteral("hh:mm:ss"))));
    EXPECT_TRUE(MainWindowControls::timingAids(*window).alarm.ringing());
    MainWindowControls::stopAlarm(*window);

    // Back to UTC: said once more; the alarm, which has rung for this date, stays silent.
    testing::internal::CaptureStderr();
    useZone("Etc/UTC");
    tickNextSecond(*window);
    EXPECT_EQ(Lines(testing::internal::GetCapturedStderr(), "the time zone changed"), 1);
    EXPECT_LE(Apart(MainWindowControls::shownTime(*window), QDateTime::currentDateTimeUtc().time()),
              2);
    EXPECT_EQ(notifier.shown.size(), 1);
}

}  // namespace
