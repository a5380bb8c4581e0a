// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/user_settings.h"

#include <sys/stat.h>

#include <QEvent>
#include <QFile>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "settings/screen_place.h"
#include "settings/settings_file.h"
#include "timing/alarm_model.h"
#include "windows/floating/floating_clock.h"
#include "windows/main/main_window.h"

namespace {

// The time a newly shown window takes to get its frame from the desktop.
constexpr int FrameSettleMs = 300;
// Changes are gathered this long before they are written: a drag of the floating clock or a
// held spin box arrow makes one write, not dozens.
constexpr int SaveDelayMs = 500;
// A window larger than this is no clock; a smaller one could not be grabbed again.
constexpr int MaxFloatingSide = 8000;
constexpr int MinFloatingSide = 20;
// Window places beyond this lie on no screen there is.
constexpr int FarthestPlace = 32000;
// Problems of a damaged file listed one per line; the rest are counted.
constexpr std::size_t ListedProblems = 20;

// How a key's value is kept: a switch, a whole number within a range, the language's name, or
// the floating clock's fixed colour.
enum class Kind { Flag, Number, Language, Colour, Moment };

// One key of the file and the member of Preferences it keeps. The order is that of the file.
struct SettingKey {
    const char* group;
    const char* name;
    Kind kind;
    bool& (*flag)(Preferences&) = nullptr;
    int& (*number)(Preferences&) = nullptr;
    int minimum = 0;
    int maximum = 0;
    // Written only while this holds (null: always).
    bool (*written)(const Preferences&) = nullptr;
};

constexpr SettingKey Flag(const char* group, const char* name, bool& (*flag)(Preferences&)) {
    return {group, name, Kind::Flag, flag};
}

constexpr SettingKey Number(const char* group, const char* name, int& (*number)(Preferences&),
                            int minimum, int maximum,
                            bool (*written)(const Preferences&) = nullptr) {
    return {group, name, Kind::Number, nullptr, number, minimum, maximum, written};
}

#define VANTILO_MEMBER(type, member) [](Preferences& p) -> type& { return p.member; }

// The running of the countdown (Preferences::countdownOn) is not among them: a countdown
// starts stopped.
const SettingKey SettingKeys[] = {
    Flag("main", "hourlyChime", VANTILO_MEMBER(bool, hourlyChime)),
    Flag("main", "quarterChime", VANTILO_MEMBER(bool, quarterChime)),
    Flag("main", "beeper", VANTILO_MEMBER(bool, beeper)),
    Flag("main", "alarm", VANTILO_MEMBER(bool, alarm)),
    Number("main", "beeperInterval", VANTILO_MEMBER(int, beeperInterval), 1, 900),
    Number("main", "beeperCount", VANTILO_MEMBER(int, beeperCount), 1, 10),
    Number("main", "alarmHour", VANTILO_MEMBER(int, alarmHour), 0, 23),
    Number("main", "alarmMinute", VANTILO_MEMBER(int, alarmMinute), 0, 60),
    Number("main", "alarmSecond", VANTILO_MEMBER(int, alarmSecond), 0, 60),
    Number("main", "snoozeMinutes", VANTILO_MEMBER(int, snoozeMinutes),
           AlarmModel::MinSnoozeMinutes, AlarmModel::MaxSnoozeMinutes),
    // A snoozed alarm rings again at this moment (seconds since the epoch), also after a
    // restart.
    {"main", "alarmSnoozedUntil", Kind::Moment, nullptr, nullptr, 0, 0,
     [](const Preferences& p) { return p.alarmSnoozedUntil > 0; }},
    Number("main", "countdownHours", VANTILO_MEMBER(int, countdownHours), 0, 9999),
    Number("main", "countdownMinutes", VANTILO_MEMBER(int, countdownMinutes), 0, 9999),
    Number("main", "countdownSeconds", VANTILO_MEMBER(int, countdownSeconds), 0, 99999),
    Number("main", "volume", VANTILO_MEMBER(int, volume), 1, 127),
    Number("main", "clockSize", VANTILO_MEMBER(int, clockSize), 5, 50),
    Flag("main", "autostart", VANTILO_MEMBER(bool, autostart)),
    // Until the user picks a language the system's rules at every start.
    {"main", "language", Kind::Language, nullptr, nullptr, 0, 0,
     [](const Preferences& p) { return !p.language.isEmpty(); }},
    // A window's place is that of its frame's top left corner.
    Number(
        "main", "windowX", [](Preferences& p) -> int& { return p.windowPlace.rx(); },
        -FarthestPlace, FarthestPlace, [](const Preferences& p) { return p.windowPlaceKnown; }),
    Number(
        "main", "windowY", [](Preferences& p) -> int& { return p.windowPlace.ry(); },
        -FarthestPlace, FarthestPlace, [](const Preferences& p) { return p.windowPlaceKnown; }),
    Number("floating", "period", VANTILO_MEMBER(int, floatingPeriod), 1, 999999),
    Number(
        "floating", "width", [](Preferences& p) -> int& { return p.floatingSize.rwidth(); },
        MinFloatingSide, MaxFloatingSide),
    Number(
        "floating", "height", [](Preferences& p) -> int& { return p.floatingSize.rheight(); },
        MinFloatingSide, MaxFloatingSide),
    Number(
        "floating", "x", [](Preferences& p) -> int& { return p.floatingPlace.rx(); },
        -FarthestPlace, FarthestPlace, [](const Preferences& p) { return p.floatingPlaceKnown; }),
    Number(
        "floating", "y", [](Preferences& p) -> int& { return p.floatingPlace.ry(); },
        -FarthestPlace, FarthestPlace, [](const Preferences& p) { return p.floatingPlaceKnown; }),
    Flag("floating", "framed", VANTILO_MEMBER(bool, floatingFramed)),
    Flag("floating", "automaticColour", VANTILO_MEMBER(bool, automaticColour)),
    {"floating", "colour", Kind::Colour, nullptr, nullptr, 0, 0,
     [](const Preferences& p) { return !p.automaticColour; }},
    Flag("floating", "shown", VANTILO_MEMBER(bool, floatingShown)),
};

#undef VANTILO_MEMBER

std::string Key(const char* group, const char* name) {
    return std::string(group) + '/' + name;
}

std::string Numbered(const char* name, int number) {
    return name + std::to_string(number);
}

// Every key a setting is kept under, as "group/name". The names differ between the groups, so
// a key below a section header that cannot be read is still known by its name.
const std::set<std::string>& KnownKeys() {
    static const std::set<std::string> keys = [] {
        std::set<std::string> all;
        for (const SettingKey& entry : SettingKeys) all.insert(Key(entry.group, entry.name));
        for (int n = 1; n <= UserSettings::RememberedFormulas; ++n) {
            all.insert(Key("history", Numbered("formula", n).c_str()));
            all.insert(Key("history", Numbered("result", n).c_str()));
        }
        return all;
    }();
    return keys;
}

// The known key of this name in whichever group has it.
std::optional<std::string> KnownByName(const std::string& name) {
    for (const std::string& key : KnownKeys()) {
        if (key.size() > name.size() && key.ends_with(name) &&
            key[key.size() - name.size() - 1] == '/') {
            return key;
        }
    }
    return std::nullopt;
}

std::string Quoted(std::string_view text) {
    return '"' + settings_file::Printable(text) + '"';
}

std::string Utf8(const QString& text) {
    return text.toUtf8().toStdString();
}

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string BoolText(bool value) {
    return value ? "true" : "false";
}

}  // namespace

