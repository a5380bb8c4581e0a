// SPDX-License-Identifier: GPL-3.0-or-later
// One program per session: a later start hands over to the first and is told to end; a crashed
// run's leftovers, a silent holder and an unusable directory each end the way the start needs.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "app/local_peer.h"
#include "app/single_instance.h"
#include "main_window_fixture.h"

namespace {

using Role = SingleInstance::Role;

bool WaitFor(const std::function<bool()>& done, int limitMs = 5000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > limitMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

// A start of another process, seen from here: claims on a thread of its own while this thread
// keeps the event loop going for the first program.
Role ClaimElsewhere(const QStringList& directories, const QString& session, int waitMs = 3000,
                    const QString& token = QString()) {
    Role role = Role::NoPlace;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        SingleInstance later(directories, session);
        later.setActivationToken(token);
        role = later.claim(waitMs);
    }));
    thread->start();
    EXPECT_TRUE(WaitFor([&] { return thread->isFinished(); }, waitMs + 5000));
    thread->wait();
    return role;
}

class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureTestApplication();
        ASSERT_TRUE(scratch.isValid());
        directory = scratch.path() + QStringLiteral("/vantilo");
    }

    QTemporaryDir scratch;
    QString directory;
};

}  // namespace

TEST_F(SingleInstanceTest, LaterStartsHandOverToTheFirst) {
    SingleInstance first({directory}, QStringLiteral("_0"));
    int asked = 0;
    QObject::connect(&first, &SingleInstance::activationRequested, [&] { ++asked; });
    ASSERT_EQ(first.claim(), Role::First) << first.errorText().toStdString();

    EXPECT_EQ(ClaimElsewhere({directory}, QStringLiteral("_0")), Role::HandedOver);
    EXPECT_TRUE(WaitFor([&] { return asked == 1; }));
    EXPECT_EQ(ClaimElsewhere({directory}, QStringLiteral("_0")), Role::HandedOver);
    EXPECT_TRUE(WaitFor([&] { return asked == 2; }));

    // Another display of the same user is another session.
    SingleInstance other({directory}, QStringLiteral("_1"));
    EXPECT_EQ(other.claim(), Role::First);
    EXPECT_EQ(asked, 2);

    // The directory is closed to other users.
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(directory).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

// The later start's activation token reaches the first program; one that could not travel on
// the request line (spaces, control characters, too long) is left out, and the start still
// hands over.
TEST_F(SingleInstanceTest, TheLaterStartsActivationTokenReachesTheFirst) {
    SingleInstance first({directory}, QStringLiteral("_0"));
    QStringList tokens;
    QObject::connect(&first, &SingleInstance::activationRequested,
                     [&](const QString& token) { tokens.append(token); });
    ASSERT_EQ(first.claim(), Role::First) << first.errorText().toStdString();
    const QString mutterLike = QStringLiteral("gnome-shell/vantilo/1234-5-host_TIME567");
    const QString kwinLike = QStringLiteral("3f1c2a9e-5b7d-4e0f-9a51-2c8b7d6e4f10");
    const QStringList sent = {mutterLike,
                              kwinLike,
                              QString(),
                              QStringLiteral("two words"),
                              QStringLiteral("bell\a"),
                              QString(256, QLatin1Char('x'))};
    for (const QString& token : sent) {
        EXPECT_EQ(ClaimElsewhere({directory}, QStringLiteral("_0"), 3000, token), Role::HandedOver);
    }
    ASSERT_TRUE(WaitFor([&] { return tokens.size() == sent.size(); }));
    EXPECT_EQ(tokens, (QStringList{mutterLike, kwinLike, {}, {}, {}, {}}));
}

// A request with a token the first program cannot accept is dropped unanswered.
TEST_F(SingleInstanceTest, ARequestWithAMalformedTokenIsRefused) {
    SingleInstance first({directory}, QStringLiteral("_0"));
    int asked = 0;
    QObject::connect(&first, &SingleInstance::activationRequested, [&] { ++asked; });
    ASSERT_EQ(first.claim(), Role::First);
    QLocalSocket peer;
    peer.connectToServer(first.socketPath());
    ASSERT_TRUE(peer.waitForConnected(2000));
    peer.write("show " + QByteArray(300, 'x') + "\n");
    peer.flush();
    EXPECT_TRUE(WaitFor([&] { return peer.state() == QLocalSocket::UnconnectedState; }));
    EXPECT_FALSE(peer.canReadLine());
    EXPECT_EQ(asked, 0);
}

TEST_F(SingleInstanceTest, TheEndOfTheFirstFreesTheSession) {
    {
        SingleInstance first({directory}, QStringLiteral("_0"));
        ASSERT_EQ(first.claim(), Role::First);
    }
    EXPECT_FALSE(QFile::exists(directory + QStringLiteral("/instance-_0")));
    SingleInstance next({directory}, QStringLiteral("_0"));
    EXPECT_EQ(next.claim(), Role::First);
}

TEST_F(SingleInstanceTest, ACrashedRunsSocketDoesNotBlockTheNextStart) {
    // What a killed program leaves: the lock file (its lock went with the process) and a
    // socket file nobody listens on.
    ASSERT_EQ(::mkdir(QFile::encodeName(directory).constData(), 0700), 0);
    const QByteArray socketPath = QFile::encodeName(directory + QStringLiteral("/instance-_0"));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.constData(), socketPath.size());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    QFile(QFile::decodeName(socketPath + ".lock")).open(QIODevice::WriteOnly);

    SingleInstance next({directory}, QStringLiteral("_0"));
    ASSERT_EQ(next.claim(), Role::First) << next.errorText().toStdString();
    int asked = 0;
    QObject::connect(&next, &SingleInstance::activationRequested, [&] { ++asked; });
    EXPECT_EQ(ClaimElsewhere({directory}, QStringLiteral("_0")), Role::HandedOver);
    EXPECT_TRUE(WaitFor([&] { return asked == 1; }));
}

