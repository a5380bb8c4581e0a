// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_calls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

// Passes each file operation straight to the system and hands back its result and errno untouched,
// so short reads and writes and EINTR are left to the caller.
int FileCalls::open(const char* path, int flags, mode_t mode) {
    // The leading :: picks the system's function; a plain open would find this member and recurse.
    return ::open(path, flags, mode);
}

ssize_t FileCalls::read(int fd, void* buffer, std::size_t size) {
    return ::read(fd, buffer, size);
}

ssize_t FileCalls::write(int fd, const void* data, std::size_t size) {
    return ::write(fd, data, size);
}

int FileCalls::fsync(int fd) {
    return ::fsync(fd);
}

int FileCalls::fchmod(int fd, mode_t mode) {
    return ::fchmod(fd, mode);
}

int FileCalls::close(int fd) {
    return ::close(fd);
}

int FileCalls::rename(const char* from, const char* to) {
    return std::rename(from, to);
}

int FileCalls::unlink(const char* path) {
    return ::unlink(path);
}

// One stateless object, built at the first call, serves all callers.
FileCalls& SystemFileCalls() {
    static FileCalls calls;
    return calls;
}
