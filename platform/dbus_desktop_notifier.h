// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QHash>
#include <QObject>

#include "platform/desktop_notifier.h"

class QDBusMessage;

// Notifications through org.freedesktop.Notifications on the session bus. The calls are
// asynchronous, so a slow or missing service never holds up the tick; without a bus or a
// service nothing is shown and nothing is reported.
class DBusDesktopNotifier final : public QObject, public DesktopNotifier {
    Q_OBJECT

public:
    // desktopEntry: the program's desktop entry id (its .desktop file's name without the
    // suffix), also the name of its installed icon; empty for none.
    explicit DBusDesktopNotifier(QString desktopEntry = QString());
    ~DBusDesktopNotifier() override;
    Id show(const QString& title, const QString& body, const QStringList& actions) override;
    void close(Id id) override;
    void setActionHandler(ActionHandler handler) override;
    void requestAttention(QWidget* window) override;
    // Withdraws every notification still shown, waiting a moment for each: for the program's
    // end (the destructor does it too).
    void withdrawAll();

private slots:
    void onActionInvoked(uint serverId, const QString& key);
    void onNotificationClosed(uint serverId, uint reason);

private:
    static QDBusMessage closeCall(uint serverId);
    void closeOnServer(uint serverId);

    QString desktopEntry_;
    QString iconPath_;  // the installed icon's file, empty where none is installed
    bool connected_ = false;
    Id nextId_ = 1;
    // Our ids are handed out at once; the server's arrive with the reply.
    QHash<Id, uint> serverIds_;
    QHash<Id, bool> closeWhenKnown_;
    ActionHandler handler_;
};
