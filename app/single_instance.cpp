// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/single_instance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "app/local_peer.h"

namespace {

// What a later start sends, optionally followed by a space and its activation token, and what
// the first one answers.
constexpr char kRequest[] = "show";
constexpr char kAnswer[] = "ok";
// Activation tokens are short words of printable ASCII; a longer or odd one is not sent.
constexpr qsizetype kMaxToken = 255;
// A request is one line; a peer that sends more, or nothing, is dropped.
constexpr qint64 kMaxRequest = 1024;

bool IsToken(const QByteArray& token) {
    return !token.isEmpty() && token.size() <= kMaxToken &&
           std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 127; });
}
constexpr int kPeerTimeoutMs = 5000;
// Out of file descriptors the listening pauses this long, the connections waiting meanwhile.
constexpr int kAcceptPauseMs = 500;
// Connections taken at once, so that a flood cannot hold the window's thread.
constexpr int kAcceptsAtOnce = 64;

QString SystemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

QString FileName(QString text) {
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]"));
    return text.replace(unsafe, QStringLiteral("_")).left(40);
}

}  // namespace

SingleInstance::SingleInstance(QStringList directories, QString session, QObject* parent)
    : QObject(parent), directories_(std::move(directories)), session_(std::move(session)) {
    if (!directories_.isEmpty()) directory_ = directories_.first();
}

SingleInstance::~SingleInstance() {
    qDeleteAll(std::exchange(peers_, {}));
    if (listenFd_ >= 0) {
        delete acceptNotifier_;
        ::close(listenFd_);
        // Removed while the lock is still held: the next holder's socket is never ours.
        ::unlink(QFile::encodeName(socketPath()).constData());
    }
    releaseLock();
}

QStringList SingleInstance::DefaultDirectories() {
    QStringList directories;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir())
        directories << runtime + QStringLiteral("/vantilo");
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (!cache.isEmpty() && QDir::isAbsolutePath(cache)) {
        QString host = QSysInfo::machineHostName();
        if (host.isEmpty()) host = QStringLiteral("localhost");
        directories << cache + QStringLiteral("/vantilo/instance-") + FileName(host);
    }
    directories << QDir::tempPath() + QStringLiteral("/vantilo-%1").arg(::getuid());
    return directories;
}

QString SingleInstance::SessionName() {
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty()) {
        display = qEnvironmentVariable("DISPLAY");
        // ":0" and ":0.0" are one X server.
        static const QRegularExpression screen(QStringLiteral("(:\\d+)\\.\\d+$"));
        display.replace(screen, QStringLiteral("\\1"));
    }
    if (display.isEmpty()) return QStringLiteral("default");
    return FileName(display);
}

void SingleInstance::setActivationToken(const QString& token) {
    const QByteArray bytes = token.toUtf8();
    token_ = IsToken(bytes) ? bytes : QByteArray();
}

QString SingleInstance::socketPath() const {
    return directory_ + QStringLiteral("/instance-") + session_;
}

SingleInstance::Role SingleInstance::claim(int waitMs) {
    QStringList problems;
    for (const QString& directory : std::as_const(directories_)) {
        directory_ = directory;
        error_.clear();
        const std::optional<Role> role = claimIn(waitMs);
        if (role) return *role;
        problems << error_;
    }
    error_ = problems.isEmpty() ? QStringLiteral("no folder to hold the guard")
                                : problems.join(QStringLiteral("; "));
    return Role::NoPlace;
}

std::optional<SingleInstance::Role> SingleInstance::claimIn(int waitMs) {
    if (!prepareDirectory()) return std::nullopt;
    const QString lockPath = socketPath() + QStringLiteral(".lock");
    lockFd_ = ::open(QFile::encodeName(lockPath).constData(),
                     O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lockFd_ < 0) {
        error_ = QStringLiteral("cannot open %1: %2").arg(lockPath, SystemError());
        return std::nullopt;
    }
    // Until the holder answers, the lock is tried again and again: the holder may be ending
    // (it answers nothing once its window is closed, and the lock comes free with its end),
    // or still starting (it does not listen yet).
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<LocalPeer> socket;
    while (true) {
        if (::flock(lockFd_, LOCK_EX | LOCK_NB) == 0) {
            if (listen()) return Role::First;
            return std::nullopt;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            error_ = QStringLiteral("cannot lock %1: %2").arg(lockPath, SystemError());
            releaseLock();
            return std::nullopt;
        }
        if (!socket) {
            socket = LocalPeer::connectTo(socketPath(), 100);
            QByteArray request(kRequest);
            if (!token_.isEmpty()) request += " " + token_;
            if (socket && !socket->send(request + "\n", 100)) socket.reset();
        }
        if (socket) {
            socket->waitForData(100);
            if (const std::optional<QByteArray> line = socket->line()) {
                if (line->trimmed() == kAnswer) {
                    releaseLock();
                    return Role::HandedOver;
                }
                socket.reset();
            } else if (!socket->connected() || socket->pending() > kMaxRequest) {
                socket.reset();
            }
        } else {
            QThread::msleep(20);
        }
        if (timer.elapsed() >= waitMs) {
            error_ = QStringLiteral("no answer on %1 within %2 ms").arg(socketPath()).arg(waitMs);
            releaseLock();
            return Role::NoAnswer;
        }
    }
}

