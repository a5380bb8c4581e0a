// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a ringing alarm or countdown reaches a user who is not looking at the main window: a
// desktop notification with a Stop action (and for the alarm a Snooze action), the urgency
// request, and the tray's ringing state. One notification per kind, opened when its ring loop
// starts and withdrawn when it stops or is snoozed.
// And how the ringing meets the keyboard: the STOP button takes the focus (unless the user is
// typing in a field) and gives it back, and Escape stops what rings.
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <vector>

#include "platform/desktop_notifier.h"

class QShortcut;
class QWidget;

enum class RingKind { Alarm, Countdown };

class RingingAlerts {
public:
    // stop does what the kind's STOP button does, snooze what the Snooze button does; changed
    // runs whenever a kind starts or stops ringing (the tray follows it).
    RingingAlerts(DesktopNotifier& notifier, std::function<void(RingKind)> stop,
                  std::function<void(RingKind)> snooze, std::function<void()> changed);
    RingingAlerts(const RingingAlerts&) = delete;
    RingingAlerts& operator=(const RingingAlerts&) = delete;

    // A kind starts ringing: the notification titled text opens with its Stop action (and a
    // Snooze action when snoozeLabel is not empty) and, unless it is the active window, the
    // window asks for attention. A kind that already rings keeps its notification.
    void started(RingKind kind, const QString& text, const QString& stopLabel,
                 const QString& snoozeLabel, QWidget* window);
    // The kind stopped ringing, by any means: its notification is withdrawn.
    void stopped(RingKind kind);
    // The window was activated or left: while anything rings, a window the user has left
    // asks for attention again.
    void activationChanged();
    bool ringing(RingKind kind) const { return ids_[index(kind)] != 0; }
    bool anyRinging() const { return ringing(RingKind::Alarm) || ringing(RingKind::Countdown); }

    // The action keys of the Stop and Snooze actions.
    static constexpr char StopAction[] = "stop";
    static constexpr char SnoozeAction[] = "snooze";

private:
    static std::size_t index(RingKind kind) { return static_cast<std::size_t>(kind); }
    void askForAttention();

    DesktopNotifier& notifier_;
    std::function<void(RingKind)> stop_;
    std::function<void(RingKind)> snooze_;
    std::function<void()> changed_;
    std::array<DesktopNotifier::Id, 2> ids_{};
    QPointer<QWidget> window_;
};

// The keyboard while STOP buttons are shown: a STOP button coming up keeps in mind where the
// focus was (the window gives the button the focus unless the user is typing, IsTyping); when a
// focused STOP button goes, the focus moves to another shown STOP button or back where it was,
// never on to the next control in the window (a Space meant for STOP would switch that on). Escape
// in the window runs stop while a STOP button is shown. Whether the focus widget is one the user
// types into (a text field, a spin box) or lies in the calculator panel: ringing must not take the
// focus from it (the panel closes when the focus leaves it).
bool IsTyping(const QWidget* focus);

class RingingKeyboard final : public QObject {
public:
    RingingKeyboard(QWidget* window, std::vector<QWidget*> stopButtons, std::function<void()> stop);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isStopButton(const QWidget* widget) const;
    bool anyShown() const;
    void shown();
    void hidden(QWidget* button);

    QWidget* window_;
    std::vector<QWidget*> stopButtons_;
    QShortcut* escape_;
    QPointer<QWidget> before_;  // the focus before the first STOP button came up
};
