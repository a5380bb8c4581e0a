// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/quit_log.h"

#include <QByteArray>

#include <chrono>
#include <cstdio>

void LogQuitMoment(const char* what) {
    const QByteArray path = qgetenv("VANTILO_QUIT_LOG");
    if (path.isEmpty()) return;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count();
    // Append mode keeps the lines of earlier calls, and closing at once flushes this one before
    // the process ends. A file that cannot be opened is skipped silently.
    if (std::FILE* file = std::fopen(path.constData(), "a")) {
        std::fprintf(file, "%s %lld\n", what, static_cast<long long>(ms));
        std::fclose(file);
    }
}