TEST_F(SingleInstanceTest, AHolderThatDoesNotAnswerEndsTheWaitInTime) {
    ASSERT_EQ(::mkdir(QFile::encodeName(directory).constData(), 0700), 0);
    const QString socketPath = directory + QStringLiteral("/instance-_0");
    const int lock = ::open(QFile::encodeName(socketPath + QStringLiteral(".lock")).constData(),
                            O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);

    // Held with nobody listening (a program stuck before it listens), then held by a listener
    // that never answers.
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(ClaimElsewhere({directory}, QStringLiteral("_0"), 300), Role::NoAnswer);
    EXPECT_LT(timer.elapsed(), 2000);

    QLocalServer silent;
    ASSERT_TRUE(silent.listen(socketPath));
    timer.restart();
    EXPECT_EQ(ClaimElsewhere({directory}, QStringLiteral("_0"), 300), Role::NoAnswer);
    EXPECT_LT(timer.elapsed(), 2000);
    ::close(lock);
}

TEST_F(SingleInstanceTest, AStartWhileTheFirstEndsTakesOverOnceItHasEnded) {
    // The first has closed its window: it still holds the lock and accepts, but answers nothing.
    ASSERT_EQ(::mkdir(QFile::encodeName(directory).constData(), 0700), 0);
    const QString socketPath = directory + QStringLiteral("/instance-_0");
    int lock = ::open(QFile::encodeName(socketPath + QStringLiteral(".lock")).constData(),
                      O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
    auto ending = std::make_unique<QLocalServer>();
    ASSERT_TRUE(ending->listen(socketPath));

    Role role = Role::NoPlace;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        SingleInstance later({directory}, QStringLiteral("_0"));
        role = later.claim(5000);
    }));
    thread->start();
    WaitFor([] { return false; }, 300);
    ending.reset();
    ::close(lock);
    EXPECT_TRUE(WaitFor([&] { return thread->isFinished(); }, 5000));
    thread->wait();
    EXPECT_EQ(role, Role::First);
}

TEST_F(SingleInstanceTest, AnUnusableFolderGivesWayToTheNextAndWithNoneLeftTheProgramMayNotRun) {
    // A file where the folder should be; a path too long for a socket; another user's folder
    // (in a shared temporary folder anybody may make it first), and a folder of the user's in
    // one another user owns.
    const QString onFile = directory;
    QFile(onFile).open(QIODevice::WriteOnly);
    QStringList unusable{onFile, scratch.path() + QStringLiteral("/") + QString(120, 'd')};
    if (::getuid() == 0) {
        const QString foreign = scratch.path() + QStringLiteral("/foreign");
        ASSERT_EQ(::mkdir(QFile::encodeName(foreign).constData(), 0700), 0);
        ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
        const QString foreignParent = scratch.path() + QStringLiteral("/theirs");
        ASSERT_EQ(::mkdir(QFile::encodeName(foreignParent).constData(), 0755), 0);
        ASSERT_EQ(::chown(QFile::encodeName(foreignParent).constData(), 65534, 65534), 0);
        unusable << foreign << foreignParent + QStringLiteral("/vantilo");
    }
    SingleInstance nowhere(unusable, QStringLiteral("_0"));
    EXPECT_EQ(nowhere.claim(), Role::NoPlace);
    for (const QString& folder : unusable)
        EXPECT_TRUE(nowhere.errorText().contains(folder)) << nowhere.errorText().toStdString();

    // With a folder of the user's own after them, that one holds the guard, and a later
    // start with the same list finds it there.
    const QString own = scratch.path() + QStringLiteral("/cache/vantilo/instance-host");
    SingleInstance first(unusable + QStringList{own}, QStringLiteral("_0"));
    ASSERT_EQ(first.claim(), Role::First) << first.errorText().toStdString();
    EXPECT_EQ(first.directory(), own);
    int asked = 0;
    QObject::connect(&first, &SingleInstance::activationRequested, [&] { ++asked; });
    EXPECT_EQ(ClaimElsewhere(unusable + QStringList{own}, QStringLiteral("_0")), Role::HandedOver);
    EXPECT_TRUE(WaitFor([&] { return asked == 1; }));
}

