// SPDX-License-Identifier: GPL-3.0-or-later
// The ringing bar: while the alarm, the countdown or both ring, one bar above the rows says
// what rings and offers its STOP button (and Snooze for the alarm). It lies in the window's
// layout, not over the rows: wholly visible without scrolling, covering no control, its texts
// whole, in German and English. ctest also runs it on a 1280 x 800 screen at the scale factors
// 1, 1.5 and 2. With VANTILO_SCREENSHOTS set to a folder, each case leaves a picture there.
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>

#include <string>
#include <tuple>

#include "timing_test_support.h"

namespace {

enum class Ringing { Alarm, Countdown, Both };

using BarCase = std::tuple<Ringing, const char*>;  // what rings, the language

const char* NameOf(Ringing ringing) {
    switch (ringing) {
        case Ringing::Alarm:
            return "alarm";
        case Ringing::Countdown:
            return "countdown";
        case Ringing::Both:
            break;
    }
    return "both";
}

class RingingBarTest : public TimingFixture, public ::testing::WithParamInterface<BarCase> {
protected:
    void settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    // Where a widget lies in the window's coordinates.
    QRect inWindow(const QWidget* w) const {
        return QRect(w->mapTo(mainWindow.get(), QPoint(0, 0)), w->size());
    }
};

TEST_P(RingingBarTest, SaysWhatRingsCoversNothingAndShowsWhole) {
    const auto [ringing, language] = GetParam();
    const bool german = std::string(language) == "de";
    locale.languageName = german ? "German" : "English";
    mainWindow->show();
    QApplication::setActiveWindow(mainWindow.get());
    settle();
    const QSize quiet = mainWindow->size();
    const bool alarm = ringing != Ringing::Countdown;
    const bool countdown = ringing != Ringing::Alarm;
    ui().hourlyChimeBox->setChecked(false);
    ui().quarterChimeBox->setChecked(false);
    if (alarm) {
        ui().alarmHourEdit->setValue(7);
        ui().alarmMinuteEdit->setValue(15);
        ui().alarmSecondEdit->setValue(0);
        ui().alarmBox->setChecked(true);
    }
    if (countdown) {
        ui().countdownMinutesEdit->setValue(0);
        ui().countdownSecondsEdit->setValue(2);
        ui().countdownBox->setChecked(true);
    }
    tickAt(QTime(7, 14, 58));
    runFor(2000);  // 07:15:00: what was set rings
    settle();
    ASSERT_EQ(aids().alarm.ringing(), alarm);
    ASSERT_EQ(aids().countdown.ringing(), countdown);

    QWidget* bar = ui().ringingBar;
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(ui().alarmRingingText->isVisible(), alarm);
    EXPECT_EQ(ui().alarmStopButton->isVisible(), alarm);
    EXPECT_EQ(ui().alarmSnoozeButton->isVisible(), alarm);
    EXPECT_EQ(ui().countdownRingingText->isVisible(), countdown);
    EXPECT_EQ(ui().countdownStopButton->isVisible(), countdown);
    if (alarm) {
        EXPECT_EQ(ui().alarmRingingText->text(), "Alarm 07:15");
        EXPECT_EQ(ui().alarmSnoozeButton->text(),
                  german ? "Sch&lummern (5 min)" : "S&nooze (5 min)");
    }
    if (countdown) {
        EXPECT_EQ(ui().countdownRingingText->text(), "Countdown");
    }
    // The STOP buttons keep their texts and names, and the focus goes to one of them.
    const std::pair<QWidget*, const char*> stops[] = {
        {ui().alarmStopButton, "Alarm STOP"}, {ui().countdownStopButton, "Countdown ALARM Stop"}};
    for (const auto& [button, text] : stops) {
        if (!button->isVisible()) continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromLatin1(text));
    }
    EXPECT_TRUE(ui().alarmStopButton->hasFocus() || ui().countdownStopButton->hasFocus());

    // Wholly visible: in the window, above the rows' view, at its full height, and the
    // window's frame on the screen; nothing scrolls it away.
    EXPECT_FALSE(ui().RowsScroll->isAncestorOf(bar));
    EXPECT_TRUE(mainWindow->rect().contains(bar->geometry())) << bar->geometry().height();
    EXPECT_GE(bar->height(), bar->sizeHint().height());
    EXPECT_GE(bar->width(), bar->sizeHint().width());
    EXPECT_LE(bar->geometry().bottom(), inWindow(ui().RowsScroll).top());
    const QRect available = mainWindow->screen()->availableGeometry();
    EXPECT_TRUE(available.contains(mainWindow->frameGeometry()))
        << mainWindow->frameGeometry().height() << " on " << available.height();
    // Its texts whole.
    for (QWidget* w : bar->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        EXPECT_GE(w->width(), w->sizeHint().width()) << w->objectName().toStdString();
        EXPECT_GE(w->height(), w->sizeHint().height()) << w->objectName().toStdString();
        EXPECT_TRUE(bar->rect().contains(w->geometry())) << w->objectName().toStdString();
    }
    // It covers no control: whatever of the rows shows lies beside the bar, and a click on
    // each button reaches it.
    const QRect view = inWindow(ui().RowsScroll->viewport());
    for (QWidget* w : ui().Rows->findChildren<QWidget*>()) {
        if (!w->property("designId").isValid() || !w->isVisible()) continue;
        const QRect seen = inWindow(w).intersected(view);
        EXPECT_FALSE(seen.intersects(bar->geometry())) << w->objectName().toStdString();
    }
    for (QWidget* button : bar->findChildren<QPushButton*>()) {
        if (!button->isVisible()) continue;
        EXPECT_EQ(mainWindow->childAt(inWindow(button).center()), button)
            << button->objectName().toStdString();
    }
    // The window grew by the bar where the screen had room; else the rows' view shrank.
    if (mainWindow->height() < available.height() - 100) {
        EXPECT_GE(mainWindow->height(), quiet.height() + bar->height());
    }

    if (const QByteArray folder = qgetenv("VANTILO_SCREENSHOTS"); !folder.isEmpty()) {
        const QString file =
            QStringLiteral("%1/ringing-bar-%2-%3-%4.png")
                .arg(QString::fromLocal8Bit(folder), QString::fromLatin1(NameOf(ringing)),
                     QString::fromLatin1(language),
                     QString::number(mainWindow->devicePixelRatioF()));
        mainWindow->grab().save(file);
    }

    // Stopped, the bar goes and the window is as it was.
    MainWindowControls::stopRinging(*mainWindow);
    settle();
    EXPECT_TRUE(bar->isHidden());
    EXPECT_EQ(mainWindow->size(), quiet);
}

INSTANTIATE_TEST_SUITE_P(WhatRings, RingingBarTest,
                         ::testing::Combine(::testing::Values(Ringing::Alarm, Ringing::Countdown,
                                                              Ringing::Both),
                                            ::testing::Values("de", "en")),
                         [](const ::testing::TestParamInfo<BarCase>& p) {
                             return std::string(NameOf(std::get<0>(p.param))) + "_" +
                                    std::get<1>(p.param);
                         });

}  // namespace
