// SPDX-License-Identifier: GPL-3.0-or-later
// The controls the user sets and the preferences value they are bound to: a change of a
// control changes the value and announces it; setPreferences puts a value into the controls.
#include <QCheckBox>
#include <QComboBox>
#include <QSlider>
#include <QSpinBox>

#include "ui_main_window.h"
#include "windows/main/main_window.h"
#include "windows/main/timing_aids.h"

namespace {

struct CheckBoxBinding {
    QCheckBox* Ui::MainWindow::*box;
    bool Preferences::*value;
};
struct NumberBinding {
    QSpinBox* Ui::MainWindow::*box;
    std::int32_t Preferences::*value;
};

const CheckBoxBinding CheckBoxes[] = {
    {&Ui::MainWindow::hourlyChimeBox, &Preferences::hourlyChime},
    {&Ui::MainWindow::quarterChimeBox, &Preferences::quarterChime},
    {&Ui::MainWindow::beeperBox, &Preferences::beeper},
    {&Ui::MainWindow::alarmBox, &Preferences::alarm},
    {&Ui::MainWindow::countdownBox, &Preferences::countdownOn},
    {&Ui::MainWindow::autostartBox, &Preferences::autostart},
};
const NumberBinding Numbers[] = {
    {&Ui::MainWindow::beeperIntervalEdit, &Preferences::beeperInterval},
    {&Ui::MainWindow::beeperCountEdit, &Preferences::beeperCount},
    {&Ui::MainWindow::alarmHourEdit, &Preferences::alarmHour},
    {&Ui::MainWindow::alarmMinuteEdit, &Preferences::alarmMinute},
    {&Ui::MainWindow::alarmSecondEdit, &Preferences::alarmSecond},
    {&Ui::MainWindow::countdownHoursEdit, &Preferences::countdownHours},
    {&Ui::MainWindow::countdownMinutesEdit, &Preferences::countdownMinutes},
    {&Ui::MainWindow::countdownSecondsEdit, &Preferences::countdownSeconds},
    {&Ui::MainWindow::volumeEdit, &Preferences::volume},
};

}  // namespace

void MainWindow::bindPreferences() {
    auto& u = *ui;
    // Connected before the controls' own handlers, which may read the value (the beeper's
    // switch loads its count from the interval).
    for (const auto& binding : CheckBoxes) {
        connect(u.*binding.box, &QCheckBox::toggled, this, [this, binding](bool checked) {
            preferences_.*binding.value = checked;
            emit preferencesChanged();
        });
    }
    for (const auto& binding : Numbers) {
        connect(u.*binding.box, &QSpinBox::valueChanged, this, [this, binding](int value) {
            preferences_.*binding.value = value;
            emit preferencesChanged();
        });
    }
    connect(u.clockSizeSlider, &QSlider::valueChanged, this, [this](int value) {
        preferences_.clockSize = value;
        emit preferencesChanged();
    });
    // Only a selection by the user: selecting by program raises no event.
    connect(u.languageBox, &QComboBox::activated, this, [this] {
        preferences_.language = ui->languageBox->currentText();
        emit preferencesChanged();
    });
}

void MainWindow::setPreferences(const Preferences& preferences) {
    // Whatever the controls do not hold is taken as it is.
    preferences_ = preferences;
    auto& u = *ui;
    // The numbers first: a beeper switched on loads its count from the interval.
    for (const auto& binding : Numbers) (u.*binding.box)->setValue(preferences.*binding.value);
    for (const auto& binding : CheckBoxes) {
        (u.*binding.box)->setChecked(preferences.*binding.value);
    }
    u.clockSizeSlider->setValue(preferences.clockSize);
    // What a control could not hold (a number beyond its range) is what it holds now.
    for (const auto& binding : Numbers) preferences_.*binding.value = (u.*binding.box)->value();
    preferences_.clockSize = u.clockSizeSlider->value();
    // A snooze kept from the last run rings again at its moment (at once, late, if that has
    // passed).
    if (preferences.alarmSnoozedUntil > 0) {
        aids_->alarm.resumeSnooze(preferences.alarmSnoozedUntil,
                                  services_.clock.msecsSinceEpoch() / 1000);
    }
    preferences_.alarmSnoozedUntil = aids_->alarm.snoozedUntil().value_or(0);
    updateRingingBar();
}

QStringList MainWindow::offeredLanguages() const {
    QStringList languages;
    for (int i = 0; i < ui->languageBox->count(); ++i) languages << ui->languageBox->itemText(i);
    return languages;
}