QString UserSettings::DefaultPath() {
    // QSettings' own user-scope INI file would be vantilo.ini; the agreed name is .conf.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/vantilo/vantilo.conf");
}

UserSettings::UserSettings(const QString& path, MainWindow& mainWindow,
                           FloatingClock& floatingClock, FileCalls& files)
    : path_(path), mainWindow_(mainWindow), floatingClock_(floatingClock), files_(files) {
    saveTimer_ = new QTimer(this);
    saveTimer_->setSingleShot(true);
    saveTimer_->setInterval(SaveDelayMs);
    connect(saveTimer_, &QTimer::timeout, this, [this] { save(); });
}

UserSettings::~UserSettings() = default;

// --- Reading ----------------------------------------------------------------------------

void UserSettings::report(const std::string& key, const std::string& text) {
    // Each key is named once, however often the file gets it wrong.
    if (!key.empty() && !reported_.insert(key).second) return;
    problems_.push_back(text);
}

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
            if (KnownKeys().contains(full)) key = full;
        } else {
            key = KnownByName(line.key);
        }
        if (!key) {
            const std::string where = line.section
                                          ? " in [" + settings_file::Printable(*line.section) + "]"
                                          : " below an unreadable section header";
            report("?" + (line.section ? *line.section : std::string()) + '/' + line.key,
                   at(line.number) + "unknown key " + Quoted(line.key) + where + "; it is ignored");
            continue;
        }
        if (!line.value) {
            report(*key, at(line.number) + "the value " + Quoted(line.written) + " of " + *key +
                             " cannot be read; its default is used");
            continue;
        }
        values_[*key] = {*line.value, line.number};
    }
}