void SingleInstance::releaseLock() {
    if (lockFd_ >= 0) ::close(lockFd_);
    lockFd_ = -1;
}

bool SingleInstance::prepareDirectory() {
    const QFileInfo folder(directory_);
    const QString parent = folder.absolutePath();
    QDir().mkpath(parent);
    const QByteArray path = QFile::encodeName(directory_);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        error_ = QStringLiteral("cannot create %1: %2").arg(directory_, SystemError());
        return false;
    }
    // Only a folder of this user's own, closed to others, may hold the socket: in a shared
    // temporary directory anybody could have made it first. Its parent must be one nobody
    // else can change either (or a shared one where only the owner may rename, as /tmp).
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::getuid()) {
        error_ = QStringLiteral("%1 is not a folder of this user's own").arg(directory_);
        return false;
    }
    struct stat above {};
    if (::stat(QFile::encodeName(parent).constData(), &above) != 0 ||
        (above.st_uid != ::getuid() && above.st_uid != 0) ||
        ((above.st_mode & 022) != 0 && (above.st_mode & S_ISVTX) == 0)) {
        error_ = QStringLiteral("%1 lies in a folder other users can change").arg(directory_);
        return false;
    }
    if ((info.st_mode & 0777) != 0700 && ::chmod(path.constData(), 0700) != 0) {
        error_ = QStringLiteral("cannot close %1 to others: %2").arg(directory_, SystemError());
        return false;
    }
    if (QFile::encodeName(socketPath()).size() >= static_cast<int>(sizeof(sockaddr_un::sun_path))) {
        error_ = QStringLiteral("the path %1 is too long for a socket").arg(socketPath());
        return false;
    }
    return true;
}

bool SingleInstance::listen() {
    // Listened on by hand rather than through QLocalServer, which closes for good the first
    // time a connection cannot be taken (out of file descriptors).
    const QByteArray path = QFile::encodeName(socketPath());
    // Holding the lock, any socket file there is a crashed run's.
    ::unlink(path.constData());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 64) != 0) {
        error_ = QStringLiteral("cannot listen on %1: %2").arg(socketPath(), SystemError());
        if (fd >= 0) ::close(fd);
        ::unlink(path.constData());
        // Without a socket, holding the lock would only make every later start wait in vain.
        releaseLock();
        return false;
    }
    ::chmod(path.constData(), 0600);
    listenFd_ = fd;
    acceptNotifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(acceptNotifier_, &QSocketNotifier::activated, this, &SingleInstance::acceptPeers);
    return true;
}

void SingleInstance::acceptPeers() {
    for (int taken = 0; taken < kAcceptsAtOnce; ++taken) {
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED || errno == EPROTO) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) return;
            // Out of file descriptors or memory: the connection waits in the queue while the
            // listening pauses (the notifier would fire again at once), then it is taken.
            if (!acceptFailureSaid_) {
                acceptFailureSaid_ = true;
                std::fprintf(stderr, "vantilo: cannot take a connection on %s: %s; trying again\n",
                             qPrintable(socketPath()), qPrintable(SystemError()));
            }
            acceptNotifier_->setEnabled(false);
            QTimer::singleShot(kAcceptPauseMs, acceptNotifier_,
                               [notifier = acceptNotifier_] { notifier->setEnabled(true); });
            return;
        }
        serve(new LocalPeer(fd, this));
    }
}

void SingleInstance::serve(LocalPeer* peer) {
    // A bounded number of peers: the one that has waited longest makes room.
    peers_.append(peer);
    connect(peer, &QObject::destroyed, this, [this, peer] { peers_.removeOne(peer); });
    if (peers_.size() > MaxPeers) {
        LocalPeer* oldest = peers_.takeFirst();
        oldest->close();
        oldest->deleteLater();
    }
    const auto drop = [peer] {
        peer->close();
        peer->deleteLater();
    };
    connect(peer, &LocalPeer::disconnected, peer, &QObject::deleteLater);
    QTimer::singleShot(kPeerTimeoutMs, peer, drop);
    const auto answer = [this, peer, drop] {
        const std::optional<QByteArray> line = peer->line();
        if (!line) {
            if (peer->pending() > kMaxRequest) drop();
            return;
        }
        // The first word is the request, then the activation token if any.
        const QByteArray request = line->left(kMaxRequest).trimmed();
        const qsizetype space = request.indexOf(' ');
        const QByteArray word = space < 0 ? request : request.left(space);
        const QByteArray token = space < 0 ? QByteArray() : request.mid(space + 1);
        const bool show = word == kRequest && (token.isEmpty() || IsToken(token));
        // A three-byte answer into an empty socket: no waiting.
        if (show) peer->send(QByteArray(kAnswer) + "\n", 0);
        peer->close();
        peer->deleteLater();
        if (show) emit activationRequested(QString::fromLatin1(token));
    };
    connect(peer, &LocalPeer::readyRead, this, answer);
}
