// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QWidget;

// Desktop notifications (the freedesktop notification service) and the window manager's
// urgency request: how a ringing alarm reaches a user who is looking at another window.
// Every part of it may be missing on a desktop; then the calls do nothing, silently.
class DesktopNotifier {
public:
    using Id = std::uint32_t;
    // Called with the notification's id and the key of the action the user chose.
    using ActionHandler = std::function<void(Id, const QString&)>;

    virtual ~DesktopNotifier() = default;
    // Shows a notification; actions are pairs of key and label. The result identifies it for
    // close and for the action handler; 0 never names a notification.
    virtual Id show(const QString& title, const QString& body, const QStringList& actions) = 0;
    // Withdraws a notification; an id that is gone or unknown is ignored.
    virtual void close(Id id) = 0;
    virtual void setActionHandler(ActionHandler handler) = 0;
    // Asks the desktop to mark the window as wanting attention, unless it is the active one.
    virtual void requestAttention(QWidget* window) = 0;
};