void UserSettings::printReport() const {
    const std::string file = settings_file::Printable(Utf8(path_), 400);
    for (std::size_t i = 0; i < problems_.size() && i < ListedProblems; ++i) {
        std::fprintf(stderr, "vantilo: settings file %s, %s\n", file.c_str(), problems_[i].c_str());
    }
    if (problems_.size() > ListedProblems) {
        std::fprintf(stderr, "vantilo: settings file %s: %zu more problems not listed\n",
                     file.c_str(), problems_.size() - ListedProblems);
    }
}

const UserSettings::Found* UserSettings::find(const char* group, const char* name) const {
    const auto found = values_.find(Key(group, name));
    return found == values_.end() ? nullptr : &found->second;
}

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

int UserSettings::readInt(const char* group, const char* name, int minimum, int maximum,
                          int fallback) {
    const Found* found = find(group, name);
    if (!found) return fallback;
    const std::string key = Key(group, name);
    const std::string line = "line " + std::to_string(found->line) + ": ";
    std::string_view text = found->value;
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.starts_with('+')) text.remove_prefix(1);
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || end != text.data() + text.size() ||
        (error != std::errc() && error != std::errc::result_out_of_range)) {
        report(key, line + "the value " + Quoted(found->value) + " of " + key +
                        " is no whole number; " + std::to_string(fallback) + " is used");
        return fallback;
    }
    if (error == std::errc::result_out_of_range) {
        value = text.starts_with('-') ? minimum : maximum;
    }
    const int kept = static_cast<int>(std::clamp<long long>(value, minimum, maximum));
    if (error != std::errc() || value != kept) {
        report(key, line + "the value " + Quoted(found->value) + " of " + key + " lies outside " +
                        std::to_string(minimum) + " to " + std::to_string(maximum) + "; " +
                        std::to_string(kept) + " is used");
    }
    return kept;
}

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

Preferences UserSettings::read(Preferences preferences) {
    for (const SettingKey& entry : SettingKeys) {
        switch (entry.kind) {
            case Kind::Flag: {
                bool& flag = entry.flag(preferences);
                flag = readBool(entry.group, entry.name, flag);
                break;
            }
            case Kind::Number: {
                int& number = entry.number(preferences);
                number = readInt(entry.group, entry.name, entry.minimum, entry.maximum, number);
                break;
            }
            case Kind::Language:
                if (const Found* found = find(entry.group, entry.name)) {
                    const QString language = FromUtf8(found->value).trimmed();
                    if (mainWindow_.offeredLanguages().contains(language)) {
                        preferences.language = language;
                    } else {
                        report(Key(entry.group, entry.name),
                               "line " + std::to_string(found->line) + ": the language " +
                                   Quoted(found->value) + " is not offered; the system's is used");
                    }
                }
                break;
            case Kind::Colour:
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
            case Kind::Moment:
                preferences.alarmSnoozedUntil = readMoment(entry.group, entry.name);
                break;
        }
    }
    if (find("main", "windowX") || find("main", "windowY")) preferences.windowPlaceKnown = true;
    if (find("floating", "x") || find("floating", "y")) preferences.floatingPlaceKnown = true;
    return preferences;
}

Preferences UserSettings::current() const {
    Preferences preferences = mainWindow_.preferences();
    preferences.windowPlaceKnown = mainPlaceKnown_;
    preferences.windowPlace = mainWindow_.pos();
    preferences.floatingPeriod = floatingClock_.periodEdit()->value();
    preferences.floatingSize = floatingClock_.size();
    preferences.floatingPlaceKnown = floatingClock_.placed();
    preferences.floatingPlace = floatingClock_.pos();
    preferences.floatingFramed = floatingClock_.framed();
    preferences.automaticColour = automaticColour_;
    preferences.fixedColour = fixedColour_;
    preferences.floatingShown = ended_ ? floatingShownAtClose_ : floatingClock_.isVisible();
    return preferences;
}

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
            if (!reading.cut) fileContent_ = reading.content;
            break;
    }

    // What the file lacks or gets wrong keeps what the windows have now.
    const Preferences preferences = read(current());
    mainWindow_.setPreferences(preferences);
    applyMainWindowPlace(preferences);
    applyFloatingClock(preferences);
    restoreHistory();
    printReport();
}

