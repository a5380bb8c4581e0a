// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file on its own: reading INI text line by line, values that QSettings reads as
// we wrote them (and the other way round), and replacing the file so that a failure at any
// step leaves the old one whole.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "failing_file_calls.h"
#include "settings/screen_place.h"
#include "settings/settings_file.h"

namespace {

using settings_file::Parse;

// Exercises the settings file from text to disk: Parse and Format on strings, with QSettings as a
// second reader and writer, then ReplaceFile, ReadFile and RemoveLeftovers on files in a temporary
// folder. File calls go through FailingFileCalls, which refuses a chosen call, or through
// KilledAtFsync, which ends a forked process in mid-write; the folder's entries are then compared,
// so a forgotten temporary shows as well as a damaged file. The last test covers KeptOnScreen.
// ReadAll gives a marker text for a file it cannot open, so that it does not pass for an empty
// one.
std::string ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "<unreadable>";
    return file.readAll().toStdString();
}

// Opening for writing only truncates, so earlier content does not linger; the file is flushed and
// closed on return.
void WriteAll(const QString& path, const std::string& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content.data(), static_cast<qint64>(content.size()));
}

// A line that cannot be read costs only itself, except for a header: the keys below it have no
// section until the next good header, so they are not counted to the section before.
TEST(SettingsFileTest, EveryLineStandsForItself) {
    const auto parsed = Parse(
        "; a comment\r\n"
        "[main]\r\n"
        "alarm = true\r\n"
        "garbage without equals\n"
        "=no key\n"
        "[main\n"
        "alarmHour=7\n"
        "[floating]\n"
        "colour=#123456\n"
        "quoted=\"a;b, c\" ; a comment\n"
        "unclosed=\"abc\n"
        "list=a,b\n"
        "typed=@Invalid()\n"
        "at=@@home\n"
        "escapes=\\x41\\t\\\"\\\\\\101\n"
        "badEscape=\\q\n");
    ASSERT_EQ(parsed.bad.size(), 3u);
    EXPECT_EQ(parsed.bad[0].number, 4);
    EXPECT_EQ(parsed.bad[1].number, 5);
    EXPECT_FALSE(parsed.bad[1].header);
    EXPECT_EQ(parsed.bad[2].text, "[main");
    EXPECT_TRUE(parsed.bad[2].header);

    struct Expected {
        const char* key;
        std::optional<std::string> section;
        std::optional<std::string> value;
    };
    // The escapes line reads \x41 as A, then a tab, a quote and a backslash, and octal \101 = 65
    // as A again. In QSettings' format an unquoted comma makes a list and a leading @ a typed
    // value, so both are left without a value, while @@ stands for a plain @.
    const Expected expected[] = {
        {"alarm", "main", "true"},
        {"alarmHour", std::nullopt, "7"},  // below the header that cannot be read
        {"colour", "floating", "#123456"},
        {"quoted", "floating", "a;b, c"},
        {"unclosed", "floating", std::nullopt},
        {"list", "floating", std::nullopt},
        {"typed", "floating", std::nullopt},
        {"at", "floating", "@home"},
        {"escapes", "floating", "A\t\"\\A"},
        {"badEscape", "floating", std::nullopt},
    };
    ASSERT_EQ(parsed.keys.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].key);
        EXPECT_EQ(parsed.keys[i].key, expected[i].key);
        EXPECT_EQ(parsed.keys[i].section, expected[i].section);
        EXPECT_EQ(parsed.keys[i].value, expected[i].value);
    }
    // Index 4 is the unclosed key: it has no value, but its raw text is still kept.
    EXPECT_EQ(parsed.keys[4].written, "\"abc");
}

// Values that need quotes or escapes, as formulas and results may hold them.
const char* const AwkwardValues[] = {
    "1+1",
    "a=1; b,c",
    " lead",
    "trail ",
    "#hash",
    "@Invalid()",
    "@@",
    "[x]",
    "\"q\" \\ back",
    "tab\tnl\ncr\r",
    "\x01"
    "a",
    "\x7f"
    "7",
    "äöü € 😀",
    "",
    "x;y",
    "\\x41",
    "sum(1,2,3)",
    "a==b",
};

