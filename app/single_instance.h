// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One program per session. The first start holds a lock file and listens on a local socket
// beside it, in the user's runtime directory; a later start of the same user on the same
// display finds the lock taken, asks the first one through the socket to show its window, and
// ends. The lock is the kernel's (flock): it goes with the process that held it, so neither a
// lock nor a socket left behind by a crashed run blocks the next start.
#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

class SingleInstance final : public QObject {
    Q_OBJECT

public:
    enum class Role {
        First,       // this program runs; activationRequested() tells of later starts
        HandedOver,  // another program of this session was asked to show itself: end
        NoAnswer,    // another program holds the session but did not answer in time
        Unguarded,   // the runtime directory cannot be used: run without the guard
    };

    // directory holds the lock and the socket; session tells sessions of one user apart.
    SingleInstance(QString directory, QString session, QObject* parent = nullptr);
    ~SingleInstance() override;

    // $XDG_RUNTIME_DIR/vantilo, or a private folder of the user in the temporary directory
    // where no runtime directory is set (a bare X server, a container).
    static QString DefaultDirectory();
    // The display the program shows on (Wayland's, else X11's), fit for a file name.
    static QString SessionName();

    // The launcher's activation token (XDG_ACTIVATION_TOKEN), handed to the first program with
    // the request so that a Wayland compositor lets it come to the front.
    void setActivationToken(const QString& token);

    // Takes the session or hands the start over. Waits at most waitMs for an answer.
    Role claim(int waitMs = 3000);
    // Why the guard could not be set up or the other program did not answer.
    QString errorText() const { return error_; }
    // The socket's path.
    QString socketPath() const;

signals:
    // A later start asked this program to show its main window; token is the later start's
    // activation token, empty when it had none.
    void activationRequested(const QString& token);

private:
    bool prepareDirectory();
    bool listen();
    void releaseLock();
    void serve(QLocalSocket* peer);

    QString directory_;
    QString session_;
    QByteArray token_;
    QString error_;
    int lockFd_ = -1;
    QLocalServer* server_ = nullptr;
};
