#pragma once
// How a ringing alarm or countdown reaches a user who is not looking at the main window: a
// desktop notification with a Stop action, the urgency request, and the tray's ringing state.
// One notification per kind, opened when its ring loop starts and withdrawn when it stops.
#include <QString>

#include <array>
#include <functional>

#include "desktop_notifier.h"

class QWidget;

enum class RingKind { Alarm, Countdown };

class RingingAlerts {
public:
    // stop does what the kind's STOP button does; changed runs whenever a kind starts or
    // stops ringing (the tray follows it).
    RingingAlerts(DesktopNotifier& notifier, std::function<void(RingKind)> stop,
                  std::function<void()> changed);
    RingingAlerts(const RingingAlerts&) = delete;
    RingingAlerts& operator=(const RingingAlerts&) = delete;

    // A kind starts ringing: the notification titled text opens with its Stop action and
    // the window is asked to draw attention. A kind that already rings keeps its notification.
    void started(RingKind kind, const QString& text, const QString& stopLabel, QWidget* window);
    // The kind stopped ringing, by any means: its notification is withdrawn.
    void stopped(RingKind kind);
    bool ringing(RingKind kind) const { return ids_[index(kind)] != 0; }
    bool anyRinging() const { return ringing(RingKind::Alarm) || ringing(RingKind::Countdown); }

    // The action key of the Stop action.
    static constexpr char StopAction[] = "stop";

private:
    static std::size_t index(RingKind kind) { return static_cast<std::size_t>(kind); }

    DesktopNotifier& notifier_;
    std::function<void(RingKind)> stop_;
    std::function<void()> changed_;
    std::array<DesktopNotifier::Id, 2> ids_{};
};
