// SPDX-License-Identifier: GPL-3.0-or-later
// A desktop notification server for the end-to-end tests: takes the name
// org.freedesktop.Notifications on the session bus and writes every call it gets as one line
// on standard output: "notify ID SUMMARY" and "close ID". "ready" once it has the name.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QStringList>
#include <QVariantMap>

#include <cstdio>

class NotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public slots:
    uint Notify(const QString&, uint, const QString&, const QString& summary, const QString&,
                const QStringList&, const QVariantMap&, int) {
        const uint id = ++lastId_;
        std::printf("notify %u %s\n", id, qPrintable(summary));
        std::fflush(stdout);
        return id;
    }
    void CloseNotification(uint id) {
        std::printf("close %u\n", id);
        std::fflush(stdout);
    }
    QStringList GetCapabilities() { return {QStringLiteral("actions")}; }

private:
    uint lastId_ = 0;
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    NotificationServer server;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                            QDBusConnection::ExportAllSlots) ||
        !bus.registerService(QStringLiteral("org.freedesktop.Notifications"))) {
        std::fprintf(stderr, "notification_server: cannot take the name on the session bus\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

#include "notification_server.moc"
