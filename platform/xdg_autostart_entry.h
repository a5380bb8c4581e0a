// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include "autostart_entry.h"

// The entry as an XDG autostart desktop file "vantilo.desktop" in the machine-wide autostart
// folder: "autostart" in the first folder of XDG_CONFIG_DIRS (default /etc/xdg). The folder is
// not created: a missing or unwritable folder means no entry, as a missing key would.
class XdgAutostartEntry final : public AutostartEntry {
public:
    void SetAutostart(const QString& AppName, const QString& AppTitle, bool bRegister) override;
};

// The machine-wide autostart folder, read from the environment at each call.
QString MachineAutostartFolder();

// The full path of the entry file.
QString AutostartEntryPath();

// One argument of an Exec line, quoted and escaped so that a launcher hands exactly this text
// to the program: double quotes around it, a backslash before '"', '`', '$' and '\', "%%" for
// '%', and then the string escapes of the file format (so a literal backslash becomes four).
QString DesktopExecArgument(const QString& argument);

// The whole desktop file that starts the executable at path under the given name.
QString AutostartEntryText(const QString& executablePath, const QString& name);
