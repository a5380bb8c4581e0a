// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system calls a file is read and replaced with, behind an interface so tests can make any
// one of them fail (a full disk, a file that cannot be read) without a special file system.
#include <sys/types.h>

#include <cstddef>

class FileCalls {
public:
    virtual ~FileCalls() = default;
    // Each returns what the system call of the same name returns and sets errno as it does.
    virtual int open(const char* path, int flags, mode_t mode);
    virtual ssize_t read(int fd, void* buffer, std::size_t size);
    virtual ssize_t write(int fd, const void* data, std::size_t size);
    virtual int fsync(int fd);
    virtual int fchmod(int fd, mode_t mode);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
    virtual int unlink(const char* path);
};

// The calls as the system makes them: FileCalls itself does no more than that.
FileCalls& SystemFileCalls();
