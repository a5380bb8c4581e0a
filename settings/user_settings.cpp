// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/user_settings.h"

#include <sys/stat.h>

#include <QColor>
#include <QFile>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdio>
#include <optional>

#include "settings/settings_file.h"

namespace {

// Changes are gathered this long before they are written: a drag of the floating clock or a
// held spin box arrow makes one write, not dozens.
constexpr int SaveDelayMs = 500;
// Problems of a damaged file listed one per line; the rest are counted.
constexpr std::size_t ListedProblems = 20;

// The "group/name" form is the key of values_ and reported_ and the form the rename table uses, so
// all lookups must build it the same way.
std::string Key(const char* group, const char* name) {
    return std::string(group) + '/' + name;
}

std::string Numbered(const char* name, int number) {
    return name + std::to_string(number);
}

// Every key a setting is kept under today, as "group/name". The names differ between the
// groups, so a key below a section header that cannot be read is still known by its name.
const std::set<std::string>& KnownKeys() {
    // Built once, at the first call, from the same schema that reading and writing walk; a new
    // schema entry with a name is known here without further change.
    static const std::set<std::string> keys = [] {
        std::set<std::string> all;
        all.insert(Key(VersionGroup, VersionKey));
        for (const PreferenceKey& entry : PreferenceSchema()) {
            // An entry without a name only binds a control and has no key in the file, so a line
            // for it counts as unknown.
            if (entry.name) all.insert(Key(entry.group, entry.name));
        }
        for (int n = 1; n <= UserSettings::RememberedFormulas; ++n) {
            all.insert(Key("history", Numbered("formula", n).c_str()));
            all.insert(Key("history", Numbered("result", n).c_str()));
        }
        return all;
    }();
    return keys;
}

// Compares the whole part after the slash, not just an ending. For "main/alarm" and "alarm" the
// character at 10 - 5 - 1 = 4 is the slash, so it matches; "main/beeper" and "eeper" have a 'b'
// there and do not.
bool HasName(const std::string& key, const std::string& name) {
    return key.size() > name.size() && key.ends_with(name) &&
           key[key.size() - name.size() - 1] == '/';
}

// The known key of this name in whichever group has it, today or before a rename.
std::optional<std::string> KnownByName(const std::string& name,
                                       std::span<const RenamedKey> renamed) {
    for (const std::string& key : KnownKeys()) {
        if (HasName(key, name)) return key;
    }
    // Today's names go first; an old name is returned as it was, and followRenames() later turns
    // it into the new one or rejects it.
    for (const RenamedKey& rename : renamed) {
        if (HasName(rename.before, name)) return rename.before;
    }
    return std::nullopt;
}

// Old names count as known here whatever the file's version, because the version is itself one of
// the keys still being collected.
bool IsKnown(const std::string& key, std::span<const RenamedKey> renamed) {
    return KnownKeys().contains(key) ||
           std::any_of(renamed.begin(), renamed.end(),
                       [&](const RenamedKey& rename) { return key == rename.before; });
}

std::string Quoted(std::string_view text) {
    return '"' + settings_file::Printable(text) + '"';
}

std::string Utf8(const QString& text) {
    return text.toUtf8().toStdString();
}

// Bytes that are not valid UTF-8 become replacement characters, so a damaged value still yields a
// text that the later checks can judge.
QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// These are the words readBool() accepts, so a written flag reads back as it was.
std::string BoolText(bool value) {
    return value ? "true" : "false";
}

}  // namespace

QString UserSettings::DefaultPath() {
    // QSettings' own user-scope INI file would be vantilo.ini; the agreed name is .conf.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/vantilo/vantilo.conf");
}

// Only stores references and prepares the timer: nothing is read before restore(), and no change
// is heard before watch(). The windows, the file calls and the table behind `renamed` are not
// owned and must outlive their use here.
UserSettings::UserSettings(const QString& path, PlacedWindow& mainWindow,
                           PlacedWindow& floatingClock, FileCalls& files,
                           std::span<const RenamedKey> renamed)
    : path_(path),
      mainWindow_(mainWindow),
      floatingClock_(floatingClock),
      files_(files),
      renamed_(renamed) {
    saveTimer_ = new QTimer(this);
    // Single shot: each run of the timer leads to one save(), and only a further change starts it
    // again.
    saveTimer_->setSingleShot(true);
    saveTimer_->setInterval(SaveDelayMs);
    connect(saveTimer_, &QTimer::timeout, this, [this] { save(); });
}

