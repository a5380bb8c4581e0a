// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The autostart marker file: reading it back, and keeping an existing one in step.
#include <QString>

#include <optional>

// A text as a boolean: a number (non-zero is true), or "true" / "false" in any letter case.
// Nothing for any other text.
std::optional<bool> TextToBool(const QString& text);

struct MarkerReading {
    enum class Problem { None, Unreadable, Empty, NotBoolean };
    bool exists = false;
    std::optional<bool> checked;  // empty when the first line is missing or not a boolean
    Problem problem = Problem::None;
    QString detail;  // the system's reason (Unreadable) or the first line (NotBoolean)
};

// Reads the first line of the marker file at path.
MarkerReading ReadMarkerFile(const QString& path);

// Writes "-1" or "0" and CR LF to path, replacing the earlier file. The system's reason on
// failure, empty on success.
QString WriteMarkerFile(const QString& path, bool checked);
