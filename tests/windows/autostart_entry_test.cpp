// SPDX-License-Identifier: GPL-3.0-or-later
// The user's XDG autostart entry: its text, writing, removal, and folders that cannot take it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

#include "platform/xdg_autostart_entry.h"

namespace {

// What a launcher makes of an Exec value with one quoted argument: the string escapes of the
// file format first, then the quoting of the argument, then "%%".
QString DecodeExecArgument(const QString& value) {
    // First pass, the escapes of the file format: \\$HOME in the file becomes \$HOME here. A lone
    // backslash at the very end is copied as it stands.
    QString unescaped;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            const QChar next = value[++i];
            if (next == 's')
                unescaped += ' ';
            else if (next == 'n')
                unescaped += '\n';
            else if (next == 't')
                unescaped += '\t';
            else if (next == 'r')
                unescaped += '\r';
            else
                unescaped += next;  // "\\"
        } else {
            unescaped += value[i];
        }
    }
    // EXPECT rather than ASSERT, here and below, because ASSERT can only be used in a function
    // that returns void.
    EXPECT_TRUE(unescaped.startsWith('"') && unescaped.endsWith('"')) << unescaped.toStdString();
    QString argument;
    // Second pass, over what lies between the outer quotes: \$HOME becomes $HOME. The two passes
    // cannot be merged or swapped, since the first one produces the backslashes that the second
    // one reads.
    for (qsizetype i = 1; i + 1 < unescaped.size(); ++i) {
        const QChar c = unescaped[i];
        if (c == '\\') {
            const QChar next = unescaped[++i];
            // Inside a quoted argument a backslash may stand only before these four characters.
            EXPECT_TRUE(QStringLiteral("\"`$\\").contains(next)) << unescaped.toStdString();
            argument += next;
        } else if (c == '"') {
            // A launcher would take this quote as the end of the argument and cut the path short.
            ADD_FAILURE() << "unescaped quote inside the argument: " << unescaped.toStdString();
        } else if (c == '%') {
            // The increment inside the check also moves past the second "%". The macro evaluates
            // its arguments once, so exactly one character is consumed.
            EXPECT_EQ(unescaped[++i], QChar('%'));
            argument += '%';
        } else {
            argument += c;
        }
    }
    return argument;
}

// Returns the text after the first "Exec=", or a null string if there is none. Splitting at line
// breaks is sound because a line break in the path is written as the two characters \n.
QString ExecValue(const QString& entryText) {
    for (const QString& line : entryText.split('\n')) {
        if (line.startsWith(QLatin1String("Exec="))) return line.mid(5);
    }
    return {};
}

// Sets an environment variable for the life of the object.
class ScopedVariable {
public:
    // The old value is read in the initialisers, before the body overwrites it. Whether the
    // variable was set is kept apart, because qgetenv gives an empty array for an unset variable
    // as well as for an empty one. Only the pointer to the name is kept, so the name must outlive
    // the object; the tests pass literals.
    ScopedVariable(const char* name, const QByteArray& value)
        : name_(name), previous_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
        qputenv(name, value);
    }
    ~ScopedVariable() {
        if (had_) {
            qputenv(name_, previous_);
        } else {
            qunsetenv(name_);
        }
    }
    // A copy would restore the variable a second time, perhaps after another object had changed
    // it.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    QByteArray previous_;
    bool had_;
};

// Points XDG_CONFIG_HOME and XDG_CONFIG_DIRS at two temporary folders for each test, so that the
// entry is written there and not into the account that runs the tests. The first folder is where
// the entry belongs; the second must still be empty at the end.
class AutostartFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(config_.isValid());
        ASSERT_TRUE(system_.isValid());
        // Created here rather than as a plain member, because the value is the path of a temporary
        // folder that has to be checked first.
        home_ = std::make_unique<ScopedVariable>("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
        // A machine-wide folder that could be written: it must stay untouched all the same.
        ASSERT_TRUE(QDir().mkpath(system_.path() + "/autostart"));
        dirs_ = std::make_unique<ScopedVariable>("XDG_CONFIG_DIRS", system_.path().toLocal8Bit());
    }
    void TearDown() override {
        // Runs after every test of the fixture, and counts hidden files too, so a stray temporary
        // file in the machine-wide folder would also fail the test.
        EXPECT_EQ(QDir(system_.path() + "/autostart")
                      .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden)
                      .size(),
                  0);
        // The environment is put back while the temporary folders still exist; they are removed
        // later, with the fixture.
        dirs_.reset();
        home_.reset();
    }
    QString autostartDir() const { return config_.path() + "/autostart"; }
    QString entryPath() const { return autostartDir() + "/vantilo.desktop"; }
    // A file that cannot be opened gives a null string, so a missing entry fails the comparison
    // with the expected text.
    QString readEntry() const {
        QFile file(entryPath());
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll());
    }

    QTemporaryDir config_;
    QTemporaryDir system_;
    XdgAutostartEntry entry_;