void UserSettings::applyMainWindowPlace(const Preferences& preferences) {
    if (!preferences.windowPlaceKnown) return;
    // The window takes its size from its layout when it is first shown.
    QSize size = mainWindow_.sizeHint();
    if (!size.isValid()) size = mainWindow_.size();
    restoredMainPlace_ =
        KeptOnScreen(QRect(preferences.windowPlace, size), AvailableScreenAreas()).topLeft();
    mainWindow_.move(*restoredMainPlace_);
    mainPlaceKnown_ = true;
}

void UserSettings::applyFloatingClock(const Preferences& preferences) {
    floatingClock_.periodEdit()->setValue(preferences.floatingPeriod);
    // Wherever it was, the clock comes back whole on a screen there is now.
    const QRect place = KeptOnScreen(QRect(preferences.floatingPlace, preferences.floatingSize),
                                     AvailableScreenAreas());
    floatingClock_.resize(place.size());
    // Without a place of its own the clock opens beside the main window when first shown.
    if (preferences.floatingPlaceKnown) {
        floatingClock_.placeClock(place.topLeft());
        restoredFloatingPlace_ = place.topLeft();
    }
    if (!preferences.floatingFramed && floatingClock_.framed()) floatingClock_.hideFrame();
    automaticColour_ = preferences.automaticColour;
    if (!automaticColour_) {
        fixedColour_ = preferences.fixedColour;
        floatingClock_.setFixedColour(fixedColour_);
    }
    floatingShown_ = preferences.floatingShown;
}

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
        FormulaHistoryEntry entry{FromUtf8(formula->value), std::nullopt};
        if (result) entry.result = FromUtf8(result->value);
        entries.append(entry);
    }
    if (!entries.isEmpty()) mainWindow_.setFormulaHistory(entries);
}

namespace {

// Puts a shown window's frame at the place meant for it: before the first showing the desktop
// may have put the window's inside there instead, its frame being unknown then.
void PutFrameAt(QWidget& window, std::optional<QPoint>& place) {
    if (place && window.pos() != *place) window.move(*place);
    place.reset();
}

}  // namespace

void UserSettings::settleMainWindow() {
    if (!mainWindow_.isVisible()) return;
    PutFrameAt(mainWindow_, restoredMainPlace_);
    const QRect frame = mainWindow_.frameGeometry();
    const QRect placed = KeptOnScreen(frame, AvailableScreenAreas());
    if (placed.topLeft() != frame.topLeft()) mainWindow_.move(placed.topLeft());
}

void UserSettings::settleFloatingClock() {
    if (!floatingClock_.isVisible()) return;
    PutFrameAt(floatingClock_, restoredFloatingPlace_);
    const QRect frame = floatingClock_.frameGeometry();
    const QRect placed = KeptOnScreen(frame, AvailableScreenAreas());
    if (placed == frame) return;
    // The frame's share stays as it is: the window itself gives up what does not fit.
    if (placed.size() != frame.size())
        floatingClock_.resize(floatingClock_.size() - (frame.size() - placed.size()));
    floatingClock_.move(placed.topLeft());
}

// --- Writing ----------------------------------------------------------------------------

std::vector<settings_file::Section> UserSettings::currentState() const {
    Preferences preferences = current();
    settings_file::Section main{"main", {}};
    settings_file::Section floating{"floating", {}};
    for (const SettingKey& entry : SettingKeys) {
        if (entry.written && !entry.written(preferences)) continue;
        std::string value;
        switch (entry.kind) {
            case Kind::Flag:
                value = BoolText(entry.flag(preferences));
                break;
            case Kind::Number:
                value = std::to_string(entry.number(preferences));
                break;
            case Kind::Language:
                value = Utf8(preferences.language);
                break;
            case Kind::Colour:
                value = Utf8(preferences.fixedColour.name());
                break;
            case Kind::Moment:
                value = std::to_string(preferences.alarmSnoozedUntil);
                break;
        }
        (std::string_view(entry.group) == "main" ? main : floating)
            .values.emplace_back(entry.name, std::move(value));
    }

    settings_file::Section history{"history", {}};
    int number = 0;
    for (const FormulaHistoryEntry& entry : mainWindow_.formulaHistory()) {
        if (number == RememberedFormulas) break;
        // A formula that long was pasted, not typed: not worth a place in the file.
        if (entry.formula.size() > LongestRememberedText) continue;
        ++number;
        history.values.emplace_back(Numbered("formula", number), Utf8(entry.formula));
        if (entry.result) {
            QString result = *entry.result;
            if (result.size() > LongestRememberedText) {
                result = result.left(LongestRememberedText) + QChar(0x2026);
            }
            history.values.emplace_back(Numbered("result", number), Utf8(result));
        }
    }
    std::vector<settings_file::Section> sections{main, floating};
    if (!history.values.empty()) sections.push_back(history);
    return sections;
}

