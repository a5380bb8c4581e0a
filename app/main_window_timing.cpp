// SPDX-License-Identifier: GPL-3.0-or-later
// Interval beeper, alarm and countdown: the main window's side. The models (timing_aids.h)
// count and ring; this file wires them to the controls, the tones and the alerts, and keeps
// the window's handlers for them.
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

TimingAids::TimingAids(MainWindow& form)
    : beeperLeft(form.ui->Label2),
      alarmRinging(form.ui->Label3),
      countdownLeft(form.ui->Label4),
      countdownRinging(form.ui->Label6),
      stopwatchCount(form.ui->Label18),
      chimes(form.Tones(),
             {[&form] { return form.ui->CheckBox1->isChecked(); },
              [&form] { return form.ui->CheckBox2->isChecked(); },
              [&form] { return form.ui->CheckBox3->isChecked(); },
              [&form] { return form.ui->SpinEdit2->value(); },
              [&form] { return static_cast<TVolumeLevel>(form.ui->SpinEdit9->value()); }}),
      beeper(
          chimes, beeperLeft, [&form] { return form.ui->CheckBox3->isChecked(); },
          [&form] { return form.ui->SpinEdit1->value(); }),
      alarm(form.Tones(), alarmRinging,
            {[&form] { return form.ui->CheckBox4->isChecked(); },
             [&form] { return form.ui->SpinEdit3->value(); },
             [&form] { return form.ui->SpinEdit4->value(); },
             [&form] { return form.ui->SpinEdit5->value(); }},
            form.RingHooksOf(RingKind::Alarm)),
      countdown(form.Tones(), countdownLeft, countdownRinging,
                {[&form] { return form.ui->CheckBox5->isChecked(); },
                 [&form] {
                     const auto& u = *form.ui;
                     return u.SpinEdit8->value() + 60 * u.SpinEdit7->value() +
                            3600 * u.SpinEdit6->value();
                 },
                 [&form](std::int32_t left) { form.ui->Label20->setText(SecondsToTime(left)); }},
                form.RingHooksOf(RingKind::Countdown)),
      stopwatch(stopwatchCount,
                [&form](std::int32_t count) { form.ui->Label19->setText(SecondsToTime(count)); }) {}

ToneOutput MainWindow::Tones() {
    return {[this](ToneRequest tone) { queueTone(std::move(tone)); }};
}

RingHooks MainWindow::RingHooksOf(RingKind kind) {
    QPushButton* const& stopButton = kind == RingKind::Alarm ? ui->Button4 : ui->Button5;
    return {[this, kind](std::optional<std::int64_t> lateAt) {
                alerts_->started(kind, ringingText(kind, lateAt), tr("Stopp"), this);
            },
            [&stopButton] { BringForward(stopButton); }, [this, kind] { alerts_->stopped(kind); }};
}

void MainWindow::CheckBox3Click(QObject*) {
    Aids->beeper.switched();
}

void MainWindow::CheckBox5Click(QObject*) {
    Aids->countdown.switched();
}

void MainWindow::Button4Click(QObject*) {
    Aids->alarm.stop();
    sounds_->stop(ToneKind::Alarm);
    ui->Button4->hide();
    alerts_->stopped(RingKind::Alarm);
}

void MainWindow::Button5Click(QObject*) {
    Aids->countdown.stop();
    sounds_->stop(ToneKind::Countdown);
    ui->CheckBox5->setChecked(false);
    ui->Button5->hide();
    alerts_->stopped(RingKind::Countdown);
}

QString AlarmTimeText(const Ui::MainWindow& ui) {
    return SecondsToTime(ui.SpinEdit3->value() * 3600 + ui.SpinEdit4->value() * 60 +
                         ui.SpinEdit5->value());
}

QString CountdownTimeText(const Ui::MainWindow& ui) {
    return SecondsToTime(std::int64_t{ui.SpinEdit6->value()} * 3600 +
                         std::int64_t{ui.SpinEdit7->value()} * 60 + ui.SpinEdit8->value());
}

QString MainWindow::ringingText(RingKind kind, std::optional<std::int64_t> lateAt) const {
    const QString text = kind == RingKind::Alarm ? tr("Alarm %1").arg(AlarmTimeText(*ui))
                                                 : tr("Countdown %1").arg(CountdownTimeText(*ui));
    if (!lateAt) return text;
    const QTime rungAt = QDateTime::fromSecsSinceEpoch(*lateAt).time();
    return tr("%1, verspätet: geläutet um %2")
        .arg(text, SecondsToTime(rungAt.msecsSinceStartOfDay() / 1000));
}