TEST(SettingsFileTest, ValuesComeBackAsTheyWereAndQSettingsAgrees) {
    QTemporaryDir folder;
    const QString ours = folder.filePath(QStringLiteral("ours.conf"));
    const QString theirs = folder.filePath(QStringLiteral("theirs.conf"));
    settings_file::Section section{"history", {}};
    {
        // The inner block ends this object, whose destructor writes the file; it is read only
        // after that.
        QSettings qt(theirs, QSettings::IniFormat);
        int n = 0;
        for (const char* value : AwkwardValues) {
            const std::string key = "formula" + std::to_string(++n);
            section.values.emplace_back(key, value);
            qt.setValue(QString::fromStdString("history/" + key), QString::fromUtf8(value));
        }
    }
    WriteAll(ours, settings_file::Format({section}));

    // What QSettings wrote (the files of earlier versions) reads as it was meant, and what we
    // write reads the same in QSettings.
    const auto fromQt = Parse(ReadAll(theirs));
    const QSettings qtReadsOurs(ours, QSettings::IniFormat);
    ASSERT_EQ(qtReadsOurs.status(), QSettings::NoError);
    const auto fromUs = Parse(ReadAll(ours));
    EXPECT_TRUE(fromQt.bad.empty());
    EXPECT_TRUE(fromUs.bad.empty());
    ASSERT_EQ(fromUs.keys.size(), section.values.size());
    ASSERT_EQ(fromQt.keys.size(), section.values.size());
    for (std::size_t i = 0; i < section.values.size(); ++i) {
        const auto& [key, value] = section.values[i];
        SCOPED_TRACE(settings_file::Printable(value));
        EXPECT_EQ(fromUs.keys[i].value, value);
        // Looked up by name, so no order is assumed for the file QSettings wrote, while our own
        // must keep the order of the section.
        const auto fromQtKey = std::find_if(fromQt.keys.begin(), fromQt.keys.end(),
                                            [&](const auto& k) { return k.key == key; });
        ASSERT_NE(fromQtKey, fromQt.keys.end());
        EXPECT_EQ(fromQtKey->value, value);
        EXPECT_EQ(qtReadsOurs.value(QString::fromStdString("history/" + key)).toString(),
                  QString::fromUtf8(value));
    }
}

TEST(SettingsFileTest, MessagesShowFileTextPrintable) {
    EXPECT_EQ(settings_file::Printable("alarm"), "alarm");
    // A byte that does not print becomes \x and two hex digits, while quote and backslash get a
    // backslash in front, so the escapes stay unambiguous.
    EXPECT_EQ(settings_file::Printable("a\x01\xff\"\\b"), "a\\x01\\xff\\\"\\\\b");
    // Works on bytes, not characters: ä is c3 a4 in UTF-8 and gives two escapes.
    EXPECT_EQ(settings_file::Printable("äb"), "\\xc3\\xa4b");
    EXPECT_EQ(settings_file::Printable(std::string(100, 'x'), 10), std::string(10, 'x') + "...");
}