TEST_F(SingleInstanceTest, TheFallbackFoldersAreTheUsersCacheThenTheTemporaryFolder) {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray cache = qgetenv("XDG_CACHE_HOME");
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(scratch.path()));
    const QStringList folders = SingleInstance::DefaultDirectories();
    ASSERT_EQ(folders.size(), 2);
    EXPECT_TRUE(folders[0].startsWith(scratch.path() + QStringLiteral("/vantilo/instance-")));
    EXPECT_EQ(folders[1], QDir::tempPath() + QStringLiteral("/vantilo-%1").arg(::getuid()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(scratch.path()));
    EXPECT_EQ(SingleInstance::DefaultDirectories().value(0), scratch.path() + "/vantilo");
    qputenv("XDG_RUNTIME_DIR", runtime);
    qputenv("XDG_CACHE_HOME", cache);
    if (runtime.isNull()) qunsetenv("XDG_RUNTIME_DIR");
    if (cache.isNull()) qunsetenv("XDG_CACHE_HOME");
}

TEST_F(SingleInstanceTest, AFloodOfHeldConnectionsAndNoFileDescriptorsLeftDoNotEndTheServer) {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizers' own checks open a pipe to probe memory; with no descriptor left they take
    // every object for unreadable and report it as the wrong type.
    GTEST_SKIP() << "needs descriptors the sanitizer runtime would lack";
#endif
    SingleInstance first({directory}, QStringLiteral("_0"));
    int asked = 0;
    QObject::connect(&first, &SingleInstance::activationRequested, [&] { ++asked; });
    ASSERT_EQ(first.claim(), Role::First);
    const QByteArray path = QFile::encodeName(first.socketPath());
    const auto connectRaw = [&] {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        return fd;
    };
    // Held connections that say nothing: the server keeps no more than its bound of them.
    std::vector<int> held;
    for (int i = 0; i < 200; ++i) {
        held.push_back(connectRaw());
        if (i % 20 == 0) QCoreApplication::processEvents();
    }
    WaitFor([] { return false; }, 300);
    const auto peers = first.findChildren<LocalPeer*>();
    EXPECT_LE(std::count_if(peers.cbegin(), peers.cend(),
                            [](const LocalPeer* peer) { return peer->connected(); }),
              SingleInstance::MaxPeers);

    // No file descriptor left: taking connections fails for a while, the server stays.
    struct rlimit limit {};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    const int probe = ::dup(0);
    ASSERT_GE(probe, 0);
    ::close(probe);
    const int waiting = connectRaw();  // its own descriptor made before the limit
    struct rlimit none = limit;
    none.rlim_cur = static_cast<rlim_t>(probe);  // every descriptor from here on refused
    ::testing::internal::CaptureStderr();
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
    WaitFor([] { return false; }, 1200);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("cannot take a connection"), std::string::npos) << said;
    EXPECT_TRUE(first.listening());
    EXPECT_TRUE(QFile::exists(first.socketPath()));

    // Once descriptors are free again a later start is answered at once.
    for (const int fd : held) ::close(fd);
    ::close(waiting);
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(ClaimElsewhere({directory}, QStringLiteral("_0")), Role::HandedOver);
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_TRUE(WaitFor([&] { return asked == 1; }));
}

TEST_F(SingleInstanceTest, OnlyTheRequestRaisesTheWindow) {
    SingleInstance first({directory}, QStringLiteral("_0"));
    int asked = 0;
    QObject::connect(&first, &SingleInstance::activationRequested, [&] { ++asked; });
    ASSERT_EQ(first.claim(), Role::First);
    for (const QByteArray& junk : {QByteArray("hello\n"), QByteArray(100000, 'x')}) {
        QLocalSocket peer;
        peer.connectToServer(first.socketPath());
        ASSERT_TRUE(peer.waitForConnected(1000));
        peer.write(junk);
        peer.flush();
        EXPECT_TRUE(WaitFor([&] { return peer.state() == QLocalSocket::UnconnectedState; }))
            << junk.left(10).toStdString();
        EXPECT_EQ(peer.readAll(), QByteArray());
    }
    EXPECT_EQ(asked, 0);
}

TEST(SingleInstanceSession, NamedByTheDisplay) {
    struct Case {
        const char* wayland;
        const char* x11;
        const char* session;
    } cases[] = {
        {"", ":0", "_0"},
        {"", ":0.0", "_0"},
        {"", "localhost:10.0", "localhost_10"},
        {"wayland-0", ":1", "wayland-0"},
        {"", "", "default"},
        {"", "../../x", ".._.._x"},
    };
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    const QByteArray x11 = qgetenv("DISPLAY");
    for (const Case& c : cases) {
        qputenv("WAYLAND_DISPLAY", c.wayland);
        qputenv("DISPLAY", c.x11);
        EXPECT_EQ(SingleInstance::SessionName().toStdString(), c.session) << c.x11;
    }
    qputenv("WAYLAND_DISPLAY", wayland);
    qputenv("DISPLAY", x11);
}
