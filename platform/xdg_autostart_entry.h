// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include "platform/autostart_entry.h"

// The entry as an XDG autostart desktop file "vantilo.desktop" in the user's own autostart
// folder: "autostart" in XDG_CONFIG_HOME (default ~/.config), created when missing. The
// machine-wide folders (XDG_CONFIG_DIRS, /etc/xdg) are for the system's administrator: an
// ordinary user cannot write them, and an entry there would start the program for every user.
class XdgAutostartEntry final : public AutostartEntry {
public:
    QString SetAutostart(const QString& AppName, const QString& AppTitle, bool bRegister) override;
};

// The user's autostart folder, read from the environment at each call: an absolute
// XDG_CONFIG_HOME, else HOME's ".config".
QString UserAutostartFolder();

// The full path of the entry file.
QString AutostartEntryPath();

// One argument of an Exec line, quoted and escaped so that a launcher hands exactly this text
// to the program: double quotes around it, a backslash before '"', '`', '$' and '\', "%%" for
// '%', and then the string escapes of the file format (so a literal backslash becomes four).
QString DesktopExecArgument(const QString& argument);

// The whole desktop file that starts the executable at path under the given name.
QString AutostartEntryText(const QString& executablePath, const QString& name);