void UserSettings::watch() {
    if (watching_) return;
    watching_ = true;
    connect(&mainWindow_, &MainWindow::preferencesChanged, this, &UserSettings::changed);
    connect(&mainWindow_, &MainWindow::formulaHistoryChanged, this, &UserSettings::changed);

    connect(floatingClock_.periodEdit(), &QSpinBox::valueChanged, this, &UserSettings::changed);
    connect(&floatingClock_, &FloatingClock::frameChosen, this, &UserSettings::changed);
    connect(&floatingClock_, &FloatingClock::colourModeChosen, this, [this](bool automatic) {
        automaticColour_ = automatic;
        if (!automatic) fixedColour_ = floatingClock_.fontColor();
        changed();
    });
    mainWindow_.installEventFilter(this);
    floatingClock_.installEventFilter(this);
    // Closing the main window ends the program: the windows' going away is no choice of the
    // user's to remember.
    connect(&mainWindow_, &MainWindow::closed, this, [this] {
        ended_ = true;
        watching_ = false;
        mainWindow_.removeEventFilter(this);
        floatingClock_.removeEventFilter(this);
        save();
    });
}

bool UserSettings::eventFilter(QObject* watched, QEvent* event) {
    if (watching_ && (watched == &mainWindow_ || watched == &floatingClock_)) {
        switch (event->type()) {
            case QEvent::Close:
                // The end of the program closes the other windows before the main window's
                // closing is announced: whether the floating clock was shown is seen now.
                if (watched == &mainWindow_) floatingShownAtClose_ = floatingClock_.isVisible();
                break;
            case QEvent::Show:
                if (watched == &mainWindow_) mainPlaceKnown_ = true;
                // Once the desktop has framed the window (and the text has sized the floating
                // clock), it is put where it belongs and kept whole on a screen.
                if (watched == &mainWindow_ && restoredMainPlace_) {
                    QTimer::singleShot(FrameSettleMs, this, [this] { settleMainWindow(); });
                }
                if (watched == &floatingClock_) {
                    QTimer::singleShot(FrameSettleMs, this, [this] { settleFloatingClock(); });
                }
                changed();
                break;
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Hide:
                // A change of the floating clock's frame hides and shows it again at once: the
                // write waits for the state it settles in.
                changed();
                break;
            default:
                break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void UserSettings::changed() {
    if (!watching_) return;
    dirty_ = true;
    saveTimer_->start();
}

void UserSettings::flushAtExit() {
    // No longer watching: a failure is said on standard error only, no box can be shown.
    watching_ = false;
    save();
}

void UserSettings::save() {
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
        if (::lstat(path.constData(), &info) == 0) {
            failure = tr("die Datei war beim Start nicht lesbar und wird nicht ersetzt");
        } else {
            keepUnreadFile_ = false;
        }
    }
    if (!keepUnreadFile_) {
        failure = FromUtf8(settings_file::ReplaceFile(path.toStdString(), content, files_));
    }
    const std::string file = settings_file::Printable(path.toStdString(), 400);
    if (failure.isEmpty()) {
        fileContent_ = content;
        dirty_ = false;
        if (writeFailed_)
            std::fprintf(stderr, "vantilo: settings saved again to %s\n", file.c_str());
        writeFailed_ = false;
        return;
    }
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
        mainWindow_.services().messages.showWarning(
            &mainWindow_,
            tr("Die Einstellungen können nicht gespeichert werden (%1).\nDie Datei %2 "
               "bleibt, wie sie war; Vantilo versucht es bei der nächsten Änderung und "
               "beim Beenden wieder.")
                .arg(failure, path_));
    }
}
