// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop clock's own costs: the WAV image of one tone and one idle tick of the main
// window (offscreen, on a fake clock, chimes off so no tone plays).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QTime>

#include <cstdio>
#include <memory>

#include "app/program_windows.h"
#include "fake_services.h"
#include "main_window_controls.h"
#include "timing/wave_image.h"
#include "ui_main_window.h"

namespace {

void BM_ToneImage1000ms(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<std::uint8_t> image = BuildWaveImage(500, 1000, MaxVolumeLevel);
        benchmark::DoNotOptimize(image.data());
    }
    state.SetBytesProcessed(state.iterations() * 11071);
}

// The three windows on fake services, as the program builds them.
struct Desktop : FakeServices {
    ProgramWindows windows = CreateWindows(services);
    MainWindow* const mainWindow = windows.mainWindow.get();

    Desktop() {
        MainWindowControls::tickDriver(*mainWindow).setAutomatic(false);
        // An idle clock: no chime may play while the benchmark walks through the hours.
        MainWindowControls::of(*mainWindow).CheckBox1->setChecked(false);
        MainWindowControls::of(*mainWindow).CheckBox2->setChecked(false);
        clock.setTime(QTime(10, 0, 1));
        mainWindow->show();
        QApplication::processEvents();
    }
    void tick() {
        clock.advanceMs(1000);
        MainWindowControls::tickDriver(*mainWindow).tick();
    }
};

// The tick handler alone.
void BM_IdleTick(benchmark::State& state) {
    Desktop d;
    for (auto _ : state) d.tick();
    if (!d.sound.tones.empty()) state.SkipWithError("a tone played during the idle ticks");
}

// The tick and the repaint it causes, as the event loop would run them.
void BM_IdleTickAndPaint(benchmark::State& state) {
    Desktop d;
    for (auto _ : state) {
        d.tick();
        QApplication::processEvents();
    }
    if (!d.sound.tones.empty()) state.SkipWithError("a tone played during the idle ticks");
}

}  // namespace

BENCHMARK(BM_ToneImage1000ms);
BENCHMARK(BM_IdleTick);
BENCHMARK(BM_IdleTickAndPaint);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantilo"));
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
