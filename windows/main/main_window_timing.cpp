// SPDX-License-Identifier: GPL-3.0-or-later
// Interval beeper, alarm and countdown: the main window's side. The models (timing_aids.h)
// count and ring and announce it; here the displays, the ringing bar, the notifications and
// the snooze kept in the preferences follow their signals.
#include <QCheckBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QSpinBox>
#include <QTime>

#include "ui_main_window.h"
#include "windows/main/display_text.h"
#include "windows/main/main_window.h"
#include "windows/main/timing_aids.h"

namespace {

// The bar's colour: a warm yellow that stands out from every control, with black text on it.
const QColor RingingBarColour(0xff, 0xd8, 0x5c);

// A button's text as a notification shows it: no mnemonic mark ("&&" is an ampersand).
QString WithoutMnemonic(const QString& text) {
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        plain += text[i];
    }
    return plain;
}

}  // namespace

ToneOutput MainWindow::tones() {
    return {[this](ToneRequest tone) { queueTone(std::move(tone)); },
            [this](ToneKind kind) {
                if (sounds_) sounds_->stop(kind);
            }};
}

void MainWindow::followTimingAids() {
    TimingAids& aids = *aids_;
    connect(&aids.alarm, &AlarmModel::ringingChanged, this,
            [this](bool ringing) { followRinging(RingKind::Alarm, ringing); });
    connect(&aids.countdown, &CountdownModel::ringingChanged, this,
            [this](bool ringing) { followRinging(RingKind::Countdown, ringing); });
    connect(&aids.alarm, &AlarmModel::rang, this,
            [this] { showRingingRow(RingKind::Alarm, true); });
    connect(&aids.countdown, &CountdownModel::rang, this,
            [this] { showRingingRow(RingKind::Countdown, true); });
    connect(&aids.alarm, &AlarmModel::snoozeChanged, this, &MainWindow::followSnooze);
    connect(&aids.countdown, &CountdownModel::counted, this,
            [this](qint32 rest) { ui->countdownDisplay->setText(SecondsToTime(rest)); });
    connect(&aids.stopwatch, &StopwatchModel::counted, this,
            [this](qint32 count) { ui->stopwatchDisplay->setText(SecondsToTime(count)); });
}

void MainWindow::followRinging(RingKind kind, bool ringing) {
    if (!ringing) {
        showRingingRow(kind, false);
        alerts_->stopped(kind);
        return;
    }
    const bool alarm = kind == RingKind::Alarm;
    const auto lateAt = alarm ? aids_->alarm.lateAt() : aids_->countdown.lateAt();
    alerts_->started(kind, ringingText(kind, lateAt), tr("Stopp"),
                     alarm ? WithoutMnemonic(snoozeText()) : QString(), this);
}

void MainWindow::prepareRingingBar() {
    auto& u = *ui;
    QPalette palette = u.ringingBar->palette();
    palette.setColor(QPalette::Window, RingingBarColour);
    palette.setColor(QPalette::WindowText, Qt::black);
    u.ringingBar->setPalette(palette);
    u.RingingBarLayout->setColumnStretch(0, 1);  // the text takes what room is left
    for (QLabel* text : {u.alarmRingingText, u.countdownRingingText}) {
        QFont font = text->font();
        font.setBold(true);
        text->setFont(font);
        text->hide();
    }
    // Enter as well as Space on a focused button of the bar does what it says.
    for (QPushButton* button : {u.alarmStopButton, u.alarmSnoozeButton, u.countdownStopButton}) {
        button->setAutoDefault(true);
    }
    u.alarmSnoozeButton->hide();
    u.ringingBar->hide();
    updateRingingBar();
}

void MainWindow::showRingingRow(RingKind kind, bool shown) {
    auto& u = *ui;
    const bool alarm = kind == RingKind::Alarm;
    QPushButton* stop = alarm ? u.alarmStopButton : u.countdownStopButton;
    if (shown) {
        // The bar first, so the window has made room for it when the button comes up.
        u.ringingBar->show();
        (alarm ? u.alarmRingingText : u.countdownRingingText)->show();
        stop->show();
        if (alarm) u.alarmSnoozeButton->setVisible(aids_->alarm.ringing());
        // Space or Enter stops at once, unless the user is typing: then the keys stay theirs
        // (and the formula panel open); Escape stops all the same.
        QWidget* focus = focusWidget();
        if (!IsTyping(focus)) stop->setFocus(Qt::OtherFocusReason);
    } else {
        // The button that does not hold the focus goes first, so the focus does not pass
        // from one to the other on its way back.
        QPushButton* snooze = alarm ? u.alarmSnoozeButton : nullptr;
        if (snooze && snooze->hasFocus()) std::swap(stop, snooze);
        if (snooze) snooze->hide();
        stop->hide();
        (alarm ? u.alarmRingingText : u.countdownRingingText)->hide();
    }
    updateRingingBar();
}

void MainWindow::updateRingingBar() {
    auto& u = *ui;
    u.alarmRingingText->setText(tr("Alarm %1").arg(ShortTimeText(preferences_.alarmSeconds())));
    u.alarmSnoozeButton->setText(snoozeText());
    if (!u.alarmStopButton->isHidden()) u.alarmSnoozeButton->setVisible(aids_->alarm.ringing());
    const bool any = !u.alarmStopButton->isHidden() || !u.countdownStopButton->isHidden();
    if (u.ringingBar->isHidden() == any) u.ringingBar->setVisible(any);
}

QString MainWindow::snoozeText() const {
    return tr("Sch&lummern (%1 min)").arg(preferences_.snoozeMinutes);
}

void MainWindow::stopAlarm() {
    aids_->alarm.stop();
    // Also the row a ring while switched off showed.
    showRingingRow(RingKind::Alarm, false);
}

void MainWindow::snoozeAlarm() {
    aids_->alarm.snooze(services_.clock.msecsSinceEpoch() / 1000);
}

void MainWindow::followSnooze() {
    const std::int64_t until = aids_->alarm.snoozedUntil().value_or(0);
    if (preferences_.alarmSnoozedUntil == until) return;
    preferences_.alarmSnoozedUntil = until;
    emit preferencesChanged();
}

void MainWindow::stopCountdown() {
    aids_->countdown.stop();
    ui->countdownBox->setChecked(false);
    showRingingRow(RingKind::Countdown, false);
}

QString AlarmTimeText(const Preferences& preferences) {
    return SecondsToTime(preferences.alarmSeconds());
}

QString CountdownTimeText(const Preferences& preferences) {
    return SecondsToTime(preferences.countdownFullSeconds());
}

QString ShortTimeText(std::int64_t seconds) {
    const QString text = SecondsToTime(seconds);
    // "07:15" for 07:15:00; the seconds only where they are set.
    return seconds % 60 == 0 && text.size() == 8 ? text.left(5) : text;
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