UserSettings::~UserSettings() {
    // While watching, the windows hold a pointer to this object, which must be taken back before
    // it goes. Nothing is saved here; pending changes are written by programEnded() or
    // flushAtExit().
    if (watching_) setKeepers(nullptr);
}

// --- Reading ----------------------------------------------------------------------------

void UserSettings::report(const std::string& key, const std::string& text) {
    // Each key is named once, however often the file gets it wrong.
    if (!key.empty() && !reported_.insert(key).second) return;
    problems_.push_back(text);
}

// Sorts the parsed lines into values_, each with its line number for later messages. Values are
// only stored here; whether one fits its setting is checked when read() asks for it.
void UserSettings::take(const settings_file::Parsed& parsed) {
    const auto at = [](int line) { return "line " + std::to_string(line) + ": "; };
    for (const auto& bad : parsed.bad) {
        report({}, at(bad.number) +
                       (bad.header ? "the section header " + Quoted(bad.text) +
                                         " cannot be read; the keys below it count by their name"
                                   : Quoted(bad.text) + " is no setting; it is ignored"));
    }
    for (const auto& line : parsed.keys) {
        std::optional<std::string> key;
        if (line.section) {
            const std::string full = *line.section + '/' + line.key;
            if (IsKnown(full, renamed_)) key = full;
        } else {
            // Without a readable header the group is unknown, so the name alone must decide; this
            // works only as long as no two groups share a key name.
            key = KnownByName(line.key, renamed_);
        }
        if (!key) {
            const std::string where = line.section
                                          ? " in [" + settings_file::Printable(*line.section) + "]"
                                          : " below an unreadable section header";
            // The "?" keeps unknown names apart from real keys in reported_, so a report of one
            // cannot silence a report of the other.
            report("?" + (line.section ? *line.section : std::string()) + '/' + line.key,
                   at(line.number) + "unknown key " + Quoted(line.key) + where + "; it is ignored");
            continue;
        }
        if (!line.value) {
            report(*key, at(line.number) + "the value " + Quoted(line.written) + " of " + *key +
                             " cannot be read; its default is used");
            continue;
        }
        // A later readable line for the same key replaces an earlier one, together with its line
        // number.
        values_[*key] = {*line.value, line.number};
    }
    // Must wait until all lines are in: the version and a key's new name may stand anywhere in the
    // file.
    followRenames();
}

// Moves values found under old names to today's names, so that the readers only need to know the
// current schema. It has to run before any of them looks up a renamed key.
void UserSettings::followRenames() {
    // A file without a version, or with one that is no number, counts as version 0 and so as older
    // than every rename with a higher `since`.
    const int version = readInt(VersionGroup, VersionKey, 0, INT_MAX, 0);
    if (version > SettingsVersion) {
        report({}, "it was written by a newer Vantilo (settings version " +
                       std::to_string(version) + "); keys this one does not know are ignored");
    }
    for (const RenamedKey& rename : renamed_) {
        const auto old = values_.find(rename.before);
        if (old == values_.end()) continue;
        // The value is moved out before the erase, which destroys the entry that `old` points to.
        Found found = std::move(old->second);
        values_.erase(old);
        // With a rename since version 2, a file of version 1 has its value moved, while in a file
        // of version 2 the old name is only reported.
        if (version >= rename.since) {
            // Renamed before the file was written: the old name is no key of its version.
            const std::string name = rename.before;
            report("?" + name, "line " + std::to_string(found.line) + ": unknown key " +
                                   Quoted(name.substr(name.find('/') + 1)) + " in [" +
                                   name.substr(0, name.find('/')) + "]; it is ignored");
            continue;
        }
        // Follows the whole chain: if a later rename changed the new name again, the value lands
        // under the last one at once.
        const std::string key = CurrentKeyName(rename.before, version, renamed_);
        // Where the file has the key under its new name too, that one counts.
        values_.try_emplace(key, std::move(found));
    }
}

