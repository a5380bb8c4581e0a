// The one-second tick: the clock display, the chimes and the steps of the timing aids.
//
// Timer1 fires once just after every wall-clock second. A tick accounts for every whole
// second since the previous one, so a tick that comes late (a tone blocked the thread) still
// shows, chimes and counts each skipped second once. Tones pump the event queue between them;
// Pump runs a nested tick when a second has become due, up to MaxTickDepth deep, so the
// clock keeps running while tones play. Deeper seconds wait for an outer tick's catch-up.
#include <QCoreApplication>
#include <QSystemTrayIcon>
#include <QTimer>

#include <cstdio>
#include <exception>
#include <utility>

#include "clock_face.h"
#include "display_text.h"
#include "tick_log.h"
#include "timing_aids.h"
#include "tray_menu.h"
#include "ui_unit1.h"
#include "unit1.h"

namespace {

// After a longer gap (resume from suspend, a change of the system clock) the tick starts
// afresh from the present instead of replaying it: chimes of the gap stay silent, an alarm
// or a countdown expiry inside it rings once, late, and the stopwatch counts the gap.
constexpr std::int64_t MaxCatchUpSeconds = 60;

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

std::int64_t secondOf(std::int64_t msecsSinceEpoch) {
    return floorDiv(msecsSinceEpoch, 1000);
}

class DepthGuard {
public:
    explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& depth_;
};

}  // namespace

bool TForm1::tickDue() const {
    if (!lastSecond_) return true;
    return secondOf(services.clock.msecsSinceEpoch()) != *lastSecond_;
}

std::optional<std::int64_t> TForm1::takeDueSecond() {
    const std::int64_t now = secondOf(services.clock.msecsSinceEpoch());
    if (!lastSecond_ || now - *lastSecond_ > MaxCatchUpSeconds ||
        *lastSecond_ - now > MaxCatchUpSeconds) {
        // A gap forward: the tick of the present looks once at what fell into it.
        if (lastSecond_ && now > *lastSecond_) gapStart_ = *lastSecond_;
        lastSecond_ = now;
        return now;
    }
    // A clock set back by less than the catch-up span: wait until it has passed us again.
    if (now <= *lastSecond_) return std::nullopt;
    return ++*lastSecond_;
}

void TForm1::startCounting() {
    // Seconds count from the window's creation, so a slow start does not skip a chime.
    lastSecond_ = secondOf(services.clock.msecsSinceEpoch()) - 1;
}

void TForm1::armTimer() {
    if (!autoTick_) return;
    // Just after the next second boundary; a few ms late so the reading is safely past it.
    constexpr int margin = 5;
    const std::int64_t now = services.clock.msecsSinceEpoch();
    const auto msec = static_cast<int>(now - secondOf(now) * 1000);
    Timer1->start(1000 - msec + margin);
}

void TForm1::Pump() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (tickDepth_ < MaxTickDepth && tickDue()) Timer1Timer(this);
}

void TForm1::Timer1Timer(QObject*) {
    if (tickDepth_ < MaxTickDepth) {
        DepthGuard depth(tickDepth_);
        while (const auto second = takeDueSecond()) {
            try {
                runTick(*second);
            } catch (const std::exception& e) {
                // An error ends this second's tick; the next one runs normally.
                std::fprintf(stderr, "vantilo: tick failed: %s\n", e.what());
            }
        }
    }
    armTimer();
}

void TForm1::runTick(std::int64_t second) {
    LogTick(second, [this] { return services.clock.msecsSinceEpoch(); });
    // The one conversion to local time of this tick.
    tickReading_ = QDateTime::fromSecsSinceEpoch(second);
    const QTime tickTime = tickReading_.time();

    // 1. Display and chimes.
    Uhrzeit_anzeigen();

    if (Form2) {
        // 2. The floating clock's frame controls hide again at every tenth tick.
        Form2->countDownControls();
        // 3. The floating clock shows the same text, also while hidden.
        Form2->showTime(ui->Label1->text());
        // 4. Colour check on the first tick, then every period + 1 ticks.
        if (Schriftfarbe > 0) {
            --Schriftfarbe;
        } else {
            Schriftfarbe = Form2->colourCheckPeriod();
            Form2->runColourCheck();
        }
    }

    // 5 to 8. The timing aids, after what a gap before this second skipped: an alarm time
    // or a countdown expiry in the gap rings once, late; the stopwatch counts the gap.
    if (const auto gapStart = std::exchange(gapStart_, std::nullopt)) {
        Aids->alarm.catchUp(*gapStart, second);
        Aids->countdown.catchUp(*gapStart, second);
        Aids->stopwatch.catchUp(*gapStart, second);
    }
    Aids->alarm.step(tickTime);
    Aids->countdown.step();
    Aids->beeper.step();
    Aids->stopwatch.step();

    TrayIcon1->setToolTip(TrayMenu1->toolTip(tickTime));
}

void TForm1::Uhrzeit_anzeigen() {
    const QDateTime reading = tickReading_;
    ui->Label1->showText(ClockText(reading));
    const QTime time = reading.time();
    Stunde = time.hour();
    Minute = time.minute();
    Sekunde = time.second();

    Aids->chimes.strike(Stunde, Minute, Sekunde);
}

void TForm1::Ton_ausgeben(std::int32_t HourCount, std::int32_t QuarterCount) {
    Aids->chimes.play(HourCount, QuarterCount);
}
