// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// Starting the program with the desktop session: one machine-wide entry per program.
class AutostartEntry {
public:
    virtual ~AutostartEntry() = default;
    // With bRegister, writes the entry AppTitle that starts the executable AppName (replacing an
    // earlier one); otherwise removes it. Where the entry cannot be written it does nothing and
    // reports nothing.
    virtual void SetAutostart(const QString& AppName, const QString& AppTitle, bool bRegister) = 0;
};
