// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's controls and parts, for tests: the window keeps its form, its parts and
// its handlers to itself.
#include "ui_main_window.h"
#include "windows/main/main_window.h"
#include "windows/main/timing_aids.h"
#include "windows/tray/tray_controller.h"

struct MainWindowControls {
    static Ui::MainWindow& of(MainWindow& window) { return *window.ui; }

    // The one-second tick (tick_driver.h), driven by hand in tests.
    static TickDriver& tickDriver(MainWindow& window) { return *window.ticks_; }
    // The timing aids' models (timing_aids.h), the tones waiting and playing, the tray, the
    // interface language.
    static TimingAids& timingAids(MainWindow& window) { return *window.aids_; }
    static SoundQueue& sounds(MainWindow& window) { return *window.sounds_; }
    static TrayController& tray(MainWindow& window) { return *window.tray_; }
    static InterfaceLanguage& language(MainWindow& window) { return *window.language_; }
    // The time of day the display shows: that of the latest second handled or shown.
    static QTime shownTime(const MainWindow& window) { return window.shownTime_; }

    // The window's handlers, as its controls and the desktop run them.
    static void prepareShowing(MainWindow& window) { window.prepareShowing(); }
    static void stopAlarm(MainWindow& window) { window.stopAlarm(); }
    static void stopCountdown(MainWindow& window) { window.stopCountdown(); }
    static void stopRinging(MainWindow& window) { window.stopRinging(); }
    static void showInfo(MainWindow& window) { window.showInfo(); }
    static void clockSizeChanged(MainWindow& window) { window.clockSizeChanged(); }
    static void languageChosen(MainWindow& window) { window.languageChosen(); }
    // Queues a tone (as a chime) and returns; the queue plays it in its turn.
    static void playTone(MainWindow& window, std::int32_t frequency, std::int32_t durationMs,
                         TVolumeLevel volume) {
        window.queueTone({ToneKind::Chime, frequency, durationMs, [volume] { return volume; }, {}});
    }
};
