// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm's notification over a real session bus: a private dbus-daemon and a notification
// server of the test's own on it. The notification must arrive with its Stop action, and the
// server's ActionInvoked must stop the ringing and withdraw the notification.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <functional>

#include "main_window_fixture.h"
#include "platform/dbus_desktop_notifier.h"
#include "windows/main/timing_aids.h"

namespace {

const QString NotificationsPath = QStringLiteral("/org/freedesktop/Notifications");
const QString NotificationsName = QStringLiteral("org.freedesktop.Notifications");

// Lets the event loop run until done() or the time limit has passed.
bool waitFor(const std::function<bool()>& done, int limitMs = 5000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > limitMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

// A main window on these services with the alarm set to 10:20:30 and switched on.
std::unique_ptr<MainWindow> AlarmWindow(Services& services) {
    auto main = std::make_unique<MainWindow>(services);
    MainWindowControls::tickDriver(*main).setAutomatic(false);
    auto& u = MainWindowControls::of(*main);
    u.alarmHourEdit->setValue(10);
    u.alarmMinuteEdit->setValue(20);
    u.alarmSecondEdit->setValue(30);
    u.alarmBox->setChecked(true);
    return main;
}

}  // namespace

class NotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    explicit NotificationServer(QDBusConnection bus) : bus_(std::move(bus)) {}

    struct Note {
        uint id;
        QString summary;
        QStringList actions;
        QString appIcon;
        QVariantMap hints;
    };
    QList<Note> notes;
    QList<uint> closed;

    void invoke(uint id, const QString& key) {
        QDBusMessage signal = QDBusMessage::createSignal(NotificationsPath, NotificationsName,
                                                         QStringLiteral("ActionInvoked"));
        signal << id << key;
        bus_.send(signal);
    }

public slots:
    uint Notify(const QString&, uint, const QString& appIcon, const QString& summary,
                const QString&, const QStringList& actions, const QVariantMap& hints, int) {
        const uint id = 100 + static_cast<uint>(notes.size());
        notes.append({id, summary, actions, appIcon, hints});
        return id;
    }
    void CloseNotification(uint id) { closed.append(id); }
    QStringList GetCapabilities() { return {QStringLiteral("actions")}; }

private:
    QDBusConnection bus_;
};

// One private bus for the whole program: Qt keeps its session bus connection for the life of
// the process, so the bus must outlive every test.
class NotificationBusTest : public MainWindowFixture {
protected:
    static void SetUpTestSuite() {
        EnsureTestApplication();
        daemon_ = new QProcess;
        daemon_->start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"),
                        QStringLiteral("--print-address=1")});
        if (!daemon_->waitForStarted(5000) || !daemon_->waitForReadyRead(5000)) return;
        const QByteArray address = daemon_->readLine().trimmed();
        // Before anything of this program has touched the session bus.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        QDBusConnection serverBus =
            QDBusConnection::connectToBus(QString::fromUtf8(address), QStringLiteral("server"));
        if (!serverBus.isConnected()) return;
        server_ = new NotificationServer(serverBus);
        serverBus.registerObject(NotificationsPath, server_, QDBusConnection::ExportAllSlots);
        if (!serverBus.registerService(NotificationsName)) return;
        running_ = true;
    }
    static void TearDownTestSuite() {
        QDBusConnection::disconnectFromBus(QStringLiteral("server"));
        delete server_;
        daemon_->kill();
        daemon_->waitForFinished(5000);
        delete daemon_;
    }
    void SetUp() override {
        if (!running_) GTEST_SKIP() << "no private session bus with a notification server";
        server_->notes.clear();
        server_->closed.clear();
    }
    static QDBusConnection serverBus() { return QDBusConnection(QStringLiteral("server")); }

    static inline QProcess* daemon_ = nullptr;
    static inline NotificationServer* server_ = nullptr;
    static inline bool running_ = false;
};

TEST_F(NotificationBusTest, TheNotificationArrivesAndItsStopActionStopsTheAlarm) {
    DBusDesktopNotifier real;
    Services withBus = with(real);
    const auto main = AlarmWindow(withBus);
    auto& u = MainWindowControls::of(*main);

    bool arrived = false;
    bool stopped = false;
    int tones = 0;
    sound.onPlay = [&](const PlayedTone&) {
        if (++tones > 1) return;
        arrived = waitFor([&] { return !server_->notes.isEmpty(); });
        if (!arrived) {
            MainWindowControls::timingAids(*main).alarm.stop();
            return;
        }
        server_->invoke(server_->notes.front().id, QStringLiteral("stop"));
        stopped = waitFor([&] { return !MainWindowControls::timingAids(*main).alarm.ringing(); });
        MainWindowControls::timingAids(*main).alarm.stop();
    };
    clock.setTime(QTime(10, 20, 30));
    MainWindowControls::tickDriver(*main).tick();

    ASSERT_TRUE(arrived);
    EXPECT_EQ(server_->notes.front().summary, "Alarm 10:20:30");
    EXPECT_EQ(server_->notes.front().actions,
              (QStringList{"stop", "Stopp", "snooze", "Schlummern (5 min)"}));
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(u.alarmStopButton->isHidden());
    EXPECT_TRUE(waitFor([&] { return server_->closed.contains(server_->notes.front().id); }));
    EXPECT_EQ(tones, 1);
}

