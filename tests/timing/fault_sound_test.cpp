// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with the real ALSA player on a device that does not exist: every tone still
// takes its time, the missing device is reported once, and the window goes on.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QSpinBox>

#include <chrono>

#include "fault_test_support.h"
#include "main_window_fixture.h"
#include "platform/alsa_sound_player.h"

using fault_test::EnterTypicalEntries;
using fault_test::ExpectStillRunning;
using fault_test::UserEntries;

namespace {

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

}  // namespace

class SoundFaultTest : public MainWindowFixture {};

TEST_F(SoundFaultTest, WithoutADeviceTonesKeepTheirDurationAndOneReport) {
    AlsaSoundPlayer missing("vantilo_no_such_device");
    Services withoutSound = with(missing);
    MainWindow main(withoutSound);
    MainWindowControls::tickDriver(main).setAutomatic(false);
    Ui::MainWindow& u = MainWindowControls::of(main);
    EnterTypicalEntries(u);
    u.beeperCountEdit->setValue(2);  // two beeps of 500 ms per burst
    u.beeperBox->setChecked(true);
    // A first tick between chime moments, so no chime joins the measured tones.
    clock.setTime(QTime(10, 0, 30));
    MainWindowControls::tickDriver(main).tick();
    const auto entries = UserEntries(u);

    testing::internal::CaptureStderr();
    const auto start = std::chrono::steady_clock::now();
    MainWindowControls::timingAids(main).chimes.play(0, 0);
    MainWindowControls::timingAids(main).chimes.play(0, 0);
    // The tones play in their turn while the window's thread goes on.
    while (!MainWindowControls::sounds(main).idle() &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(MainWindowControls::sounds(main).idle());
    EXPECT_GE(elapsed, std::chrono::milliseconds(4 * 500));
    EXPECT_EQ(Count(errors, "vantilo: no sound:"), 1) << errors;
    EXPECT_TRUE(messages.messages.isEmpty());  // no box per tone either
    EXPECT_EQ(UserEntries(u), entries);
    ExpectStillRunning(main, clock);
}
