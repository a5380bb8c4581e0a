// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/local_peer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>

#include <cerrno>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Waits for events on fd until the deadline; true when they came.
bool WaitFor(int fd, short events, const QDeadlineTimer& deadline) {
    while (true) {
        pollfd entry{fd, events, 0};
        // Past the deadline the remaining time is 0, so poll looks once without blocking. A
        // hang-up or error on the socket also counts as an event and gives true; the caller's next
        // read or write finds out which it was.
        const int rc = ::poll(&entry, 1, static_cast<int>(deadline.remainingTime()));
        if (rc > 0) return true;
        // A signal only interrupts the wait: the loop polls again with the time that is left.
        if (rc == 0 || errno != EINTR) return false;
    }
}

}  // namespace

LocalPeer::LocalPeer(int fd, QObject* parent)
    : QObject(parent), fd_(fd), notifier_(new QSocketNotifier(fd, QSocketNotifier::Read, this)) {
    connect(notifier_, &QSocketNotifier::activated, this, &LocalPeer::readAvailable);
}

LocalPeer::~LocalPeer() {
    close();
}

std::unique_ptr<LocalPeer> LocalPeer::connectTo(const QString& path, int waitMs) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    // The name must leave room for its ending zero, which the zeroed address supplies: where
    // sun_path has 108 bytes, 107 is the longest name.
    if (name.isEmpty() || name.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return nullptr;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    const QDeadlineTimer deadline(waitMs);
    while (true) {
        // Each attempt gets a socket of its own, closed again on failure.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) return nullptr;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            return std::make_unique<LocalPeer>(fd);
        // Kept before ::close, which may change errno.
        const int error = errno;
        ::close(fd);
        // A full queue of connections waiting to be taken: try again a little later.
        if ((error != EAGAIN && error != EINTR) || deadline.hasExpired()) return nullptr;
        QThread::msleep(5);
    }
}

std::optional<QByteArray> LocalPeer::line() const {
    // The line stays in the buffer, so asking again gives the same one: "ab\ncd" gives "ab" each
    // time. An empty line gives an empty array, not nullopt.
    const qsizetype end = buffer_.indexOf('\n');
    if (end < 0) return std::nullopt;
    return buffer_.left(end);
}

bool LocalPeer::send(const QByteArray& data, int waitMs) {
    const QDeadlineTimer deadline(waitMs);
    qsizetype done = 0;
    while (fd_ >= 0 && done < data.size()) {
        // The socket may take only part of the data; done marks where the next call goes on.
        // MSG_NOSIGNAL turns a closed other end into an error here instead of a SIGPIPE that would
        // end the program.
        const ssize_t written = ::send(fd_, data.constData() + done,
                                       static_cast<std::size_t>(data.size() - done), MSG_NOSIGNAL);
        if (written > 0) {
            done += written;
        } else if (written < 0 && errno == EINTR) {
            continue;
        } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // On false, part of the data may already have gone out.
            if (!WaitFor(fd_, POLLOUT, deadline)) return false;
        } else {
            return false;
        }
    }
    return fd_ >= 0;
}

void LocalPeer::waitForData(int waitMs) {
    if (!connected()) return;
    if (WaitFor(fd_, POLLIN, QDeadlineTimer(waitMs))) readAvailable();
}

void LocalPeer::close() {
    // Makes a second call harmless, such as the destructor's after an explicit close(). The bytes
    // received remain readable, and disconnected() is not emitted.
    if (fd_ < 0) return;
    // The notifier stays until the end: this may run inside its own signal.
    notifier_->setEnabled(false);
    ::close(fd_);
    fd_ = -1;
}

void LocalPeer::readAvailable() {
    if (!connected()) return;
    bool received = false;
    char chunk[4096];
    // Checked before each chunk, so the last one may carry the buffer past the limit by up to 4095
    // bytes.
    while (buffer_.size() < ReadLimit) {
        const ssize_t count = ::recv(fd_, chunk, sizeof chunk, 0);
        if (count > 0) {
            buffer_.append(chunk, count);
            received = true;
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else {
            // Nothing more for now; else the other end closed, or the connection failed.
            if (count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) ended_ = true;
            break;
        }
    }
    // Full, or ended: the socket would report itself readable again at once.
    if (ended_ || buffer_.size() >= ReadLimit) notifier_->setEnabled(false);
    // Comes before disconnected(), so a last line sent just before the other end closed can still
    // be handled; connected() is already false by then.
    if (received) emit readyRead();
    if (ended_) emit disconnected();
}
