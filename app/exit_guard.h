// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What must still happen when the program is ended from within, by exit(), rather than by
// returning from its event loop. Qt does that when the display goes away (the X server ends
// with the session, Xwayland crashes): it reports the broken connection and calls exit(), so
// no destructor of the running program runs and nothing waiting to be written is written.
//
// While a guard lives, exit() runs its handler first (on the window's thread only: another
// thread must not touch the windows). The guard's own end, the normal way out, takes it back.
// One guard at a time.
#include <functional>

class ExitGuard {
public:
    explicit ExitGuard(std::function<void()> handler);
    ~ExitGuard();
    ExitGuard(const ExitGuard&) = delete;
    ExitGuard& operator=(const ExitGuard&) = delete;
};
