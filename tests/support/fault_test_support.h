// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For the fault tests: what a user has entered on the main window, and the proof that the
// program still runs after a fault (the clock advances, the calculator answers).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QSpinBox>

#include <map>

#include "fake_clock.h"
#include "main_window_controls.h"
#include "ui_main_window.h"
#include "windows/main/display_text.h"
#include "windows/main/main_window.h"

namespace fault_test {

// The calculator panel's list of evaluated formulas.
inline QListWidget* HistoryList(Ui::MainWindow& u) {
    return u.calculatorPanel->findChild<QListWidget*>(QStringLiteral("historyList"));
}

// Every value a user can set on the main window, by object name.
inline std::map<QString, QString> UserEntries(Ui::MainWindow& u) {
    std::map<QString, QString> entries;
    for (QSpinBox* s : {u.beeperIntervalEdit, u.beeperCountEdit, u.alarmHourEdit, u.alarmMinuteEdit,
                        u.alarmSecondEdit, u.countdownHoursEdit, u.countdownMinutesEdit,
                        u.countdownSecondsEdit, u.volumeEdit})
        entries[s->objectName()] = QString::number(s->value());
    for (QCheckBox* c : {u.hourlyChimeBox, u.quarterChimeBox, u.beeperBox, u.alarmBox,
                         u.countdownBox, u.autostartBox})
        entries[c->objectName()] = c->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    entries[u.formulaEdit->objectName()] = u.formulaEdit->text();
    entries[u.clockSizeSlider->objectName()] = QString::number(u.clockSizeSlider->value());
    QListWidget* history = HistoryList(u);
    for (int i = 0; i < history->count(); ++i)
        entries[QStringLiteral("historyList/%1").arg(i)] = history->item(i)->text();
    return entries;
}

// Settings and a formula a user might have entered before the fault; none of them rings.
inline void EnterTypicalEntries(Ui::MainWindow& u) {
    u.beeperIntervalEdit->setValue(600);
    u.beeperCountEdit->setValue(3);
    u.alarmHourEdit->setValue(6);
    u.alarmMinuteEdit->setValue(45);
    u.alarmSecondEdit->setValue(30);
    u.countdownHoursEdit->setValue(1);
    u.countdownMinutesEdit->setValue(2);
    u.countdownSecondsEdit->setValue(3);
    u.volumeEdit->setValue(77);
    u.clockSizeSlider->setValue(u.clockSizeSlider->minimum() + 1);
    u.formulaEdit->setText(QStringLiteral("length(s)*x"));
    HistoryList(u)->insertItem(0, QStringLiteral("1+1=2"));
}

// The window goes on: the next second shows on the clock and the calculator answers.
inline void ExpectStillRunning(MainWindow& form, FakeClock& clock) {
    Ui::MainWindow& u = MainWindowControls::of(form);
    const auto entries = UserEntries(u);
    clock.advanceMs(1000);
    MainWindowControls::tickDriver(form).tick();
    const QDateTime shown = QDateTime::fromSecsSinceEpoch(clock.now().toSecsSinceEpoch());
    EXPECT_EQ(u.clockFace->text(), ClockText(shown));
    const QString formula = u.formulaEdit->text();
    u.formulaEdit->setText(QStringLiteral("2*21"));
    u.calculatorPanel->evaluate();
    QListWidget* history = HistoryList(u);
    ASSERT_GT(history->count(), 0);
    EXPECT_EQ(history->item(0)->text(), QStringLiteral("2*21=42"));
    // Back to what the user had.
    delete history->takeItem(0);
    u.formulaEdit->setText(formula);
    EXPECT_EQ(UserEntries(u), entries);
}

}  // namespace fault_test