class ReplaceFileTest : public ::testing::Test {
protected:
    QString path() const { return folder.filePath(QStringLiteral("vantilo.conf")); }
    std::string pathText() const { return path().toStdString(); }
    // Hidden entries are included because the temporaries start with a dot and would otherwise go
    // unseen.
    QStringList entries() const {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    QTemporaryDir folder;
    FailingFileCalls calls;
};

TEST_F(ReplaceFileTest, AFailureAtAnyStepLeavesTheOldFileWholeAndNoTemporary) {
    const std::string old = "[main]\nalarm=true\nalarmHour=7\n";
    // 19 + 10000 + 1 = 10020 bytes, which parts of 4096 split into 4096, 4096 and 1828: three
    // writes.
    const std::string next = "[main]\nalarm=false\n" + std::string(10000, ';') + "\n";
    // after is the number of calls of that name that succeed first, and chunk limits each write
    // (0: no limit). With 2 and 4096, 8192 bytes are written when the third write fails.
    struct Step {
        const char* call;
        int after;
        std::size_t chunk;
        int error;
    };
    // The writes go in parts of 4096 bytes where a chunk is given: the disk fills up after
    // the first part, or the third.
    const Step steps[] = {
        {"open", 0, 0, ENOSPC},     {"fchmod", 0, 0, EPERM},  {"write", 0, 0, ENOSPC},
        {"write", 1, 4096, ENOSPC}, {"write", 2, 4096, EIO},  {"fsync", 0, 0, EIO},
        {"close", 0, 0, EIO},       {"rename", 0, 0, ENOSPC},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.call) + " after " + std::to_string(step.after));
        WriteAll(path(), old);
        calls.failing = step.call;
        // The failing calls count this down, so it must be set afresh for each step.
        calls.after = step.after;
        calls.chunk = step.chunk;
        calls.error = step.error;
        const std::string failure = settings_file::ReplaceFile(pathText(), next, calls);
        EXPECT_EQ(failure, std::string(step.call) + "(): " + std::strerror(step.error));
        EXPECT_TRUE(ReadAll(path()) == old) << "the old file changed";
        EXPECT_EQ(entries(), QStringList{"vantilo.conf"});
    }
    calls.failing.clear();
    // No call fails now, but writes are still short: the writer must go on with the rest until all
    // 10020 bytes are out.
    calls.chunk = 4096;
    EXPECT_EQ(settings_file::ReplaceFile(pathText(), next, calls), "");
    EXPECT_TRUE(ReadAll(path()) == next) << "the new file is not whole";
    EXPECT_EQ(entries(), QStringList{"vantilo.conf"});
}

TEST_F(ReplaceFileTest, KeepsPermissionsMakesFoldersAndWritesThroughSymbolicLinks) {
    WriteAll(path(), "old");
    ASSERT_EQ(::chmod(pathText().c_str(), 0640), 0);
    ASSERT_EQ(settings_file::ReplaceFile(pathText(), "new", calls), "");
    struct stat info {};
    ASSERT_EQ(::stat(pathText().c_str(), &info), 0);
    // The mask drops the file type and leaves the permissions, which must be the same after the
    // replacement.
    EXPECT_EQ(info.st_mode & 07777, 0640u);

    const QString deep = folder.filePath(QStringLiteral("a/b/vantilo.conf"));
    EXPECT_EQ(settings_file::ReplaceFile(deep.toStdString(), "deep", calls), "");
    EXPECT_EQ(ReadAll(deep), "deep");

    // The link stays a link; the file it points to (relative to the link's folder) is new.
    const QString link = folder.filePath(QStringLiteral("link.conf"));
    ASSERT_EQ(::symlink("a/b/vantilo.conf", link.toStdString().c_str()), 0);
    EXPECT_EQ(settings_file::ReplaceFile(link.toStdString(), "through", calls), "");
    // Renaming onto the link itself would have put a plain file in its place.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadAll(deep), "through");
    // A link to a file not yet there makes it.
    const QString dangling = folder.filePath(QStringLiteral("dangling.conf"));
    ASSERT_EQ(::symlink("made.conf", dangling.toStdString().c_str()), 0);
    EXPECT_EQ(settings_file::ReplaceFile(dangling.toStdString(), "made", calls), "");
    EXPECT_TRUE(QFileInfo(dangling).isSymLink());
    EXPECT_EQ(ReadAll(folder.filePath(QStringLiteral("made.conf"))), "made");
    // A loop of links is an error, not a hang.
    const QString loop = folder.filePath(QStringLiteral("loop.conf"));
    ASSERT_EQ(::symlink("loop.conf", loop.toStdString().c_str()), 0);
    EXPECT_NE(settings_file::ReplaceFile(loop.toStdString(), "x", calls), "");
}

TEST_F(ReplaceFileTest, AFolderInTheFilesPlaceIsNeitherReadNorReplaced) {
    ASSERT_TRUE(QDir().mkpath(path()));
    const auto reading = settings_file::ReadFile(pathText(), 1000, calls);
    EXPECT_EQ(reading.outcome, settings_file::Reading::Outcome::Failed);
    EXPECT_NE(settings_file::ReplaceFile(pathText(), "x", calls), "");
    EXPECT_TRUE(QFileInfo(path()).isDir());
    EXPECT_EQ(entries(), QStringList{"vantilo.conf"});
}

