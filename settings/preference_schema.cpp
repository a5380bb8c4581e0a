// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/preference_schema.h"

#include "timing/alarm_model.h"

namespace {

// A window larger than this is no clock; a smaller one could not be grabbed again.
constexpr int MaxFloatingSide = 8000;
constexpr int MinFloatingSide = 20;
// Window places beyond this lie on no screen there is.
constexpr int FarthestPlace = 32000;

constexpr PreferenceKey Flag(const char* group, const char* name, bool& (*flag)(Preferences&),
                             bool defaultValue, const char* control = nullptr) {
    return {group, name, PreferenceKind::Flag, flag, nullptr, 0, 1, defaultValue, control};
}

constexpr PreferenceKey Number(const char* group, const char* name, int& (*number)(Preferences&),
                               int minimum, int maximum, int defaultValue,
                               const char* control = nullptr,
                               bool (*written)(const Preferences&) = nullptr) {
    return {group,   name,    PreferenceKind::Number, nullptr, number,
            minimum, maximum, defaultValue,           control, written};
}

#define VANTILO_MEMBER(type, member) [](Preferences& p) -> type& { return p.member; }

bool WindowPlaceKnown(const Preferences& p) {
    return p.windowPlaceKnown;
}
bool FloatingPlaceKnown(const Preferences& p) {
    return p.floatingPlaceKnown;
}

// The running of the countdown is bound to its switch but has no key: a countdown starts
// stopped.
const PreferenceKey Schema[] = {
    Flag("main", "hourlyChime", VANTILO_MEMBER(bool, hourlyChime), true, "hourlyChimeBox"),
    Flag("main", "quarterChime", VANTILO_MEMBER(bool, quarterChime), true, "quarterChimeBox"),
    Flag("main", "beeper", VANTILO_MEMBER(bool, beeper), false, "beeperBox"),
    Flag("main", "alarm", VANTILO_MEMBER(bool, alarm), false, "alarmBox"),
    Number("main", "beeperInterval", VANTILO_MEMBER(int, beeperInterval), 1, 900, 30,
           "beeperIntervalEdit"),
    Number("main", "beeperCount", VANTILO_MEMBER(int, beeperCount), 1, 10, 1, "beeperCountEdit"),
    Number("main", "alarmHour", VANTILO_MEMBER(int, alarmHour), 0, 23, 1, "alarmHourEdit"),
    Number("main", "alarmMinute", VANTILO_MEMBER(int, alarmMinute), 0, 60, 1, "alarmMinuteEdit"),
    Number("main", "alarmSecond", VANTILO_MEMBER(int, alarmSecond), 0, 60, 1, "alarmSecondEdit"),
    Number("main", "snoozeMinutes", VANTILO_MEMBER(int, snoozeMinutes),
           AlarmModel::MinSnoozeMinutes, AlarmModel::MaxSnoozeMinutes, 5),
    // A snoozed alarm rings again at this moment, also after a restart.
    {"main", "alarmSnoozedUntil", PreferenceKind::Moment, nullptr, nullptr, 0, 0, 0, nullptr,
     [](const Preferences& p) { return p.alarmSnoozedUntil > 0; }},
    Number("main", "countdownHours", VANTILO_MEMBER(int, countdownHours), 0, 9999, 0,
           "countdownHoursEdit"),
    Number("main", "countdownMinutes", VANTILO_MEMBER(int, countdownMinutes), 0, 9999, 1,
           "countdownMinutesEdit"),
    Number("main", "countdownSeconds", VANTILO_MEMBER(int, countdownSeconds), 0, 99999, 0,
           "countdownSecondsEdit"),
    Flag("main", nullptr, VANTILO_MEMBER(bool, countdownOn), false, "countdownBox"),
    Number("main", "volume", VANTILO_MEMBER(int, volume), 1, 127, 30, "volumeEdit"),
    Number("main", "clockSize", VANTILO_MEMBER(int, clockSize), 5, 50, 20, "clockSizeSlider"),
    Flag("main", "autostart", VANTILO_MEMBER(bool, autostart), false, "autostartBox"),
    // Until the user picks a language the system's rules at every start.
    {"main", "language", PreferenceKind::Language, nullptr, nullptr, 0, 0, 0, "languageBox",
     [](const Preferences& p) { return !p.language.isEmpty(); }},
    // A window's place is that of its frame's top left corner.
    Number(
        "main", "windowX", [](Preferences& p) -> int& { return p.windowPlace.rx(); },
        -FarthestPlace, FarthestPlace, 0, nullptr, WindowPlaceKnown),
    Number(
        "main", "windowY", [](Preferences& p) -> int& { return p.windowPlace.ry(); },
        -FarthestPlace, FarthestPlace, 0, nullptr, WindowPlaceKnown),
    Number("floating", "period", VANTILO_MEMBER(int, floatingPeriod), 1, 999999, 30, "periodEdit"),
    // No size until the window has one (-1: QSize's invalid size).
    Number(
        "floating", "width", [](Preferences& p) -> int& { return p.floatingSize.rwidth(); },
        MinFloatingSide, MaxFloatingSide, -1),
    Number(
        "floating", "height", [](Preferences& p) -> int& { return p.floatingSize.rheight(); },
        MinFloatingSide, MaxFloatingSide, -1),
    Number(
        "floating", "x", [](Preferences& p) -> int& { return p.floatingPlace.rx(); },
        -FarthestPlace, FarthestPlace, 0, nullptr, FloatingPlaceKnown),
    Number(
        "floating", "y", [](Preferences& p) -> int& { return p.floatingPlace.ry(); },
        -FarthestPlace, FarthestPlace, 0, nullptr, FloatingPlaceKnown),
    Flag("floating", "framed", VANTILO_MEMBER(bool, floatingFramed), true),
    Flag("floating", "automaticColour", VANTILO_MEMBER(bool, automaticColour), true),
    // Black where no fixed colour was chosen or it cannot be read.
    {"floating", "colour", PreferenceKind::Colour, nullptr, nullptr, 0, 0, 0, nullptr,
     [](const Preferences& p) { return !p.automaticColour; }},
    Flag("floating", "shown", VANTILO_MEMBER(bool, floatingShown), false),
};

#undef VANTILO_MEMBER

// No key has been renamed yet. A rename adds a line {version that renamed it, "group/old",
// "group/new"} and raises SettingsVersion.
constexpr std::span<const RenamedKey> Renamed{};

}  // namespace

Preferences::Preferences() {
    for (const PreferenceKey& key : Schema) {
        if (key.flag) key.flag(*this) = key.defaultValue != 0;
        if (key.number) key.number(*this) = key.defaultValue;
    }
}

std::span<const PreferenceKey> PreferenceSchema() {
    return Schema;
}

const QStringList& OfferedLanguages() {
    static const QStringList languages{QStringLiteral("de"), QStringLiteral("en")};
    return languages;
}

std::span<const RenamedKey> RenamedKeys() {
    return Renamed;
}

std::string CurrentKeyName(std::string key, int fileVersion, std::span<const RenamedKey> renamed) {
    for (const RenamedKey& rename : renamed) {
        if (fileVersion < rename.since && key == rename.before) key = rename.after;
    }
    return key;
}
