// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One connection on a local (Unix domain) stream socket, read and written without blocking the
// event loop: all the single instance guard needs of a socket. Qt's network module would do
// it too, but keeps about a megabyte of libraries resident for a few bytes at start.
#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QSocketNotifier;

class LocalPeer final : public QObject {
    Q_OBJECT

public:
    // Takes over fd, a connected non-blocking socket.
    explicit LocalPeer(int fd, QObject* parent = nullptr);
    ~LocalPeer() override;
    LocalPeer(const LocalPeer&) = delete;
    LocalPeer& operator=(const LocalPeer&) = delete;

    // Connects to the socket at path, trying for at most waitMs while its queue is full; none
    // where nothing listens there.
    static std::unique_ptr<LocalPeer> connectTo(const QString& path, int waitMs);

    // The first whole line received, without its end; none until one has come.
    std::optional<QByteArray> line() const;
    // Bytes received and not yet taken.
    qsizetype pending() const { return buffer_.size(); }
    // Until the other end closed, an error, or close().
    bool connected() const { return fd_ >= 0 && !ended_; }

    // Writes all of data, waiting at most waitMs for room; false where that failed.
    bool send(const QByteArray& data, int waitMs);
    // Waits at most waitMs for something to read, and reads it (before the event loop runs).
    void waitForData(int waitMs);
    void close();

    // What is kept unread at most; more waits in the socket.
    static constexpr qsizetype ReadLimit = 64 * 1024;

signals:
    void readyRead();
    void disconnected();

private:
    void readAvailable();

    int fd_;
    bool ended_ = false;
    QSocketNotifier* notifier_;
    QByteArray buffer_;
};