private:
    std::unique_ptr<ScopedVariable> home_;
    std::unique_ptr<ScopedVariable> dirs_;
};

}  // namespace

TEST(DesktopExecArgument, QuotesAndEscapesAsTheFormatRequires) {
    struct Case {
        const char* path;
        const char* exec;
    };
    // The raw strings show the value as it stands in the file. A "$" gets one backslash from the
    // quoting, which the file format doubles: \\$. A backslash in the path becomes two by quoting
    // and four in the file. "%" is doubled instead, and characters such as ";" or "|" need nothing
    // inside the quotes.
    const Case cases[] = {
        {"/usr/bin/vantilo", R"("/usr/bin/vantilo")"},
        {"/opt/My Apps/vantilo", R"("/opt/My Apps/vantilo")"},
        {"/opt/$HOME/vantilo", R"("/opt/\\$HOME/vantilo")"},
        {"/opt/a\"b/vantilo", R"("/opt/a\\"b/vantilo")"},
        {"/opt/a`id`/vantilo", R"("/opt/a\\`id\\`/vantilo")"},
        {"/opt/a\\b/vantilo", R"("/opt/a\\\\b/vantilo")"},
        {"/opt/100%/vantilo", R"("/opt/100%%/vantilo")"},
        {"/opt/a;b|c&d>e/vantilo", R"("/opt/a;b|c&d>e/vantilo")"},
        {"/opt/line\nbreak/vantilo", R"("/opt/line\nbreak/vantilo")"},
    };
    for (const Case& c : cases) {
        const QString path = QString::fromUtf8(c.path);
        EXPECT_EQ(DesktopExecArgument(path).toStdString(), c.exec) << c.path;
        // The way back as well: a launcher must arrive at exactly the path that went in.
        EXPECT_EQ(DecodeExecArgument(DesktopExecArgument(path)), path) << c.path;
    }
}

TEST(AutostartEntryText, NamesTheProgramAndStartsItByItsFullPath) {
    const QString path = QStringLiteral("/opt/Mein Programm/$dir/vantilo");
    const QString text = AutostartEntryText(path, QStringLiteral("Vantilo"));
    // Four backslashes in this literal are two in the file, as in the table above.
    EXPECT_EQ(text.toStdString(),
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=Vantilo\n"
              "Exec=\"/opt/Mein Programm/\\\\$dir/vantilo\"\n"
              "Terminal=false\n");
    EXPECT_EQ(DecodeExecArgument(ExecValue(text)), path);
}

TEST(UserAutostartFolder, AbsoluteXdgConfigHomeElseTheHomesConfigFolder) {
    // Gives the fallback a known home, whatever account runs the test. It stays set for the loop
    // and for the block after it.
    const ScopedVariable home("HOME", "/home/someone");
    const struct {
        const char* configHome;
        const char* folder;
    } cases[] = {
        {"/a/b", "/a/b/autostart"},
        {"/a/b/", "/a/b/autostart"},
        {"", "/home/someone/.config/autostart"},
        {"relative/dir", "/home/someone/.config/autostart"},
    };
    // A trailing slash is not doubled, and an empty or relative value counts as not set, so the
    // folder under HOME is used.
    for (const auto& c : cases) {
        const ScopedVariable configHome("XDG_CONFIG_HOME", c.configHome);
        EXPECT_EQ(UserAutostartFolder().toStdString(), c.folder) << c.configHome;
    }
    {
        // Here only to remember the former value: the next line removes the variable altogether,
        // which is a different state from the empty one in the table. The destructor then puts
        // back what was there before the block.
        const ScopedVariable configHome("XDG_CONFIG_HOME", "");
        qunsetenv("XDG_CONFIG_HOME");
        EXPECT_EQ(UserAutostartFolder().toStdString(), "/home/someone/.config/autostart");
    }
}