void UserSettings::printReport() const {
    // The limit is raised to 400 bytes because the default of 60 would cut many ordinary paths.
    const std::string file = settings_file::Printable(Utf8(path_), 400);
    for (std::size_t i = 0; i < problems_.size() && i < ListedProblems; ++i) {
        std::fprintf(stderr, "vantilo: settings file %s, %s\n", file.c_str(), problems_[i].c_str());
    }
    // With 25 problems, 20 are listed above and this line counts the other 5.
    if (problems_.size() > ListedProblems) {
        std::fprintf(stderr, "vantilo: settings file %s: %zu more problems not listed\n",
                     file.c_str(), problems_.size() - ListedProblems);
    }
}

// Null when the file gave no usable line for the key. The pointer leads into values_ and holds
// only until that entry is erased or the map is cleared.
const UserSettings::Found* UserSettings::find(const char* group, const char* name) const {
    const auto found = values_.find(Key(group, name));
    return found == values_.end() ? nullptr : &found->second;
}

// Spaces around the word and its letter case do not matter, so " TRUE " is true. Any other text,
// "1" included, is reported and gives the fallback; a missing key gives it silently.
bool UserSettings::readBool(const char* group, const char* name, bool fallback) {
    const Found* found = find(group, name);
    if (!found) return fallback;
    const QString text = FromUtf8(found->value).trimmed().toLower();
    if (text == QLatin1String("true")) return true;
    if (text == QLatin1String("false")) return false;
    report(Key(group, name), "line " + std::to_string(found->line) + ": the value " +
                                 Quoted(found->value) + " of " + Key(group, name) +
                                 " is neither true nor false; " + BoolText(fallback) + " is used");
    return fallback;
}

// A text that is no whole number gives the fallback, but a number outside the range gives the
// nearest bound. For 1 to 900 with fallback 30, "12x" gives 30, "1200" gives 900 and "-5" gives 1;
// each is reported.
int UserSettings::readInt(const char* group, const char* name, int minimum, int maximum,
                          int fallback) {
    const Found* found = find(group, name);
    if (!found) return fallback;
    const std::string key = Key(group, name);
    const std::string line = "line " + std::to_string(found->line) + ": ";
    std::string_view text = found->value;
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // std::from_chars takes a minus sign but no plus sign, so a leading plus is removed first.
    if (text.starts_with('+')) text.remove_prefix(1);
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must reach to the end of the text, or "12x" would pass as 12. Overflow is let
    // through, since such a text is a number and is handled as one below.
    if (text.empty() || end != text.data() + text.size() ||
        (error != std::errc() && error != std::errc::result_out_of_range)) {
        report(key, line + "the value " + Quoted(found->value) + " of " + key +
                        " is no whole number; " + std::to_string(fallback) + " is used");
        return fallback;
    }
    if (error == std::errc::result_out_of_range) {
        // On overflow std::from_chars leaves value at 0, so the sign of the text has to choose the
        // bound.
        value = text.starts_with('-') ? minimum : maximum;
    }
    // The clamp is done in long long, before the cast, so a value too large for int cannot wrap
    // into the range.
    const int kept = static_cast<int>(std::clamp<long long>(value, minimum, maximum));
    if (error != std::errc() || value != kept) {
        report(key, line + "the value " + Quoted(found->value) + " of " + key + " lies outside " +
                        std::to_string(minimum) + " to " + std::to_string(maximum) + "; " +
                        std::to_string(kept) + " is used");
    }
    return kept;
}

// Returns 0 for "not snoozed". Unlike readInt() it clamps nothing: a moment that overflows or is
// not positive has no sensible nearest value and is reported and dropped.
std::int64_t UserSettings::readMoment(const char* group, const char* name) {
    const Found* found = find(group, name);
    if (!found) return 0;
    std::string_view text = found->value;
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || end != text.data() + text.size() || error != std::errc() || value <= 0) {
        report(Key(group, name), "line " + std::to_string(found->line) + ": the value " +
                                     Quoted(found->value) + " of " + Key(group, name) +
                                     " is no moment; it is ignored");
        return 0;
    }
    return value;
}