TEST_F(NotificationBusTest, ANotificationStillOpenAtTheEndIsWithdrawn) {
    {
        DBusDesktopNotifier real;
        real.show("Alarm 07:00:00", QString(), {"stop", "Stopp"});
        ASSERT_TRUE(waitFor([&] { return !server_->notes.isEmpty(); }));
        waitFor([] { return false; }, 200);  // the reply with the server's id
    }
    EXPECT_TRUE(waitFor([&] { return server_->closed.contains(server_->notes.front().id); }));
}

// The server learns the program's desktop entry and gets its installed icon by name and by
// file (GNOME Shell shows a blank icon without them); without an installed icon the name
// alone goes.
TEST_F(NotificationBusTest, TheNotificationNamesTheDesktopEntryAndTheInstalledIcon) {
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    const QString icons = data.path() + QStringLiteral("/icons/hicolor/scalable/apps");
    ASSERT_TRUE(QDir().mkpath(icons));
    QFile icon(icons + QStringLiteral("/org.example.Clock.svg"));
    ASSERT_TRUE(icon.open(QIODevice::WriteOnly));
    icon.write("<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
    icon.close();
    const QByteArray oldHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    {
        DBusDesktopNotifier installed(QStringLiteral("org.example.Clock"));
        DBusDesktopNotifier notInstalled(QStringLiteral("org.example.Elsewhere"));
        installed.show(QStringLiteral("Alarm 07:00:00"), QString(), {});
        ASSERT_TRUE(waitFor([&] { return server_->notes.size() == 1; }));
        notInstalled.show(QStringLiteral("Alarm 07:00:01"), QString(), {});
        ASSERT_TRUE(waitFor([&] { return server_->notes.size() == 2; }));
    }
    qputenv("XDG_DATA_HOME", oldHome);
    const auto& first = server_->notes[0];
    EXPECT_EQ(first.appIcon, "org.example.Clock");
    EXPECT_EQ(first.hints.value("desktop-entry").toString(), "org.example.Clock");
    EXPECT_EQ(first.hints.value("image-path").toString(),
              QUrl::fromLocalFile(icon.fileName()).toString());
    const auto& second = server_->notes[1];
    EXPECT_EQ(second.appIcon, "org.example.Elsewhere");
    EXPECT_EQ(second.hints.value("desktop-entry").toString(), "org.example.Elsewhere");
    EXPECT_FALSE(second.hints.contains("image-path"));
}

// A bus without a notification service: the alarm rings and stops as ever, and nothing is
// reported.
TEST_F(NotificationBusTest, WithoutANotificationServiceTheAlarmRingsAndStopsSilently) {
    serverBus().unregisterService(NotificationsName);
    struct Reregister {
        ~Reregister() { serverBus().registerService(NotificationsName); }
    } reregister;
    DBusDesktopNotifier real;
    Services withBus = with(real);
    const auto main = AlarmWindow(withBus);
    auto& u = MainWindowControls::of(*main);
    int tones = 0;
    sound.onPlay = [&](const PlayedTone&) {
        // Time for a reply (or its error) from the bus to come back.
        waitFor([&] { return false; }, 300);
        if (++tones == 3)
            QMetaObject::invokeMethod(u.alarmStopButton, &QPushButton::click, Qt::QueuedConnection);
        if (tones > 10) MainWindowControls::timingAids(*main).alarm.stop();
    };
    ::testing::internal::CaptureStderr();
    clock.setTime(QTime(10, 20, 30));
    MainWindowControls::tickDriver(*main).tick();
    // Each ringing tone takes its second of virtual time.
    for (int n = 0; n < 12 && !u.alarmStopButton->isHidden(); ++n) {
        clock.advanceMs(1000);
        finishTones();
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(tones, 3);
    EXPECT_TRUE(u.alarmStopButton->isHidden());
    EXPECT_EQ(err.find("vantilo:"), std::string::npos) << err;
    EXPECT_EQ(QString::fromStdString(err).indexOf("dbus", 0, Qt::CaseInsensitive), -1) << err;
}

#include "notification_bus_test.moc"
