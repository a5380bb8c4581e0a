// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tray icon's context menu: while something rings, first stop it and snooze a ringing
// alarm; then show or hide the main window, show the floating clock, the manual, quit. The
// entries' texts follow the interface language and the window's state each time the menu
// opens.
#include <QMenu>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QAction;
class QTime;

// What the tray asks of the program.
struct TrayActions {
    std::function<void()> showFloatingClock;
    // Whether the alarm or the countdown rings, and stopping them.
    std::function<bool()> ringing;
    std::function<void()> stopRinging;
    // Whether the alarm rings (it can be snoozed), snoozing it, and the entry's text.
    std::function<bool()> alarmRinging;
    std::function<void()> snoozeAlarm;
    std::function<QString()> snoozeText;
    std::function<void()> showHelp;
    std::function<void()> quit;
    // The alarm's set time while it is switched on, else empty.
    std::function<std::optional<QString>()> alarmTime;
    // The countdown's seconds left while it runs, else empty.
    std::function<std::optional<std::int64_t>()> countdownRest;
};

class TrayMenu final : public QMenu {
    Q_OBJECT

public:
    // windowShown tells whether the main window is shown; showOrHide hides a shown window into
    // the tray and brings a hidden one back.
    TrayMenu(TrayActions actions, std::function<bool()> windowShown,
             std::function<void()> showOrHide, QWidget* parent);

    // Brings the entries' texts and visibility up to date.
    void refresh();
    // The tray icon's tooltip: the time, and the alarm time or the countdown's rest while
    // either is switched on.
    QString toolTip(const QTime& time) const;

    QAction* stop = nullptr;
    QAction* snooze = nullptr;
    QAction* ringingSeparator = nullptr;
    QAction* showHide = nullptr;
    QAction* floating = nullptr;
    QAction* help = nullptr;
    QAction* quit = nullptr;

private:
    TrayActions actions_;
    std::function<bool()> windowShown_;
};
