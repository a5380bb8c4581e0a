// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/exit_guard.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdlib>
#include <utility>

namespace {

std::function<void()>* Handler = nullptr;

extern "C" void RunExitGuard() {
    if (!Handler) return;
    // Taken first: a second exit() from inside the handler must not run it again.
    std::function<void()> handler = std::move(*Handler);
    delete std::exchange(Handler, nullptr);
    if (QCoreApplication::instance() &&
        QThread::currentThread() != QCoreApplication::instance()->thread()) {
        return;
    }
    if (handler) handler();
}

}  // namespace

ExitGuard::ExitGuard(std::function<void()> handler) {
    static const bool registered = std::atexit(RunExitGuard) == 0;
    static_cast<void>(registered);
    delete Handler;
    Handler = new std::function<void()>(std::move(handler));
}

ExitGuard::~ExitGuard() {
    delete Handler;
    Handler = nullptr;
}