namespace {

// A write killed in the middle: flushing the new file to the disk is as far as it gets.
class KilledAtFsync final : public FileCalls {
public:
    // SIGKILL cannot be caught, so no clean-up or destructor runs and the new file stays behind.
    int fsync(int) override {
        ::raise(SIGKILL);
        return -1;
    }
};

// Runs a write in a process of its own that is killed during it; gives that process's id.
pid_t KilledWrite(const std::string& path) {
    const pid_t child = ::fork();
    if (child == 0) {
        KilledAtFsync calls;
        // Only a write that never reaches fsync gets past this call; _exit then ends the child
        // with status 0, which the parent counts as a failure, and keeps it from running on as a
        // second test run.
        settings_file::ReplaceFile(path, std::string(100000, 'x'), calls);
        ::_exit(0);
    }
    // Waiting also reaps the child, so the id returned belongs to a process that is gone and not
    // to a zombie.
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    return child;
}

}  // namespace

TEST_F(ReplaceFileTest, WritesKilledMidwayLeaveFilesTheNextStartRemovesOnlyThose) {
    WriteAll(path(), "[main]\nalarm=true\n");
    QStringList left;
    pid_t dead = 0;
    // Each round is a process with its own id, and the four temporaries must all still be there: a
    // later write does not clear those before it. dead keeps the last id.
    for (int kill = 0; kill < 4; ++kill) dead = KilledWrite(pathText());
    for (const QString& entry : entries())
        if (entry != QLatin1String("vantilo.conf")) left << entry;
    ASSERT_EQ(left.size(), 4) << left.join(' ').toStdString();

    // What is not such a leftover stays: a write of a program that still runs (this one), a
    // name of another form or another file's, a folder and a link of that name, and a file
    // of another user.
    const auto make = [&](const QString& name) {
        WriteAll(folder.filePath(name), "x");
        return name;
    };
    // A leftover's name is a dot, the file's name, .new-, a process id, a dash and a number. This
    // one carries the id of the running test, so it could belong to a write under way.
    const QString own = QStringLiteral(".vantilo.conf.new-%1-0").arg(::getpid());
    const QString deadName = QStringLiteral(".vantilo.conf.new-%1-7").arg(dead);
    // The names after the first each break the form in one place: no numeric id, no number at the
    // end, another file's name, no leading dot.
    QStringList kept = {make(own), make(QStringLiteral(".vantilo.conf.new-x-1")),
                        make(QStringLiteral(".vantilo.conf.new-%1").arg(dead)),
                        make(QStringLiteral(".other.conf.new-%1-0").arg(dead)),
                        make(QStringLiteral("vantilo.conf.new-%1-0").arg(dead))};
    // The name has the right form and its process is gone, so being a folder is all that keeps it.
    const QString folderName = QStringLiteral(".vantilo.conf.new-%1-8").arg(dead);
    ASSERT_TRUE(QDir(folder.path()).mkdir(folderName));
    kept << folderName;
    const QString linkName = QStringLiteral(".vantilo.conf.new-%1-9").arg(dead);
    ASSERT_EQ(::symlink("vantilo.conf", folder.filePath(linkName).toStdString().c_str()), 0);
    kept << linkName;
    // Giving a file to another user takes root, so otherwise this case is left out and deadName is
    // not made.
    if (::getuid() == 0) {
        kept << make(deadName);
        ASSERT_EQ(::chown(folder.filePath(deadName).toStdString().c_str(), 65534, 65534), 0);
    }
    kept << QStringLiteral("vantilo.conf");
    kept.sort();

    EXPECT_EQ(settings_file::RemoveLeftovers(pathText(), calls), 4);
    QStringList now = entries();
    now.sort();
    EXPECT_EQ(now, kept);
    EXPECT_EQ(ReadAll(path()), "[main]\nalarm=true\n");
    // Through a symbolic link the files beside the file it names are looked at.
    KilledWrite(pathText());
    const QString link = folder.filePath(QStringLiteral("sub/link.conf"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(link).absolutePath()));
    ASSERT_EQ(::symlink("../vantilo.conf", link.toStdString().c_str()), 0);
    // One, for the write killed just above: the names in kept are still there and still do not
    // count.
    EXPECT_EQ(settings_file::RemoveLeftovers(link.toStdString(), calls), 1);
    EXPECT_EQ(settings_file::RemoveLeftovers(folder.filePath("none/x.conf").toStdString(), calls),
              0);
}