// Overlays the file's values on the preferences passed in. Each member's present value serves as
// its own fallback, so a key that is missing leaves it unchanged.
Preferences UserSettings::read(Preferences preferences) {
    for (const PreferenceKey& entry : PreferenceSchema()) {
        if (!entry.name) continue;
        switch (entry.kind) {
            case PreferenceKind::Flag: {
                bool& flag = entry.flag(preferences);
                flag = readBool(entry.group, entry.name, flag);
                break;
            }
            case PreferenceKind::Number: {
                int& number = entry.number(preferences);
                number = readInt(entry.group, entry.name, entry.minimum, entry.maximum, number);
                break;
            }
            case PreferenceKind::Language:
                if (const Found* found = find(entry.group, entry.name)) {
                    const QString language = FromUtf8(found->value).trimmed();
                    // The comparison is exact in letter case: "de" is offered, "DE" is reported
                    // and leaves the language as it came in.
                    if (OfferedLanguages().contains(language)) {
                        preferences.language = language;
                    } else {
                        report(Key(entry.group, entry.name),
                               "line " + std::to_string(found->line) + ": the language " +
                                   Quoted(found->value) + " is not offered; the system's is used");
                    }
                }
                break;
            // Depends on the order of the schema: "automaticColour" stands before "colour", so the
            // flag already holds the file's value here. Moving the colour ahead of it would test
            // the old flag.
            case PreferenceKind::Colour:
                // A fixed colour that is missing or cannot be read is black.
                if (preferences.automaticColour) break;
                preferences.fixedColour = Qt::black;
                if (const Found* found = find(entry.group, entry.name)) {
                    const QColor written(FromUtf8(found->value).trimmed());
                    if (written.isValid()) {
                        preferences.fixedColour = written;
                    } else {
                        report(Key(entry.group, entry.name),
                               "line " + std::to_string(found->line) + ": the colour " +
                                   Quoted(found->value) + " cannot be read; black is used");
                    }
                }
                break;
            case PreferenceKind::Moment:
                preferences.alarmSnoozedUntil = readMoment(entry.group, entry.name);
                break;
        }
    }
    // One coordinate is enough; the other keeps the value it came in with. The places are written
    // only once known, so a key in the file means that there was one.
    if (find("main", "windowX") || find("main", "windowY")) preferences.windowPlaceKnown = true;
    if (find("floating", "x") || find("floating", "y")) preferences.floatingPlaceKnown = true;
    return preferences;
}

// Gathers the state from the windows each time instead of keeping a copy. The floating clock
// writes last, so its members win over what the main window left there.
Preferences UserSettings::current() const {
    // The main window's share is the whole value but the floating clock's part.
    Preferences preferences;
    mainWindow_.keepSettings(preferences);
    floatingClock_.keepSettings(preferences);
    // Once the program has ended the floating clock is closed too and would report itself hidden,
    // so the answer noted in programEnding() is used.
    if (ended_) preferences.floatingShown = floatingShownAtClose_;
    return preferences;
}

// Runs the whole path from file to windows: ReadFile, Parse, take() into values_, read() over the
// windows' present state, then the windows' own restore calls. Everything left from an earlier
// call is cleared first, so it can be run again.
void UserSettings::restore() {
    values_.clear();
    reported_.clear();
    problems_.clear();
    keepUnreadFile_ = false;
    fileContent_.clear();
    // An earlier run that ended in the middle of a write left its temporary file.
    const int leftovers =
        settings_file::RemoveLeftovers(QFile::encodeName(path_).toStdString(), files_);
    if (leftovers > 0) {
        std::fprintf(stderr, "vantilo: removed %d unfinished settings file(s) of an earlier run\n",
                     leftovers);
    }
    const settings_file::Reading reading =
        settings_file::ReadFile(QFile::encodeName(path_).toStdString(), LargestFile, files_);
    switch (reading.outcome) {
        case settings_file::Reading::Outcome::Missing:
            break;
        case settings_file::Reading::Outcome::Failed:
            // Makes save() leave the file alone for as long as it exists, since its unread content
            // would otherwise be lost to the defaults.
            keepUnreadFile_ = true;
            report({}, "it cannot be read (" + reading.error +
                           "); the defaults are used, and the file is not replaced");
            break;
        case settings_file::Reading::Outcome::Read:
            if (reading.cut) {
                report({}, "it is larger than " + std::to_string(LargestFile >> 20) +
                               " MiB; only its beginning is read");
            }
            take(settings_file::Parse(reading.content));
            // The content of a cut file is only its beginning and must not stand for the whole in
            // the comparison in save(). Left empty, it makes the next changed state be written.
            if (!reading.cut) fileContent_ = reading.content;
            break;
    }

    // What the file lacks or gets wrong keeps what the windows have now.
    const Preferences preferences = read(current());
    mainWindow_.restoreSettings(preferences);
    floatingClock_.restoreSettings(preferences);
    floatingShown_ = preferences.floatingShown;
    restoreHistory();
    // Comes last because read() and restoreHistory() still add problems of their own.
    printReport();
}

