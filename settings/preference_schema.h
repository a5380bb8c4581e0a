// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every setting the user makes, declared once: its group and key in the settings file, its
// kind, its default, its allowed range, the member of Preferences that holds it and the
// control that sets it. Reading and writing the file, the range checks, the defaults of
// Preferences and the binding of the windows' controls all follow this table.
#include <QStringList>

#include <span>
#include <string>

#include "settings/preferences.h"

enum class PreferenceKind {
    Flag,      // true or false
    Number,    // a whole number within minimum to maximum
    Language,  // the name of an offered interface language, empty until picked
    Colour,    // a colour name ("#123456")
    Moment,    // seconds since the epoch, written only while not 0
};

struct PreferenceKey {
    const char* group;  // the file's section and the window whose control sets it
    const char* name;   // the key in the file; null: the control is bound, the value not kept
    PreferenceKind kind;
    bool& (*flag)(Preferences&) = nullptr;
    int& (*number)(Preferences&) = nullptr;
    int minimum = 0;
    int maximum = 0;
    int defaultValue = 0;  // of a flag or a number
    // The objectName of the control bound to the value, within its group's window; null: none.
    const char* control = nullptr;
    // Written only while this holds (null: always).
    bool (*written)(const Preferences&) = nullptr;
};

// The keys in the order of the file.
std::span<const PreferenceKey> PreferenceSchema();
// The interface languages the user can pick, in the order of the language box.
const QStringList& OfferedLanguages();

// The version the file is written in. A file without one was written before versions were
// counted: version 0.
inline constexpr int SettingsVersion = 1;
// The key that holds it, first in [main].
inline constexpr char VersionGroup[] = "main";
inline constexpr char VersionKey[] = "version";

// A key that was given a new name: a file older than `since` may hold it under `before`.
// Both are "group/name".
struct RenamedKey {
    int since;
    const char* before;
    const char* after;
};
// Every key renamed so far, oldest first.
std::span<const RenamedKey> RenamedKeys();

// The key a file of fileVersion means by "group/name" today, after every rename since.
std::string CurrentKeyName(std::string key, int fileVersion, std::span<const RenamedKey> renamed);
