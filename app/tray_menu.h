// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tray icon's context menu: show or hide the main window, show the floating clock, stop
// what rings (only while something rings), the manual, quit. The entries' texts follow the
// interface language and the window's state each time the menu opens.
#include <QMenu>

class QAction;
class QTime;
class MainWindow;

class TrayMenu final : public QMenu {
    Q_OBJECT

public:
    explicit TrayMenu(MainWindow& form);

    // Brings the entries' texts and visibility up to date.
    void refresh();
    // The tray icon's tooltip: the time, and the alarm time or the countdown's rest while
    // either is switched on.
    QString toolTip(const QTime& time) const;

    QAction* showHide = nullptr;
    QAction* floating = nullptr;
    QAction* stop = nullptr;
    QAction* help = nullptr;
    QAction* quit = nullptr;

private:
    MainWindow& form_;
};
