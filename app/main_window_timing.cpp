// SPDX-License-Identifier: GPL-3.0-or-later
// Interval beeper, alarm and countdown: the main window's side. The models (timing_aids.h)
// count and ring; this file wires them to the preferences, the tones, the displays and the
// alerts, and keeps the window's handlers for them.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTime>

#include "display_text.h"
#include "main_window.h"
#include "timing_aids.h"
#include "ui_main_window.h"

namespace {

// The stop button comes above every control it covers, and Space or Enter stops at once.
void BringForward(QPushButton* stopButton) {
    stopButton->show();
    stopButton->raise();
    stopButton->setFocus(Qt::OtherFocusReason);
}

}  // namespace

std::unique_ptr<TimingAids> MainWindow::makeTimingAids() {
    return std::make_unique<TimingAids>(
        preferences_,
        TimingAids::Outlets{
            tones(), ringHooksOf(RingKind::Alarm), ringHooksOf(RingKind::Countdown),
            [this](std::int32_t left) { ui->countdownDisplay->setText(SecondsToTime(left)); },
            [this](std::int32_t count) { ui->stopwatchDisplay->setText(SecondsToTime(count)); }});
}

ToneOutput MainWindow::tones() {
    return {[this](ToneRequest tone) { queueTone(std::move(tone)); }};
}

RingHooks MainWindow::ringHooksOf(RingKind kind) {
    QPushButton* const& stopButton =
        kind == RingKind::Alarm ? ui->alarmStopButton : ui->countdownStopButton;
    return {[this, kind](std::optional<std::int64_t> lateAt) {
                alerts_->started(kind, ringingText(kind, lateAt), tr("Stopp"), this);
            },
            [&stopButton] { BringForward(stopButton); }, [this, kind] { alerts_->stopped(kind); }};
}

void MainWindow::beeperSwitched() {
    aids_->beeper.switched();
}

void MainWindow::countdownSwitched() {
    aids_->countdown.switched();
}

void MainWindow::stopAlarm() {
    aids_->alarm.stop();
    sounds_->stop(ToneKind::Alarm);
    ui->alarmStopButton->hide();
    alerts_->stopped(RingKind::Alarm);
}

void MainWindow::stopCountdown() {
    aids_->countdown.stop();
    sounds_->stop(ToneKind::Countdown);
    ui->countdownBox->setChecked(false);
    ui->countdownStopButton->hide();
    alerts_->stopped(RingKind::Countdown);
}

QString AlarmTimeText(const Preferences& preferences) {
    return SecondsToTime(preferences.alarmSeconds());
}

QString CountdownTimeText(const Preferences& preferences) {
    return SecondsToTime(preferences.countdownFullSeconds());
}

QString MainWindow::ringingText(RingKind kind, std::optional<std::int64_t> lateAt) const {
    const QString text = kind == RingKind::Alarm
                             ? tr("Alarm %1").arg(AlarmTimeText(preferences_))
                             : tr("Countdown %1").arg(CountdownTimeText(preferences_));
    if (!lateAt) return text;
    const QTime rungAt = services_.clock.localTime(*lateAt * 1000).time();
    return tr("%1, verspätet: geläutet um %2")
        .arg(text, SecondsToTime(rungAt.msecsSinceStartOfDay() / 1000));
}
