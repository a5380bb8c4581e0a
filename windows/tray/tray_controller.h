// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tray icon of the main window: hiding the window into the tray and bringing it back,
// the icon's look while something rings, its tooltip and its context menu (tray_menu.h).
// The look, the menu and the tooltip follow the alarm's and the countdown's signals.
#include <QIcon>
#include <QObject>
#include <QTime>

#include <optional>

#include "windows/tray/tray_menu.h"

class AlarmModel;
class CountdownModel;
class QAbstractButton;
class QSystemTrayIcon;
class QWidget;
class SystemTray;

class TrayController final : public QObject {
    Q_OBJECT

public:
    // window: the main window the icon stands for; tray tells whether there is a
    // notification area at all; the models tell what rings and what is set.
    TrayController(QWidget& window, SystemTray& tray, const AlarmModel& alarm,
                   const CountdownModel& countdown);

    // Hides the window into the tray; without a notification area, where a hidden window
    // could never come back, minimises it instead where the desktop lists minimised windows,
    // and does nothing where it does not.
    void hideWindow();
    // Whether hideWindow() can take the window away and bring it back later.
    bool canHideWindow() const;
    // The window's button that hides it: disabled, with a tooltip that says why, while
    // hiding is impossible; followed at each followDesktop().
    void setHideButton(QAbstractButton* button);
    // Follows a tray or taskbar that came or went.
    void followDesktop();
    // Brings the window back from the tray (or from the minimised state).
    void showWindow();
    // Follows what rings and whether the window is shown: the icon's look, whether it is
    // shown, the menu's entries (at every change of what rings, by itself).
    void update();
    // The tooltip for the time of day; it follows the alarm's snooze and the countdown's
    // count by itself.
    void showTime(const QTime& time);

    QSystemTrayIcon* icon() const { return icon_; }
    TrayMenu* menu() const { return menu_; }

private:
    void prepareIcon();
    void showToolTip();
    bool ringing() const;

    QWidget& window_;
    SystemTray& tray_;
    QAbstractButton* hideButton_ = nullptr;
    const AlarmModel& alarm_;
    const CountdownModel& countdown_;
    QSystemTrayIcon* icon_;
    TrayMenu* menu_;
    // The icon's two looks, drawn once; which one it shows (unset before the first).
    QIcon programIcon_;
    QIcon ringingIcon_;
    std::optional<bool> showsRinging_;
    std::optional<QTime> time_;  // the time of day the tooltip shows, once there is one
    bool prepared_ = false;
};
