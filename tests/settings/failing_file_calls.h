// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File calls that fail on demand, as a full disk or a file without read permission makes
// them fail.
#include <algorithm>
#include <cerrno>
#include <string>

#include "platform/file_calls.h"

class FailingFileCalls final : public FileCalls {
public:
    // The call that fails: "open", "read", "write", "fsync", "fchmod", "close" or "rename";
    // empty for none. With `after`, that many calls of that name succeed first.
    std::string failing;
    int after = 0;
    int error = ENOSPC;
    // Writes take at most this many bytes each (0: all they are given), as a disk that is
    // filling up takes a part of a write and refuses the next.
    std::size_t chunk = 0;
    int calls = 0;  // calls of any kind so far

    int open(const char* path, int flags, mode_t mode) override {
        return fails("open") ? -1 : FileCalls::open(path, flags, mode);
    }
    ssize_t read(int fd, void* buffer, std::size_t size) override {
        return fails("read") ? -1 : FileCalls::read(fd, buffer, size);
    }
    ssize_t write(int fd, const void* data, std::size_t size) override {
        if (fails("write")) return -1;
        return FileCalls::write(fd, data, chunk > 0 ? std::min(size, chunk) : size);
    }
    int fsync(int fd) override { return fails("fsync") ? -1 : FileCalls::fsync(fd); }
    int fchmod(int fd, mode_t mode) override {
        return fails("fchmod") ? -1 : FileCalls::fchmod(fd, mode);
    }
    int close(int fd) override {
        // A failing close still closes, as the system's does.
        const bool fail = fails("close");
        const int result = FileCalls::close(fd);
        if (!fail) return result;
        errno = error;
        return -1;
    }
    int rename(const char* from, const char* to) override {
        return fails("rename") ? -1 : FileCalls::rename(from, to);
    }

private:
    bool fails(const char* call) {
        ++calls;
        if (failing != call) return false;
        if (after > 0) {
            --after;
            return false;
        }
        errno = error;
        return true;
    }
};
