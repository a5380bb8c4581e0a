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

#include "display_text.h"
#include "fake_clock.h"
#include "main_window.h"
#include "ui_main_window.h"

namespace fault_test {

// The calculator panel's list of evaluated formulas.
inline QListWidget* HistoryList(Ui::MainWindow& u) {
    return u.calculatorPanel->findChild<QListWidget*>(QStringLiteral("historyList"));
}

// Every value a user can set on the main window, by object name.
inline std::map<QString, QString> UserEntries(Ui::MainWindow& u) {
    std::map<QString, QString> entries;
    for (QSpinBox* s : {u.SpinEdit1, u.SpinEdit2, u.SpinEdit3, u.SpinEdit4, u.SpinEdit5,
                        u.SpinEdit6, u.SpinEdit7, u.SpinEdit8, u.SpinEdit9})
        entries[s->objectName()] = QString::number(s->value());
    for (QCheckBox* c :
         {u.CheckBox1, u.CheckBox2, u.CheckBox3, u.CheckBox4, u.CheckBox5, u.CheckBox6})
        entries[c->objectName()] = c->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    entries[u.Edit1->objectName()] = u.Edit1->text();
    entries[u.TrackBar1->objectName()] = QString::number(u.TrackBar1->value());
    QListWidget* history = HistoryList(u);
    for (int i = 0; i < history->count(); ++i)
        entries[QStringLiteral("historyList/%1").arg(i)] = history->item(i)->text();
    return entries;
}

// Settings and a formula a user might have entered before the fault; none of them rings.
inline void EnterTypicalEntries(Ui::MainWindow& u) {
    u.SpinEdit1->setValue(600);
    u.SpinEdit2->setValue(3);
    u.SpinEdit3->setValue(6);
    u.SpinEdit4->setValue(45);
    u.SpinEdit5->setValue(30);
    u.SpinEdit6->setValue(1);
    u.SpinEdit7->setValue(2);
    u.SpinEdit8->setValue(3);
    u.SpinEdit9->setValue(77);
    u.TrackBar1->setValue(u.TrackBar1->minimum() + 1);
    u.Edit1->setText(QStringLiteral("length(s)*x"));
    HistoryList(u)->insertItem(0, QStringLiteral("1+1=2"));
}

// The window goes on: the next second shows on the clock and the calculator answers.
inline void ExpectStillRunning(MainWindow& form, FakeClock& clock) {
    Ui::MainWindow& u = *form.ui;
    const auto entries = UserEntries(u);
    clock.advanceMs(1000);
    form.tickDriver().tick();
    const QDateTime shown = QDateTime::fromSecsSinceEpoch(clock.now().toSecsSinceEpoch());
    EXPECT_EQ(u.Label1->text(), ClockText(shown));
    const QString formula = u.Edit1->text();
    u.Edit1->setText(QStringLiteral("2*21"));
    u.calculatorPanel->evaluate();
    QListWidget* history = HistoryList(u);
    ASSERT_GT(history->count(), 0);
    EXPECT_EQ(history->item(0)->text(), QStringLiteral("2*21=42"));
    // Back to what the user had.
    delete history->takeItem(0);
    u.Edit1->setText(formula);
    EXPECT_EQ(UserEntries(u), entries);
}

}  // namespace fault_test