// Pairs "formulaN" with "resultN" by number. Gaps are skipped and the order kept: formula1 and
// formula3 become the first and second entry, and are numbered 1 and 2 when next written.
void UserSettings::restoreHistory() {
    QList<FormulaHistoryEntry> entries;
    for (int n = 1; n <= RememberedFormulas; ++n) {
        const Found* formula = find("history", Numbered("formula", n).c_str());
        const Found* result = find("history", Numbered("result", n).c_str());
        if (!formula) {
            if (result) {
                report(Key("history", Numbered("result", n).c_str()),
                       "line " + std::to_string(result->line) + ": history/result" +
                           std::to_string(n) + " has no formula; it is ignored");
            }
            continue;
        }
        // A formula without a result is valid: it is one the calculator rejected.
        FormulaHistoryEntry entry{FromUtf8(formula->value), std::nullopt};
        if (result) entry.result = FromUtf8(result->value);
        entries.append(entry);
    }
    if (!entries.isEmpty()) mainWindow_.restoreFormulas(entries);
}

// --- Writing ----------------------------------------------------------------------------

std::vector<settings_file::Section> UserSettings::currentState() const {
    Preferences preferences = current();
    // The version goes in first and is always the current one, so a file from an older version
    // loses its old key names with the first write.
    settings_file::Section main{"main", {{VersionKey, std::to_string(SettingsVersion)}}};
    settings_file::Section floating{"floating", {}};
    for (const PreferenceKey& entry : PreferenceSchema()) {
        // Skips bound controls without a key, and settings whose condition does not hold, such as
        // a window place not yet known. Their absence from the file is what read() takes as "not
        // set".
        if (!entry.name || (entry.written && !entry.written(preferences))) continue;
        std::string value;
        switch (entry.kind) {
            case PreferenceKind::Flag:
                value = BoolText(entry.flag(preferences));
                break;
            case PreferenceKind::Number:
                value = std::to_string(entry.number(preferences));
                break;
            case PreferenceKind::Language:
                value = Utf8(preferences.language);
                break;
            case PreferenceKind::Colour:
                value = Utf8(preferences.fixedColour.name());
                break;
            case PreferenceKind::Moment:
                value = std::to_string(preferences.alarmSnoozedUntil);
                break;
        }
        (std::string_view(entry.group) == "main" ? main : floating)
            .values.emplace_back(entry.name, std::move(value));
    }

    settings_file::Section history{"history", {}};
    int number = 0;
    for (const FormulaHistoryEntry& entry : mainWindow_.keptFormulas()) {
        // The list is newest first, so the limit drops the oldest formulas.
        if (number == RememberedFormulas) break;
        // A formula that long was pasted, not typed: not worth a place in the file.
        if (entry.formula.size() > LongestRememberedText) continue;
        // Counts only formulas that are kept, so one left out for its length leaves no gap: of
        // three with the second too long, the others become formula1 and formula2.
        ++number;
        history.values.emplace_back(Numbered("formula", number), Utf8(entry.formula));
        if (entry.result) {
            QString result = *entry.result;
            if (result.size() > LongestRememberedText) {
                // Cutting is stable: a result read back at the limit plus "…" is cut to the same
                // text again, so it does not by itself make the file look changed.
                result = result.left(LongestRememberedText) + QChar(0x2026);
            }
            history.values.emplace_back(Numbered("result", number), Utf8(result));
        }
    }
    std::vector<settings_file::Section> sections{main, floating};
    if (!history.values.empty()) sections.push_back(history);
    return sections;
}

