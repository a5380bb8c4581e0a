// SPDX-License-Identifier: GPL-3.0-or-later
// first_window_watch COMMAND [ARGS...]: starts COMMAND on the X display of $DISPLAY and
// reports how long it took until its first top-level window was mapped (shown). Prints
// "pid N" and "shown_ms T" and leaves the program running. Used by bench/measure-desktop on
// a display of its own, so the first map on the root window is the program's.
#include <X11/Xlib.h>
#include <sys/select.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_window_watch COMMAND [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "first_window_watch: cannot open the display\n");
        return 1;
    }
    XSelectInput(display, XDefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) return 1;
    if (pid == 0) {
        close(ConnectionNumber(display));
        dup2(STDERR_FILENO, STDOUT_FILENO);  // our caller reads stdout until it closes
        execvp(argv[1], argv + 1);
        std::perror("first_window_watch: exec");
        _exit(127);
    }
    std::printf("pid %d\n", static_cast<int>(pid));
    std::fflush(stdout);

    const int fd = ConnectionNumber(display);
    const auto deadline = start + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) {
                const std::chrono::duration<double, std::milli> shown =
                    std::chrono::steady_clock::now() - start;
                std::printf("shown_ms %.1f\n", shown.count());
                return 0;
            }
        }
        fd_set read;
        FD_ZERO(&read);
        FD_SET(fd, &read);
        timeval wait{0, 100000};
        select(fd + 1, &read, nullptr, nullptr, &wait);
    }
    std::fprintf(stderr, "first_window_watch: no window within 60 s\n");
    return 1;
}
