// SPDX-License-Identifier: GPL-3.0-or-later
// The window's thread never waits for a tone: with the real ALSA player (on a device that
// does not exist, so each tone takes its real time in silence) a noon chime's tick returns at
// once, clicks during the chime are handled within 50 ms, and the queue moves on to the next
// tone as each one's time is over.
#include <QCheckBox>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "main_window_fixture.h"
#include "platform/alsa_sound_player.h"

namespace {

using Steady = std::chrono::steady_clock;
using std::chrono::milliseconds;

class ToneLivenessTest : public MainWindowFixture {};

TEST_F(ToneLivenessTest, ANoonChimeNeitherHoldsTheTickNorDelaysClicks) {
    testing::internal::CaptureStderr();  // the missing device is reported once
    AlsaSoundPlayer silent("vantilo_no_such_device");
    Services withPlayer = with(silent);
    auto main = std::make_unique<MainWindow>(withPlayer);
    MainWindowControls::tickDriver(*main).setAutomatic(false);
    Ui::MainWindow& u = MainWindowControls::of(*main);
    u.hourlyChimeBox->setChecked(true);
    u.quarterChimeBox->setChecked(false);
    main->show();
    clock.setTime(QTime(11, 59, 59));
    MainWindowControls::tickDriver(*main).tick();
    clock.advanceMs(1000);

    const auto tickStart = Steady::now();
    MainWindowControls::tickDriver(*main).tick();  // 12:00:00: twelve one-second tones
    const auto tickTook = Steady::now() - tickStart;
    EXPECT_LT(tickTook, milliseconds(50));
    EXPECT_EQ(MainWindowControls::sounds(*main).waiting(), 11u);

    std::mutex mutex;
    std::vector<Steady::time_point> posted;
    std::vector<Steady::time_point> handled;
    QObject::connect(u.stopwatchStartButton, &QPushButton::clicked, [&] {
        const std::lock_guard lock(mutex);
        handled.push_back(Steady::now());
    });
    std::atomic<bool> done = false;
    // A click every 50 ms, posted from another thread as the desktop would deliver one.
    std::thread clicker([&] {
        while (!done) {
            std::this_thread::sleep_for(milliseconds(50));
            if (done) break;
            const std::lock_guard lock(mutex);
            posted.push_back(Steady::now());
            QMetaObject::invokeMethod(u.stopwatchStartButton, "click", Qt::QueuedConnection);
        }
    });
    QEventLoop loop;
    QTimer::singleShot(1500, &loop, &QEventLoop::quit);
    loop.exec();
    done = true;
    clicker.join();
    QCoreApplication::processEvents();

    // The first tone's second is over and the second tone plays.
    EXPECT_EQ(MainWindowControls::sounds(*main).waiting(), 10u);
    const std::lock_guard lock(mutex);
    ASSERT_GE(posted.size(), 15u);
    ASSERT_EQ(handled.size(), posted.size());
    milliseconds slowest{0};
    for (std::size_t i = 0; i < posted.size(); ++i) {
        slowest =
            std::max(slowest, std::chrono::duration_cast<milliseconds>(handled[i] - posted[i]));
    }
    EXPECT_LE(slowest.count(), 50);

    // Quitting while a tone plays ends at once: the window, then the player.
    const auto quitStart = Steady::now();
    main.reset();
    EXPECT_LT(Steady::now() - quitStart, milliseconds(200));
    testing::internal::GetCapturedStderr();
}

}  // namespace
