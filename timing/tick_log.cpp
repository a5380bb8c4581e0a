// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing/tick_log.h"

#include <QByteArray>

#include <cstdio>

namespace {

// Opened at the first tick and kept for the life of the program.
std::FILE* TickLogFile() {
    static std::FILE* const file = [] {
        const QByteArray path = qgetenv("VANTILO_TICK_LOG");
        return path.isEmpty() ? nullptr : std::fopen(path.constData(), "a");
    }();
    return file;
}

}  // namespace

void LogTick(std::int64_t second, const std::function<std::int64_t()>& nowMs) {
    if (std::FILE* file = TickLogFile()) {
        std::fprintf(file, "%lld %lld\n", static_cast<long long>(nowMs()),
                     static_cast<long long>(second));
        std::fflush(file);
    }
}
