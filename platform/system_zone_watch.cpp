// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system_zone_watch.h"

#include <sys/stat.h>

#include <utility>

// Detects a change by comparing snapshots. Each call to changed() reads the link's target and the
// file's stat data, compares them with the snapshot of the call before and keeps the new one.
// Several changes between two calls are therefore reported as one. When the environment names the
// zone, the file is not looked at.
SystemZoneWatch::SystemZoneWatch(std::string path, bool zoneFromEnvironment)
    : path_(std::move(path)), active_(!zoneFromEnvironment) {}

bool SystemZoneWatch::State::operator==(const State& other) const {
    return exists == other.exists && device == other.device && inode == other.inode &&
           size == other.size && modified.tv_sec == other.modified.tv_sec &&
           modified.tv_nsec == other.modified.tv_nsec;
}

SystemZoneWatch::State SystemZoneWatch::read() const {
    State state;
    // One stat, the same the C library makes to decide whether to reread the zone: it follows
    // the link, so a relink to another zone is another file (inode), a file replaced under the
    // same name another inode, a file mounted over it another device and inode. A link to the
    // very same file (a hard link of the same zone data) changes no local time.
    struct stat info {};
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
