// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a ringing alarm or countdown reaches a user who is not looking at the main window: a
// desktop notification with a Stop action (and for the alarm a Snooze action), the urgency
// request. One notification per kind, opened when its ringing starts and withdrawn when it
// stops or is snoozed; whether a kind rings is its model's to say (timing/), never kept here.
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

class RingingAlerts final : public QObject {
    Q_OBJECT

public:
    explicit RingingAlerts(DesktopNotifier& notifier, QObject* parent = nullptr);

    // A kind starts ringing: the notification titled text opens with its Stop action (and a
    // Snooze action when snoozeLabel is not empty) and, unless it is the active window, the
    // window asks for attention. A kind whose notification is open keeps it.
    void started(RingKind kind, const QString& text, const QString& stopLabel,
                 const QString& snoozeLabel, QWidget* window);
    // The kind stopped ringing, by any means: its notification is withdrawn.
    void stopped(RingKind kind);
    // The window was activated or left: while a notification is open, a window the user has
    // left asks for attention again.
    void activationChanged();

    // The action keys of the Stop and Snooze actions.
    static constexpr char StopAction[] = "stop";
    static constexpr char SnoozeAction[] = "snooze";

signals:
    // The user chose a notification's Stop or Snooze action.
    void stopChosen(RingKind kind);
    void snoozeChosen(RingKind kind);

private:
    static std::size_t index(RingKind kind) { return static_cast<std::size_t>(kind); }
    void askForAttention();

    DesktopNotifier& notifier_;
    // The open notification of each kind (0: none).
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
