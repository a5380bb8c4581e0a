// SPDX-License-Identifier: GPL-3.0-or-later
#include "single_instance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// What a later start sends, optionally followed by a space and its activation token, and what
// the first one answers.
constexpr char kRequest[] = "show";
constexpr char kAnswer[] = "ok";
// Activation tokens are short words of printable ASCII; a longer or odd one is not sent.
constexpr qsizetype kMaxToken = 255;
// A request is one short line; a peer that sends more, or nothing, is dropped.
constexpr qint64 kMaxRequest = 8 + kMaxToken;

bool IsToken(const QByteArray& token) {
    return !token.isEmpty() && token.size() <= kMaxToken &&
           std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 127; });
}
constexpr int kPeerTimeoutMs = 5000;

QString SystemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

}  // namespace

SingleInstance::SingleInstance(QString directory, QString session, QObject* parent)
    : QObject(parent), directory_(std::move(directory)), session_(std::move(session)) {}

SingleInstance::~SingleInstance() {
    if (server_) server_->close();  // removes the socket file
    if (lockFd_ >= 0) ::close(lockFd_);
}

QString SingleInstance::DefaultDirectory() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir())
        return runtime + QStringLiteral("/vantilo");
    return QDir::tempPath() + QStringLiteral("/vantilo-%1").arg(::getuid());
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
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]"));
    return display.replace(unsafe, QStringLiteral("_")).left(40);
}

void SingleInstance::setActivationToken(const QString& token) {
    const QByteArray bytes = token.toUtf8();
    token_ = IsToken(bytes) ? bytes : QByteArray();
}

QString SingleInstance::socketPath() const {
    return directory_ + QStringLiteral("/instance-") + session_;
}

SingleInstance::Role SingleInstance::claim(int waitMs) {
    if (!prepareDirectory()) return Role::Unguarded;
    const QString lockPath = socketPath() + QStringLiteral(".lock");
    lockFd_ = ::open(QFile::encodeName(lockPath).constData(),
                     O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lockFd_ < 0) {
        error_ = QStringLiteral("cannot open %1: %2").arg(lockPath, SystemError());
        return Role::Unguarded;
    }
    // Until the holder answers, the lock is tried again and again: the holder may be ending
    // (it answers nothing once its window is closed, and the lock comes free with its end),
    // or still starting (it does not listen yet).
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<QLocalSocket> socket;
    while (true) {
        if (::flock(lockFd_, LOCK_EX | LOCK_NB) == 0)
            return listen() ? Role::First : Role::Unguarded;
        if (errno != EWOULDBLOCK && errno != EINTR) {
            error_ = QStringLiteral("cannot lock %1: %2").arg(lockPath, SystemError());
            releaseLock();
            return Role::Unguarded;
        }
        if (!socket) {
            socket = std::make_unique<QLocalSocket>();
            socket->connectToServer(socketPath());
            if (socket->waitForConnected(100)) {
                socket->write(kRequest);
                if (!token_.isEmpty()) socket->write(" " + token_);
                socket->write("\n");
                socket->flush();
            } else {
                socket.reset();
            }
        }
        if (socket) {
            socket->waitForReadyRead(100);
            if (socket->canReadLine()) {
                if (socket->readLine(kMaxRequest + 1).trimmed() == kAnswer) {
                    releaseLock();
                    return Role::HandedOver;
                }
                socket.reset();
            } else if (socket->state() != QLocalSocket::ConnectedState ||
                       socket->bytesAvailable() > kMaxRequest) {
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
    const QByteArray path = QFile::encodeName(directory_);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        error_ = QStringLiteral("cannot create %1: %2").arg(directory_, SystemError());
        return false;
    }
    // Only a directory of this user's own, closed to others, may hold the socket: in a shared
    // temporary directory anybody could have made it first.
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::getuid()) {
        error_ = QStringLiteral("%1 is not a directory of this user's own").arg(directory_);
        return false;
    }
    if ((info.st_mode & 077) != 0 && ::chmod(path.constData(), 0700) != 0) {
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
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // Holding the lock, any socket file there is a crashed run's.
    QLocalServer::removeServer(socketPath());
    if (!server_->listen(socketPath())) {
        error_ =
            QStringLiteral("cannot listen on %1: %2").arg(socketPath(), server_->errorString());
        delete server_;
        server_ = nullptr;
        // Without a socket, holding the lock would only make every later start wait in vain.
        releaseLock();
        return false;
    }
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* peer = server_->nextPendingConnection()) serve(peer);
    });
    return true;
}

void SingleInstance::serve(QLocalSocket* peer) {
    const auto drop = [peer] {
        peer->abort();
        peer->deleteLater();
    };
    connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
    QTimer::singleShot(kPeerTimeoutMs, peer, drop);
    const auto answer = [this, peer, drop] {
        if (!peer->canReadLine()) {
            if (peer->bytesAvailable() > kMaxRequest) drop();
            return;
        }
        const QByteArray request = peer->readLine(kMaxRequest + 1).trimmed();
        const qsizetype space = request.indexOf(' ');
        const QByteArray word = space < 0 ? request : request.left(space);
        const QByteArray token = space < 0 ? QByteArray() : request.mid(space + 1);
        const bool show = word == kRequest && (token.isEmpty() || IsToken(token));
        if (show) {
            peer->write(kAnswer);
            peer->write("\n");
            peer->flush();
        }
        peer->disconnectFromServer();
        if (show) emit activationRequested(QString::fromLatin1(token));
    };
    connect(peer, &QLocalSocket::readyRead, this, answer);
    if (peer->bytesAvailable() > 0) answer();
}
