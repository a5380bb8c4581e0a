// SPDX-License-Identifier: GPL-3.0-or-later
// The controls the user sets and the preferences value they are bound to: a change of a
// control changes the value and announces it; setPreferences puts a value into the controls.
#include <QCheckBox>
#include <QComboBox>
#include <QSlider>
#include <QSpinBox>

#include "main_window.h"
#include "ui_main_window.h"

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
    {&Ui::MainWindow::CheckBox1, &Preferences::hourlyChime},
    {&Ui::MainWindow::CheckBox2, &Preferences::quarterChime},
    {&Ui::MainWindow::CheckBox3, &Preferences::beeper},
    {&Ui::MainWindow::CheckBox4, &Preferences::alarm},
    {&Ui::MainWindow::CheckBox5, &Preferences::countdownOn},
};
const NumberBinding Numbers[] = {
    {&Ui::MainWindow::SpinEdit1, &Preferences::beeperInterval},
    {&Ui::MainWindow::SpinEdit2, &Preferences::beeperCount},
    {&Ui::MainWindow::SpinEdit3, &Preferences::alarmHour},
    {&Ui::MainWindow::SpinEdit4, &Preferences::alarmMinute},
    {&Ui::MainWindow::SpinEdit5, &Preferences::alarmSecond},
    {&Ui::MainWindow::SpinEdit6, &Preferences::countdownHours},
    {&Ui::MainWindow::SpinEdit7, &Preferences::countdownMinutes},
    {&Ui::MainWindow::SpinEdit8, &Preferences::countdownSeconds},
    {&Ui::MainWindow::SpinEdit9, &Preferences::volume},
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
    connect(u.TrackBar1, &QSlider::valueChanged, this, [this](int value) {
        preferences_.clockSize = value;
        emit preferencesChanged();
    });
    // Only a selection by the user: selecting by program raises no event.
    connect(u.ComboBox1, &QComboBox::activated, this, [this] {
        preferences_.language = ui->ComboBox1->currentText();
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
    u.TrackBar1->setValue(preferences.clockSize);
    // What a control could not hold (a number beyond its range) is what it holds now.
    for (const auto& binding : Numbers) preferences_.*binding.value = (u.*binding.box)->value();
    preferences_.clockSize = u.TrackBar1->value();
}

QStringList MainWindow::offeredLanguages() const {
    QStringList languages;
    for (int i = 0; i < ui->ComboBox1->count(); ++i) languages << ui->ComboBox1->itemText(i);
    return languages;
}
