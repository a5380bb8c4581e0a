// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SIGTERM, SIGINT and SIGHUP (logout, shutdown, Ctrl+C, a closed terminal) turned into a Qt
// signal, so the program can end as its own Quit does. The handler only writes the signal's
// number into a pipe; the event loop reads it and emits received(). A signal the program was
// started to ignore (SIGHUP under nohup, SIGINT for a background job) stays ignored.
#include <QObject>

class QSocketNotifier;

class QuitSignals final : public QObject {
    Q_OBJECT

public:
    // Installs the handlers; one object at a time. The previous handlers come back with its end.
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;

    // Whether the handlers are in place (a pipe could be made).
    bool installed() const { return notifier_ != nullptr; }

signals:
    void received(int signalNumber);

private:
    void readPipe();

    int readEnd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};
