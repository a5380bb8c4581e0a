// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/quit_signals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> kSignals = {SIGTERM, SIGINT, SIGHUP};

// The pipe's write end, the one thing the handler touches.
volatile std::sig_atomic_t writeEnd = -1;
std::array<struct sigaction, kSignals.size()> previous{};
std::array<bool, kSignals.size()> handled{};

extern "C" void OnQuitSignal(int signalNumber) {
    // write may change errno, and the interrupted code may be about to read its own.
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signalNumber);
    // A full pipe already holds a quit request: nothing is lost by dropping this one.
    if (writeEnd >= 0) {
        const ssize_t written = ::write(writeEnd, &byte, 1);
        static_cast<void>(written);
    }
    errno = savedErrno;
}

}  // namespace

QuitSignals::QuitSignals(QObject* parent) : QObject(parent) {
    int ends[2];
    // Non-blocking, so neither the handler on a full pipe nor readPipe on an empty one can hang;
    // close-on-exec keeps the pipe out of programs started from here.
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("vantilo: no pipe for the quit signals");
        return;
    }
    readEnd_ = ends[0];
    writeEnd = ends[1];
    notifier_ = new QSocketNotifier(readEnd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &QuitSignals::readPipe);

    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        struct sigaction current {};
        ::sigaction(kSignals[i], nullptr, &current);
        // SIGTERM is taken over even if it was ignored at the start; only the other two stay
        // ignored.
        if (kSignals[i] != SIGTERM && current.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = OnQuitSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        // Records success for each signal, so the destructor restores only what was really
        // replaced.
        handled[i] = ::sigaction(kSignals[i], &action, &previous[i]) == 0;
    }
}

QuitSignals::~QuitSignals() {
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        if (handled[i]) ::sigaction(kSignals[i], &previous[i], nullptr);
        handled[i] = false;
    }
    if (readEnd_ >= 0) {
        const int end = writeEnd;
        // Cleared before the close, so a handler running from here on cannot write to a closed or
        // reused descriptor.
        writeEnd = -1;
        ::close(end);
        ::close(readEnd_);
    }
}

void QuitSignals::readPipe() {
    unsigned char bytes[16];
    // One read takes up to 16 signals; the notifier fires again for the rest. A failed read gives
    // -1, and the loop emits nothing.
    const ssize_t got = ::read(readEnd_, bytes, sizeof bytes);
    for (ssize_t i = 0; i < got; ++i) emit received(bytes[i]);
}