// Belongs after restore(): until then changed() ignores what the windows report, so putting the
// file's values into them does not count as a change. A second call does nothing.
void UserSettings::watch() {
    if (watching_) return;
    watching_ = true;
    setKeepers(this);
}

void UserSettings::setKeepers(PlacedWindow::Keeper* keeper) {
    mainWindow_.setSettingsKeeper(keeper);
    floatingClock_.setSettingsKeeper(keeper);
}

void UserSettings::windowChanged() {
    changed();
}

void UserSettings::programEnding() {
    // The end of the program closes the other windows before the main window's closing is
    // over: whether the floating clock was shown is seen now.
    Preferences floating;
    // Only floatingShown is taken from this value; the other members are read again when the state
    // is written.
    floatingClock_.keepSettings(floating);
    floatingShownAtClose_ = floating.floatingShown;
}

void UserSettings::programEnded() {
    // Closing the main window ends the program: the windows' going away is no choice of the
    // user's to remember.
    ended_ = true;
    watching_ = false;
    // ended_ and watching_ are already set at this point, so the windows closing afterwards cannot
    // mark a change, and save() below writes the noted floatingShown.
    setKeepers(nullptr);
    save();
}

void UserSettings::changed() {
    if (!watching_) return;
    dirty_ = true;
    // Starting a running timer begins its wait anew, so the write comes 500 ms after the last
    // change: changes at 0, 300 and 600 ms lead to one save at 1100 ms.
    saveTimer_->start();
}

void UserSettings::flushAtExit() {
    // No longer watching: a failure is said on standard error only, no box can be shown.
    watching_ = false;
    save();
}

// Writes the windows' present state if a change is pending. dirty_ is cleared only when the file
// holds that state, so after a failure the next change or the end of the program tries again.
void UserSettings::save() {
    // A save called directly must also cancel the waiting one, which would otherwise run a second
    // time.
    saveTimer_->stop();
    if (!dirty_) return;
    // What the file holds already is not written again: a start that changes nothing (the
    // windows shown where they were) writes nothing, and asks nothing of a read-only file.
    const std::string content = settings_file::Format(currentState());
    if (content == fileContent_) {
        dirty_ = false;
        writeFailed_ = false;
        return;
    }
    const QByteArray path = QFile::encodeName(path_);
    QString failure;
    if (keepUnreadFile_) {
        // Once the unread file is gone there is nothing left to keep.
        struct stat info {};
        // lstat looks at the entry itself, so a symbolic link counts as present even when its
        // target is gone.
        if (::lstat(path.constData(), &info) == 0) {
            failure = tr("die Datei war beim Start nicht lesbar und wird nicht ersetzt");
        } else {
            keepUnreadFile_ = false;
        }
    }
    // Tested again, not joined by an else, because the block above may just have found the unread
    // file gone; the write then happens in this same call.
    if (!keepUnreadFile_) {
        failure = FromUtf8(settings_file::ReplaceFile(path.toStdString(), content, files_));
    }
    const std::string file = settings_file::Printable(path.toStdString(), 400);
    if (failure.isEmpty()) {
        // Remembers what was written, so that a change later undone by the user is found equal and
        // causes no further write.
        fileContent_ = content;
        dirty_ = false;
        if (writeFailed_)
            std::fprintf(stderr, "vantilo: settings saved again to %s\n", file.c_str());
        writeFailed_ = false;
        return;
    }
    // Printed at the first failure of a row, not at each new try. A success clears writeFailed_,
    // so a later failure is printed again, whereas failureShown_ stays set and the window is not
    // told twice.
    if (!writeFailed_) {
        std::fprintf(stderr,
                     "vantilo: the settings cannot be saved to %s (%s); the file stays as it "
                     "was, and saving is tried again at the next change\n",
                     file.c_str(), failure.toLocal8Bit().constData());
    }
    writeFailed_ = true;
    // Said once in the window, and not while the program ends: nothing may hold that up.
    if (watching_ && !failureShown_) {
        failureShown_ = true;
        mainWindow_.warnAboutSettings(
            tr("Die Einstellungen können nicht gespeichert werden (%1).\nDie Datei %2 "
               "bleibt, wie sie war; Vantilo versucht es bei der nächsten Änderung und "
               "beim Beenden wieder.")
                .arg(failure, path_));
    }
}
