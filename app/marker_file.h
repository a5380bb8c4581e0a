// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the autostart marker file back.
#include <QString>

#include <optional>

// A text as a boolean: a number (non-zero is true), or "true" / "false" in any letter case.
// Nothing for any other text.
std::optional<bool> TextToBool(const QString& text);

struct MarkerReading {
    bool exists = false;
    std::optional<bool> checked;  // empty when the first line is missing or not a boolean
    QString error;                // what to tell the user then
};

// Reads the first line of the marker file at path.
MarkerReading ReadMarkerFile(const QString& path);
