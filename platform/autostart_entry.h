// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// Starting the program with the user's desktop session: one entry per program, the user's own.
class AutostartEntry {
public:
    virtual ~AutostartEntry() = default;
    // With bRegister, writes the entry AppTitle that starts the executable AppName (replacing an
    // earlier one); otherwise removes it. Returns what went wrong (the system's words), empty
    // when the entry is as asked.
    virtual QString SetAutostart(const QString& AppName, const QString& AppTitle,
                                 bool bRegister) = 0;
};
