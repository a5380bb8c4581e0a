// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One program per session. The first start holds a lock file and listens on a local socket
// beside it, in a folder only the user owns; a later start of the same user on the same
// display finds the lock taken, asks the first one through the socket to show its window, and
// ends. The lock is the kernel's (flock): it goes with the process that held it, so neither a
// lock nor a socket left behind by a crashed run blocks the next start.
//
// The folder is the first of a list that can be used: the runtime directory, else the user's
// cache folder, else a folder of the user's own in the temporary directory. A folder another
// user made or can change is passed over; with none left the program must not run, for two
// programs would ring every alarm twice.
//
// The socket speaks lines: a later start sends "show" (words after it are left for later
// uses and ignored today), and the first one answers "ok".
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class LocalPeer;
class QSocketNotifier;

class SingleInstance final : public QObject {
    Q_OBJECT

public:
    enum class Role {
        First,       // this program runs; activationRequested() tells of later starts
        HandedOver,  // another program of this session was asked to show itself: end
        NoAnswer,    // another program holds the session but did not answer in time
        NoPlace,     // no folder of the user's own can hold the guard: the program must end
    };

    // directories: where the lock and the socket may go, the best first; session tells
    // sessions of one user apart.
    SingleInstance(QStringList directories, QString session, QObject* parent = nullptr);
    ~SingleInstance() override;

    // $XDG_RUNTIME_DIR/vantilo, then a folder in the user's cache folder (per host: a home
    // may be shared), then a private folder of the user in the temporary directory.
    static QStringList DefaultDirectories();
    // The display the program shows on (Wayland's, else X11's), fit for a file name.
    static QString SessionName();

    // Peers held at once; a further one pushes out the one that has waited longest.
    static constexpr int MaxPeers = 16;

    // The launcher's activation token (XDG_ACTIVATION_TOKEN), handed to the first program with
    // the request so that a Wayland compositor lets it come to the front.
    void setActivationToken(const QString& token);

    // Takes the session or hands the start over. Waits at most waitMs for an answer.
    Role claim(int waitMs = 3000);
    // Why the guard could not be set up or the other program did not answer.
    QString errorText() const { return error_; }
    // The socket's path (in the folder in use once claimed).
    QString socketPath() const;
    // The folder in use.
    QString directory() const { return directory_; }
    // Whether the socket listens (it does from a First claim to the end).
    bool listening() const { return listenFd_ >= 0; }

signals:
    // A later start asked this program to show its main window; token is the later start's
    // activation token, empty when it had none.
    void activationRequested(const QString& token);

private:
    // Claims in the folder at hand; none when the folder cannot be used.
    std::optional<Role> claimIn(int waitMs);
    bool prepareDirectory();
    bool listen();
    void releaseLock();
    void acceptPeers();
    void serve(LocalPeer* peer);

    QStringList directories_;
    QString directory_;
    QString session_;
    QByteArray token_;
    QString error_;
    int lockFd_ = -1;
    int listenFd_ = -1;
    QSocketNotifier* acceptNotifier_ = nullptr;
    QList<LocalPeer*> peers_;  // oldest first
    bool acceptFailureSaid_ = false;
};