TEST_F(ReplaceFileTest, ReadingTellsMissingFromUnreadableAndStopsAtTheLimit) {
    using Outcome = settings_file::Reading::Outcome;
    EXPECT_EQ(settings_file::ReadFile(pathText(), 1000, calls).outcome, Outcome::Missing);
    // /dev/null is no folder, so the system answers ENOTDIR instead of ENOENT; both mean that
    // there is no such file.
    EXPECT_EQ(settings_file::ReadFile("/dev/null/vantilo.conf", 1000, calls).outcome,
              Outcome::Missing);

    WriteAll(path(), "0123456789");
    const auto cut = settings_file::ReadFile(pathText(), 4, calls);
    EXPECT_EQ(cut.outcome, Outcome::Read);
    EXPECT_EQ(cut.content, "0123");
    EXPECT_TRUE(cut.cut);
    // A limit equal to the size is no cut: 10 bytes fit into 10.
    EXPECT_FALSE(settings_file::ReadFile(pathText(), 10, calls).cut);

    calls.failing = "open";
    calls.error = EACCES;
    const auto denied = settings_file::ReadFile(pathText(), 1000, calls);
    EXPECT_EQ(denied.outcome, Outcome::Failed);
    EXPECT_EQ(denied.error, std::string("open(): ") + std::strerror(EACCES));
    calls.failing = "read";
    calls.error = EIO;
    EXPECT_EQ(settings_file::ReadFile(pathText(), 1000, calls).outcome, Outcome::Failed);

    // A pipe in the file's place would block a reader that waits for a writer.
    calls.failing.clear();
    const QString pipe = folder.filePath(QStringLiteral("pipe.conf"));
    ASSERT_EQ(::mkfifo(pipe.toStdString().c_str(), 0600), 0);
    // failing is empty again, so the failure comes from the pipe itself and not from a refused
    // call.
    EXPECT_EQ(settings_file::ReadFile(pipe.toStdString(), 1000, calls).outcome, Outcome::Failed);
}

TEST(ScreenPlaceTest, AWindowComesBackWholeOnTheScreenNearestToIt) {
    const QList<QRect> twoScreens{{0, 0, 1920, 1080}, {1920, 0, 800, 600}};
    struct Case {
        const char* name;
        QRect frame;
        QList<QRect> screens;
        QRect placed;
    };
    // On the 800 x 600 screen x becomes 800 - 272 = 528 and y 600 - 75 = 525. The frame at (1900,
    // 10) has 20 columns on the first screen and 252 on the second, so it moves to 1920. A frame
    // larger than its screen is shrunk to it, here to 800 x 600; with no screens the frame comes
    // back unchanged.
    const Case cases[] = {
        {"on a screen already", {100, 100, 272, 75}, twoScreens, {100, 100, 272, 75}},
        {"near the corner of a larger screen gone smaller",
         {1900, 1050, 272, 75},
         {{0, 0, 800, 600}},
         {528, 525, 272, 75}},
        {"mostly on the second screen", {1900, 10, 272, 75}, twoScreens, {1920, 10, 272, 75}},
        {"below the second screen, on none",
         {2100, 700, 272, 75},
         twoScreens,
         {2100, 525, 272, 75}},
        {"far to the left and above", {-5000, -5000, 272, 75}, twoScreens, {0, 0, 272, 75}},
        {"larger than its screen", {1950, 100, 3000, 2000}, twoScreens, {1920, 0, 800, 600}},
        {"a screen with panels", {0, 0, 272, 75}, {{0, 30, 1280, 740}}, {0, 30, 272, 75}},
        {"no screens at all", {-5000, 0, 10, 10}, {}, {-5000, 0, 10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KeptOnScreen(c.frame, c.screens), c.placed);
    }
}

}  // namespace
