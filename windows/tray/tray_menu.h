// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tray icon's context menu: while something rings, first stop it and snooze a ringing
// alarm; then show or hide the main window, show the floating clock, the manual, quit. The
// entries' texts follow the interface language and the window's state each time the menu
// opens.
#include <QMenu>
#include <QString>

#include <functional>

class QAction;
class QTime;

class AlarmModel;
class CountdownModel;

class TrayMenu final : public QMenu {
    Q_OBJECT

public:
    // The menu shows what the models say rings; windowShown tells whether the main window is
    // shown, showOrHide hides a shown window into the tray and brings a hidden one back.
    TrayMenu(const AlarmModel& alarm, const CountdownModel& countdown,
             std::function<bool()> windowShown, std::function<void()> showOrHide, QWidget* parent);

    // Brings the entries' texts and visibility up to date.
    void refresh();
    // The tray icon's tooltip: the time, and the alarm time (and snooze) or the countdown's
    // rest while either is switched on.
    QString toolTip(const QTime& time) const;

    QAction* stop = nullptr;
    QAction* snooze = nullptr;
    QAction* ringingSeparator = nullptr;
    QAction* showHide = nullptr;
    QAction* floating = nullptr;
    QAction* help = nullptr;
    QAction* quit = nullptr;

signals:
    // What the user chose: stop what rings, snooze the alarm, the floating clock, the
    // manual, quit.
    void stopChosen();
    void snoozeChosen();
    void floatingClockChosen();
    void helpChosen();
    void quitChosen();

private:
    const AlarmModel& alarm_;
    const CountdownModel& countdown_;
    std::function<bool()> windowShown_;
};