TEST_F(AutostartFolder, RegisteringWritesTheUsersEntryAndUnregisteringRemovesIt) {
    // The user's folder is made when it is missing (a new account has none).
    ASSERT_FALSE(QFileInfo::exists(autostartDir()));
    // A space and a "$" in the path, so the comparison below also covers the escaping in the
    // written file.
    const QString exe = QStringLiteral("/opt/My Apps/$v/vantilo");
    // An empty string means success; any other result is the error text.
    EXPECT_EQ(entry_.SetAutostart(exe, QStringLiteral("Vantilo"), true), QString());
    EXPECT_EQ(AutostartEntryPath(), entryPath());
    EXPECT_EQ(readEntry(), AutostartEntryText(exe, QStringLiteral("Vantilo")));

    // Registering again replaces the earlier entry.
    EXPECT_EQ(entry_.SetAutostart("/usr/bin/vantilo", "Vantilo", true), QString());
    EXPECT_EQ(readEntry(), AutostartEntryText("/usr/bin/vantilo", "Vantilo"));

    EXPECT_EQ(entry_.SetAutostart(exe, QStringLiteral("Vantilo"), false), QString());
    EXPECT_FALSE(QFile::exists(entryPath()));
    // Removing what is not there is no error.
    EXPECT_EQ(entry_.SetAutostart(exe, QStringLiteral("Vantilo"), false), QString());
    // The folder itself stays, with no visible file left over from writing or removing.
    EXPECT_EQ(QDir(autostartDir()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 0);
}

TEST_F(AutostartFolder, AFolderThatCannotTakeTheEntryIsReportedAndLeftAlone) {
    // "autostart" is a file, not a folder.
    {
        // The inner block closes the file, so its content is on disk before SetAutostart meets it.
        QFile file(autostartDir());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a folder");
    }
    // Only the presence of an error is checked, not its wording.
    EXPECT_FALSE(entry_.SetAutostart("/usr/bin/vantilo", "Vantilo", true).isEmpty());
    // Nothing there to remove: what was asked holds.
    EXPECT_EQ(entry_.SetAutostart("/usr/bin/vantilo", "Vantilo", false), QString());
    QFile file(autostartDir());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("not a folder"));
}

TEST_F(AutostartFolder, AnEntryPathThatIsAFolderIsReportedAndLeftAlone) {
    // A folder stands where the entry file should be. Unlike in the test before, something is
    // there under the entry's name, so removing has to report an error too.
    ASSERT_TRUE(QDir().mkpath(entryPath()));
    EXPECT_FALSE(entry_.SetAutostart("/usr/bin/vantilo", "Vantilo", true).isEmpty());
    EXPECT_FALSE(entry_.SetAutostart("/usr/bin/vantilo", "Vantilo", false).isEmpty());
    EXPECT_TRUE(QFileInfo(entryPath()).isDir());
}

TEST_F(AutostartFolder, AReadOnlyFolderIsReported) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    ASSERT_TRUE(QDir().mkpath(autostartDir()));
    // Without the write permission the folder can still be listed and entered, but no file can be
    // created in it.
    QFile::setPermissions(autostartDir(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(entry_.SetAutostart("/usr/bin/vantilo", "Vantilo", true).isEmpty());
    EXPECT_FALSE(QFile::exists(entryPath()));
    // Writable again before the temporary folder is cleaned up.
    QFile::setPermissions(autostartDir(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The entry as the desktop's own tools read it: it validates, and a launcher starts exactly
// the program at an awkward path.
TEST_F(AutostartFolder, DesktopToolsAcceptTheEntryAndStartExactlyThatProgram) {
    // Holds the characters that need quoting: space, "$", backquote, double quote and backslash.
    // If one were passed on unescaped, the launcher would look for another path or expand part of
    // it.
    const QString programDir = config_.path() + "/My Apps/$HOME `id` \"q\" back\\slash";
    ASSERT_TRUE(QDir().mkpath(programDir));
    const QString program = programDir + "/vantilo";
    const QString witness = config_.path() + "/started";
    {
        QFile script(program);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The script writes $0, the path it was started by, into the witness file. arg() fills in
        // all three "%1" and leaves the "%s" for printf alone.
        script.write(
            // Written aside and moved into place, so the witness never exists half written.
            QStringLiteral("#!/bin/sh\nprintf '%s' \"$0\" > '%1.part' && mv '%1.part' '%1'\n")
                .arg(witness)
                .toUtf8());
    }
    // Set after the block has closed the script; without the execute permission no launcher could
    // start it.
    QFile::setPermissions(program,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_EQ(entry_.SetAutostart(program, QStringLiteral("Vantilo"), true), QString());

    const QString validate = QStandardPaths::findExecutable("desktop-file-validate");
    // The validator is optional: where it is not installed, this step is passed over and the
    // launch is still tried.
    if (!validate.isEmpty()) {
        QProcess process;
        process.start(validate, {entryPath()});
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardOutput().toStdString();
    }
    const QString gio = QStandardPaths::findExecutable("gio");
    // Skipped only here, after the entry has been written and validated, so a failure up to this
    // point still counts.
    if (gio.isEmpty()) GTEST_SKIP() << "no gio to launch the entry with";
    QProcess launch;
    launch.start(gio, {"launch", entryPath()});
    ASSERT_TRUE(launch.waitForFinished(30000));
    ASSERT_EQ(launch.exitCode(), 0) << launch.readAllStandardError().toStdString();
    QFile started(witness);
    // The end of gio does not show that the program has run yet, so this waits for the witness: at
    // most 100 times 50 ms, about 5 seconds. If it never appears, the open below fails the test.
    for (int i = 0; i < 100 && !started.exists(); ++i) usleep(50000);
    ASSERT_TRUE(started.open(QIODevice::ReadOnly));
    // Equal only if the whole path arrived unchanged, with nothing expanded, split or lost.
    EXPECT_EQ(QString::fromUtf8(started.readAll()), program);
}
