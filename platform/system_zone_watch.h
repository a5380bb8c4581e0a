// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Notices when the system's time zone changes while the program runs. Without TZ the C
// library takes the zone from /etc/localtime, which `timedatectl set-timezone` relinks to
// another zone and an update of the zone data replaces. The C library rereads it only when
// tzset() runs and sees the file's identity changed; Qt's local time calls tzset() on every
// conversion, but QTimeZone::systemTimeZone() keeps the zone it made for the link's name.
// So the program converts through QDateTime's local time alone, and this watch tells it when
// to say so and to run tzset() for anything else that reads the C library's zone.
#include <sys/types.h>

#include <ctime>
#include <string>

class SystemZoneWatch {
public:
    // Watches `path` when the environment leaves the zone to it (TZ unset); else never reports.
    explicit SystemZoneWatch(std::string path = "/etc/localtime", bool zoneFromEnvironment = false);

    // True once after each change of the file: another link target, another file, new
    // contents (as the C library sees it: another device, inode, size or modification time). The
    // first call only takes the file's present state.
    bool changed();

private:
    struct State {
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
        bool operator==(const State& other) const;
    };
    State read() const;

    std::string path_;
    bool active_;
    bool known_ = false;
    State last_;
};
