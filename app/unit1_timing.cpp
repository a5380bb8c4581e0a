// Interval beeper, alarm and countdown.
//
// The counters and ringing flags live as decimal text in hidden labels. The two ring loops
// pump between their tones, so nested ticks keep the clock and the counters going and the
// stop buttons are heard. A ring loop or a beeper burst that is already running is not
// started again by a nested tick: the nested tick sets the flag, and the running loop, which
// reads that flag, rings for it. That keeps the nesting bounded by the number of kinds.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTime>

#include "display_text.h"
#include "label_numbers.h"
#include "missed_moments.h"
#include "ui_unit1.h"
#include "unit1.h"

namespace {

constexpr std::int32_t RingPasses = 100000;
// The alarm tone ignores the volume setting.
constexpr std::int32_t AlarmFrequency = 800;
constexpr std::int32_t AlarmDuration = 1000;
constexpr TVolumeLevel AlarmVolume = 127;

// Marks a loop or burst as running for its lifetime.
class Running {
public:
    explicit Running(bool& flag) : flag_(flag) { flag_ = true; }
    ~Running() { flag_ = false; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    bool& flag_;
};

// Shows the stop button and, if the aid is switched on, rings while the flag reads 1.
void RingLoop(TForm1& form, QPushButton* stopButton, const QCheckBox* armed, const QLabel* ringing,
              bool& loopRunning) {
    // Above every control it covers, and Space or Enter stops the ringing at once.
    stopButton->show();
    stopButton->raise();
    stopButton->setFocus(Qt::OtherFocusReason);
    if (!armed->isChecked() || loopRunning) return;
    const Running running(loopRunning);
    for (std::int32_t pass = 0; pass < RingPasses; ++pass) {
        form.Pump();
        // Once stopped, the remaining passes would only pump: leave at once.
        if (LabelValue(ringing) != 1) break;
        form.Pump();
        form.MakeSound(AlarmFrequency, AlarmDuration, AlarmVolume);
        form.Pump();
    }
}

}  // namespace

QString SecondsToTime(std::int64_t Seconds) {
    if (Seconds < 0) Seconds = 0;
    const QChar sep = TimeSeparator();
    return QStringLiteral("%1%2%3%4%5")
        .arg(static_cast<qlonglong>(Seconds / 3600), 2, 10, QChar('0'))
        .arg(sep)
        .arg(static_cast<qlonglong>(Seconds / 60 % 60), 2, 10, QChar('0'))
        .arg(sep)
        .arg(static_cast<qlonglong>(Seconds % 60), 2, 10, QChar('0'));
}

void TForm1::CheckBox3Click(QObject*) {
    if (ui->CheckBox3->isChecked()) SetLabelValue(ui->Label2, ui->SpinEdit1->value());
}

void TForm1::CheckBox5Click(QObject*) {
    if (!ui->CheckBox5->isChecked()) return;
    const std::int32_t total =
        ui->SpinEdit8->value() + 60 * ui->SpinEdit7->value() + 3600 * ui->SpinEdit6->value();
    SetLabelValue(ui->Label4, total);
}

void TForm1::Button4Click(QObject*) {
    SetLabelValue(ui->Label3, 0);
    ui->Button4->hide();
    alerts_->stopped(RingKind::Alarm);
}

void TForm1::Button5Click(QObject*) {
    SetLabelValue(ui->Label6, 0);
    ui->CheckBox5->setChecked(false);
    ui->Button5->hide();
    alerts_->stopped(RingKind::Countdown);
}

void TForm1::Alarm() {
    // Only the loop that really rings (not a nested call) opens and withdraws the alert.
    const bool rings = ui->CheckBox4->isChecked() && !alarmRinging_;
    if (rings) ringStarted(RingKind::Alarm);
    RingLoop(*this, ui->Button4, ui->CheckBox4, ui->Label3, alarmRinging_);
    if (rings) alerts_->stopped(RingKind::Alarm);
    lateAt_[static_cast<std::size_t>(RingKind::Alarm)].reset();
}

void TForm1::Alarm2() {
    const bool rings = ui->CheckBox5->isChecked() && !countdownRinging_;
    if (rings) ringStarted(RingKind::Countdown);
    RingLoop(*this, ui->Button5, ui->CheckBox5, ui->Label6, countdownRinging_);
    if (rings) alerts_->stopped(RingKind::Countdown);
    lateAt_[static_cast<std::size_t>(RingKind::Countdown)].reset();
}

QString AlarmTimeText(const Ui::TForm1& ui) {
    return SecondsToTime(ui.SpinEdit3->value() * 3600 + ui.SpinEdit4->value() * 60 +
                         ui.SpinEdit5->value());
}

QString CountdownTimeText(const Ui::TForm1& ui) {
    return SecondsToTime(std::int64_t{ui.SpinEdit6->value()} * 3600 +
                         std::int64_t{ui.SpinEdit7->value()} * 60 + ui.SpinEdit8->value());
}

QString TForm1::ringingText(RingKind kind) const {
    const QString text = kind == RingKind::Alarm ? tr("Alarm %1").arg(AlarmTimeText(*ui))
                                                 : tr("Countdown %1").arg(CountdownTimeText(*ui));
    const auto& late = lateAt_[static_cast<std::size_t>(kind)];
    if (!late) return text;
    return tr("%1, verspätet: geläutet um %2")
        .arg(text, SecondsToTime(late->time().msecsSinceStartOfDay() / 1000));
}

void TForm1::ringStarted(RingKind kind) {
    alerts_->started(kind, ringingText(kind), tr("Stopp"), this);
}

void TForm1::TickAlarmStep(const QTime& tickTime) {
    // The second this tick stands for, not the fields a nested tick of a chime may have moved.
    if (!ui->CheckBox4->isChecked()) return;
    if (ui->SpinEdit3->value() != tickTime.hour() || ui->SpinEdit4->value() != tickTime.minute() ||
        ui->SpinEdit5->value() != tickTime.second())
        return;
    SetLabelValue(ui->Label3, 1);
    Alarm();
}

void TForm1::TickMissedMoments(std::int64_t gapStart, std::int64_t now) {
    const QDateTime rungAt = QDateTime::fromSecsSinceEpoch(now);
    auto& u = *ui;
    if (u.CheckBox4->isChecked() && LabelValue(u.Label3) != 1 &&
        TimeOfDayWithin(QTime(u.SpinEdit3->value(), u.SpinEdit4->value(), u.SpinEdit5->value()),
                        gapStart, now)) {
        SetLabelValue(u.Label3, 1);
        lateAt_[static_cast<std::size_t>(RingKind::Alarm)] = rungAt;
        Alarm();
    }
    // The countdown loses the skipped seconds; this tick's own step counts the present one.
    if (!u.CheckBox5->isChecked()) return;
    const std::int64_t left = LabelValue(u.Label4) - (now - gapStart - 1);
    if (left >= 1) {
        SetLabelValue(u.Label4, static_cast<std::int32_t>(left));
        return;
    }
    // It ran out inside the gap: the step of this tick runs it out now, late.
    SetLabelValue(u.Label4, 1);
    lateAt_[static_cast<std::size_t>(RingKind::Countdown)] = rungAt;
}

void TForm1::TickCountdownStep() {
    if (!ui->CheckBox5->isChecked()) return;
    const std::int32_t left = LabelValue(ui->Label4) - 1;
    SetLabelValue(ui->Label4, left);
    ui->Label20->setText(SecondsToTime(left));
    if (left > 0) return;
    SetLabelValue(ui->Label6, 1);
    CheckBox5Click(ui->CheckBox5);  // restarts the countdown while it rings
    Alarm2();
}

void TForm1::TickBeeperStep() {
    if (!ui->CheckBox3->isChecked()) return;
    const std::int32_t left = LabelValue(ui->Label2) - 1;
    if (left > 0) {
        SetLabelValue(ui->Label2, left);
        return;
    }
    SetLabelValue(ui->Label2, ui->SpinEdit1->value());
    // A burst still sounding from an outer tick stands for this one.
    if (beeperBursting_) return;
    const Running running(beeperBursting_);
    Ton_ausgeben(0, 0);
}
