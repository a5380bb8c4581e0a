// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dbus_desktop_notifier.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStandardPaths>
#include <QUrl>
#include <QVariantMap>
#include <QWidget>

#include <utility>

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");

}  // namespace

DBusDesktopNotifier::DBusDesktopNotifier(QString desktopEntry)
    : desktopEntry_(std::move(desktopEntry)) {
    // Servers that do not look the icon name up in the icon theme (GNOME Shell among them)
    // show the file given as "image-path".
    if (!desktopEntry_.isEmpty()) {
        for (const char* kind :
             {"scalable/apps/%1.svg", "256x256/apps/%1.png", "48x48/apps/%1.png"}) {
            iconPath_ = QStandardPaths::locate(
                QStandardPaths::GenericDataLocation,
                QStringLiteral("icons/hicolor/") + QString::fromLatin1(kind).arg(desktopEntry_));
            if (!iconPath_.isEmpty()) break;
        }
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    connected_ = bus.isConnected();
    if (!connected_) return;
    bus.connect(Service, Path, Interface, QStringLiteral("ActionInvoked"), this,
                SLOT(onActionInvoked(uint, QString)));
    bus.connect(Service, Path, Interface, QStringLiteral("NotificationClosed"), this,
                SLOT(onNotificationClosed(uint, uint)));
}

DBusDesktopNotifier::~DBusDesktopNotifier() {
    withdrawAll();
}

void DBusDesktopNotifier::withdrawAll() {
    // Notifications that never expire would outlive the program: withdraw them and wait a
    // moment for the service to take it (the program is ending; nothing else waits).
    constexpr int waitMs = 500;
    for (const uint serverId : std::as_const(serverIds_)) {
        QDBusConnection::sessionBus().call(closeCall(serverId), QDBus::Block, waitMs);
    }
    serverIds_.clear();
}

DesktopNotifier::Id DBusDesktopNotifier::show(const QString& title, const QString& body,
                                              const QStringList& actions) {
    const Id id = nextId_++;
    if (nextId_ == 0) nextId_ = 1;
    if (!connected_) return id;

    QDBusMessage call =
        QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(2)));  // critical
    hints.insert(QStringLiteral("category"), QStringLiteral("alarm"));
    // The desktop entry lets the server show the program's name and icon and group its
    // notifications.
    if (!desktopEntry_.isEmpty()) hints.insert(QStringLiteral("desktop-entry"), desktopEntry_);
    if (!iconPath_.isEmpty())
        hints.insert(QStringLiteral("image-path"), QUrl::fromLocalFile(iconPath_).toString());
    const QString appIcon = desktopEntry_.isEmpty() ? QStringLiteral("vantilo") : desktopEntry_;
    // Stays until it is withdrawn or the user dismisses it.
    constexpr int neverExpires = 0;
    call << QApplication::applicationName() << uint(0) << appIcon << title << body << actions
         << hints << neverExpires;
    auto* watcher =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, id](QDBusPendingCallWatcher* w) {
                w->deleteLater();
                const QDBusPendingReply<uint> reply = *w;
                const bool closeNow = closeWhenKnown_.take(id);
                // No service: the notification is simply not shown.
                if (reply.isError()) return;
                if (closeNow) {
                    closeOnServer(reply.value());
                    return;
                }
                serverIds_.insert(id, reply.value());
            });
    closeWhenKnown_.insert(id, false);
    return id;
}

void DBusDesktopNotifier::close(Id id) {
    if (closeWhenKnown_.contains(id)) {
        closeWhenKnown_[id] = true;
        return;
    }
    if (serverIds_.contains(id)) closeOnServer(serverIds_.take(id));
}

QDBusMessage DBusDesktopNotifier::closeCall(uint serverId) {
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Interface,
                                                       QStringLiteral("CloseNotification"));
    call << serverId;
    return call;
}

void DBusDesktopNotifier::closeOnServer(uint serverId) {
    QDBusConnection::sessionBus().asyncCall(closeCall(serverId));
}

void DBusDesktopNotifier::setActionHandler(ActionHandler handler) {
    handler_ = std::move(handler);
}

void DBusDesktopNotifier::requestAttention(QWidget* window) {
    if (window && !window->isActiveWindow()) QApplication::alert(window);
}

void DBusDesktopNotifier::onActionInvoked(uint serverId, const QString& key) {
    // Other programs' notifications share the signal: only ours are known here.
    const Id id = serverIds_.key(serverId, 0);
    if (id != 0 && handler_) handler_(id, key);
}

void DBusDesktopNotifier::onNotificationClosed(uint serverId, uint) {
    const Id id = serverIds_.key(serverId, 0);
    if (id != 0) serverIds_.remove(id);
}
