// SPDX-License-Identifier: GPL-3.0-or-later
#include "system_zone_watch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <utility>

// Detects a change by comparing snapshots. Each call to changed() reads the link's target and the
// file's stat data, compares them with the snapshot of the call before and keeps the new one.
// Several changes between two calls are therefore reported as one. When the environment names the
// zone, the file is not looked at.
SystemZoneWatch::SystemZoneWatch(std::string path, bool zoneFromEnvironment)
    : path_(std::move(path)), active_(!zoneFromEnvironment) {}

bool SystemZoneWatch::State::operator==(const State& other) const {
    return exists == other.exists && target == other.target && device == other.device &&
           inode == other.inode && size == other.size && modified.tv_sec == other.modified.tv_sec &&
           modified.tv_nsec == other.modified.tv_nsec;
}

SystemZoneWatch::State SystemZoneWatch::read() const {
    State state;
    std::array<char, 4096> link{};
    // Fails on a plain file, leaving target empty. readlink writes no terminating zero, so length
    // bounds the text.
    const ssize_t length = ::readlink(path_.c_str(), link.data(), link.size() - 1);
    if (length > 0) state.target.assign(link.data(), static_cast<std::size_t>(length));
    // stat follows the link: a file replaced under the same name is another inode, a file
    // mounted over it another device and inode.
    struct stat info {};
    // A missing file is a state of its own: its vanishing and its return each count as a change.
    if (::stat(path_.c_str(), &info) == 0) {
        state.exists = true;
        state.device = info.st_dev;
        state.inode = info.st_ino;
        state.size = info.st_size;
        state.modified = info.st_mtim;
    }
    return state;
}

bool SystemZoneWatch::changed() {
    if (!active_) return false;
    State now = read();
    const bool differs = known_ && !(now == last_);
    last_ = std::move(now);
    known_ = true;
    return differs;
}
