// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The values the user sets on the main window and the floating clock, the places of both
// windows (together the Preferences value) and the calculator's last formulas, remembered in
// an INI file: restored at start, written soon after each change and at the end. The keys,
// their ranges and defaults are the schema's (settings/preference_schema.h); each window gives
// and takes its own share through PlacedWindow, so nothing here touches a window.
//
// Reading goes key by key: a damaged line, section or value costs only itself (its setting
// keeps the default, or the nearest allowed value, and one line on standard error names it).
// A file of an older version has its renamed keys read under their new names.
// Writing replaces the file only once the new content is wholly on the disk; a write that
// fails leaves the old file as it was, is said once in the window and is tried again at the
// next change and at the end, with everything as it then is.
#include <QObject>
#include <QString>

#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/file_calls.h"
#include "settings/formula_history.h"
#include "settings/placed_window.h"
#include "settings/preference_schema.h"
#include "settings/preferences.h"

class QTimer;
namespace settings_file {
struct Parsed;
struct Section;
}  // namespace settings_file

class UserSettings final : public QObject, private PlacedWindow::Keeper {
    Q_OBJECT

public:
    // The file of the user's settings: $XDG_CONFIG_HOME/vantilo/vantilo.conf.
    static QString DefaultPath();

    // How many of the calculator's latest formulas are remembered.
    static constexpr int RememberedFormulas = 100;
    // A longer formula is not remembered, a longer result only in part.
    static constexpr int LongestRememberedText = LongestHistoryResult;
    // A larger file is read only this far.
    static constexpr std::size_t LargestFile = 8u << 20;

    // The main window's closing ends the program; it holds the calculator's formulas and says
    // a failed write. The file is read and written through files (tests hand in calls that
    // fail); renamed are the keys renamed so far (tests hand in their own).
    UserSettings(const QString& path, PlacedWindow& mainWindow, PlacedWindow& floatingClock,
                 FileCalls& files = SystemFileCalls(),
                 std::span<const RenamedKey> renamed = RenamedKeys());
    ~UserSettings() override;

    // Puts the remembered values into both windows; call before the main window is first
    // shown. A running countdown and the stopwatch are not remembered: they start stopped.
    void restore();
    // What the user has set, as the windows now stand (what a write puts into the file).
    Preferences current() const;
    // The preferences a file's content gives, over the fallback for what it lacks or gets
    // wrong; the problems are kept for the report.
    Preferences read(Preferences fallback);
    // Whether the floating clock was shown when the settings were last written.
    bool floatingShown() const { return floatingShown_; }
    // From now on every change is written; ends when the main window closes.
    void watch();
    // Writes at once what waits to be written (changes are gathered for a moment first).
    void save();
    // The program ends without its windows closing (the display went away): writes what
    // waits, as the windows last stood, and asks nothing.
    void flushAtExit();
    // The latest write failed; the next change and save() try again.
    bool writeFailed() const { return writeFailed_; }

private:
    struct Found {
        std::string value;
        int line = 0;
    };

    // What the windows tell (PlacedWindow::Keeper).
    void windowChanged() override;
    void programEnding() override;
    void programEnded() override;

    void take(const settings_file::Parsed& parsed);
    // The file's version; its renamed keys under their names of today.
    void followRenames();
    void report(const std::string& key, const std::string& text);
    void printReport() const;
    const Found* find(const char* group, const char* name) const;
    bool readBool(const char* group, const char* name, bool fallback);
    int readInt(const char* group, const char* name, int minimum, int maximum, int fallback);
    // Seconds since the epoch, 0 when missing or unreadable.
    std::int64_t readMoment(const char* group, const char* name);
    void restoreHistory();

    std::vector<settings_file::Section> currentState() const;
    void changed();
    void setKeepers(PlacedWindow::Keeper* keeper);

    QString path_;
    PlacedWindow& mainWindow_;
    PlacedWindow& floatingClock_;
    FileCalls& files_;
    std::span<const RenamedKey> renamed_;

    // What the file held, by "group/name", and what was wrong with it.
    std::map<std::string, Found> values_;
    std::set<std::string> reported_;
    std::vector<std::string> problems_;

    bool floatingShown_ = false;
    bool floatingShownAtClose_ = false;  // as the main window was being closed
    bool ended_ = false;                 // the main window was closed: the program ends

    std::string fileContent_;  // what the file holds, as read or last written
    // An existing file that could not be read is never replaced: it may hold what the user set.
    bool keepUnreadFile_ = false;
    bool watching_ = false;
    bool dirty_ = false;
    bool writeFailed_ = false;
    bool failureShown_ = false;
    QTimer* saveTimer_ = nullptr;
};
