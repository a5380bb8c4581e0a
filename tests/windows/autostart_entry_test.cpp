// SPDX-License-Identifier: GPL-3.0-or-later
// The machine-wide XDG autostart entry: its text, writing, removal, and folders that cannot
// take it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include "xdg_autostart_entry.h"

namespace {

// What a launcher makes of an Exec value with one quoted argument: the string escapes of the
// file format first, then the quoting of the argument, then "%%".
QString DecodeExecArgument(const QString& value) {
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
    EXPECT_TRUE(unescaped.startsWith('"') && unescaped.endsWith('"')) << unescaped.toStdString();
    QString argument;
    for (qsizetype i = 1; i + 1 < unescaped.size(); ++i) {
        const QChar c = unescaped[i];
        if (c == '\\') {
            const QChar next = unescaped[++i];
            EXPECT_TRUE(QStringLiteral("\"`$\\").contains(next)) << unescaped.toStdString();
            argument += next;
        } else if (c == '"') {
            ADD_FAILURE() << "unescaped quote inside the argument: " << unescaped.toStdString();
        } else if (c == '%') {
            EXPECT_EQ(unescaped[++i], QChar('%'));
            argument += '%';
        } else {
            argument += c;
        }
    }
    return argument;
}

QString ExecValue(const QString& entryText) {
    for (const QString& line : entryText.split('\n')) {
        if (line.startsWith(QLatin1String("Exec="))) return line.mid(5);
    }
    return {};
}

class AutostartFolder : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = qgetenv("XDG_CONFIG_DIRS");
        hadPrevious_ = qEnvironmentVariableIsSet("XDG_CONFIG_DIRS");
        ASSERT_TRUE(config_.isValid());
        qputenv("XDG_CONFIG_DIRS", (config_.path() + ":/etc/xdg").toLocal8Bit());
    }
    void TearDown() override {
        if (hadPrevious_) {
            qputenv("XDG_CONFIG_DIRS", previous_);
        } else {
            qunsetenv("XDG_CONFIG_DIRS");
        }
    }
    QString autostartDir() const { return config_.path() + "/autostart"; }
    QString entryPath() const { return autostartDir() + "/vantilo.desktop"; }
    QString readEntry() const {
        QFile file(entryPath());
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll());
    }

    QTemporaryDir config_;
    XdgAutostartEntry entry_;

private:
    QByteArray previous_;
    bool hadPrevious_ = false;
};

}  // namespace

TEST(DesktopExecArgument, QuotesAndEscapesAsTheFormatRequires) {
    struct Case {
        const char* path;
        const char* exec;
    };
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
        EXPECT_EQ(DecodeExecArgument(DesktopExecArgument(path)), path) << c.path;
    }
}

TEST(AutostartEntryText, NamesTheProgramAndStartsItByItsFullPath) {
    const QString path = QStringLiteral("/opt/Mein Programm/$dir/vantilo");
    const QString text = AutostartEntryText(path, QStringLiteral("Vantilo"));
    EXPECT_EQ(text.toStdString(),
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=Vantilo\n"
              "Exec=\"/opt/Mein Programm/\\\\$dir/vantilo\"\n"
              "Terminal=false\n");
    EXPECT_EQ(DecodeExecArgument(ExecValue(text)), path);
}

TEST(MachineAutostartFolder, FirstAbsoluteFolderOfXdgConfigDirsOrEtcXdg) {
    const QByteArray previous = qgetenv("XDG_CONFIG_DIRS");
    const bool had = qEnvironmentVariableIsSet("XDG_CONFIG_DIRS");
    const struct {
        const char* dirs;
        const char* folder;
    } cases[] = {
        {"/a/b:/c", "/a/b/autostart"}, {"/a/b/:/c", "/a/b/autostart"},  {"", "/etc/xdg/autostart"},
        {":/c", "/c/autostart"},       {"relative:/c", "/c/autostart"},
    };
    for (const auto& c : cases) {
        qputenv("XDG_CONFIG_DIRS", c.dirs);
        EXPECT_EQ(MachineAutostartFolder().toStdString(), c.folder) << c.dirs;
    }
    qunsetenv("XDG_CONFIG_DIRS");
    EXPECT_EQ(MachineAutostartFolder().toStdString(), "/etc/xdg/autostart");
    if (had) qputenv("XDG_CONFIG_DIRS", previous);
}

TEST_F(AutostartFolder, RegisteringWritesTheEntryAndUnregisteringRemovesIt) {
    ASSERT_TRUE(QDir().mkpath(autostartDir()));
    const QString exe = QStringLiteral("/opt/My Apps/$v/vantilo");
    entry_.SetAutostart(exe, QStringLiteral("Vantilo"), true);
    EXPECT_EQ(readEntry(), AutostartEntryText(exe, QStringLiteral("Vantilo")));
    EXPECT_TRUE(QFile::permissions(entryPath()) & QFileDevice::ReadOther);

    // Registering again replaces the earlier entry.
    entry_.SetAutostart(QStringLiteral("/usr/bin/vantilo"), QStringLiteral("Vantilo"), true);
    EXPECT_EQ(readEntry(), AutostartEntryText("/usr/bin/vantilo", "Vantilo"));

    entry_.SetAutostart(exe, QStringLiteral("Vantilo"), false);
    EXPECT_FALSE(QFile::exists(entryPath()));
    // Removing what is not there is no error.
    entry_.SetAutostart(exe, QStringLiteral("Vantilo"), false);
    EXPECT_EQ(QDir(autostartDir()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 0);
}

TEST_F(AutostartFolder, AFolderThatCannotTakeTheEntryChangesNothing) {
    // No autostart folder: it is not created.
    entry_.SetAutostart(QStringLiteral("/usr/bin/vantilo"), QStringLiteral("Vantilo"), true);
    EXPECT_FALSE(QFileInfo::exists(autostartDir()));

    // "autostart" is a file, not a folder.
    {
        QFile file(autostartDir());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a folder");
    }
    entry_.SetAutostart(QStringLiteral("/usr/bin/vantilo"), QStringLiteral("Vantilo"), true);
    entry_.SetAutostart(QStringLiteral("/usr/bin/vantilo"), QStringLiteral("Vantilo"), false);
    QFile file(autostartDir());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("not a folder"));
}

TEST_F(AutostartFolder, AnEntryPathThatIsAFolderIsLeftAlone) {
    ASSERT_TRUE(QDir().mkpath(entryPath()));
    entry_.SetAutostart(QStringLiteral("/usr/bin/vantilo"), QStringLiteral("Vantilo"), true);
    entry_.SetAutostart(QStringLiteral("/usr/bin/vantilo"), QStringLiteral("Vantilo"), false);
    EXPECT_TRUE(QFileInfo(entryPath()).isDir());
}

TEST_F(AutostartFolder, AReadOnlyFolderChangesNothing) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    ASSERT_TRUE(QDir().mkpath(autostartDir()));
    QFile::setPermissions(autostartDir(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    entry_.SetAutostart(QStringLiteral("/usr/bin/vantilo"), QStringLiteral("Vantilo"), true);
    EXPECT_FALSE(QFile::exists(entryPath()));
    QFile::setPermissions(autostartDir(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The entry as the desktop's own tools read it: it validates, and a launcher starts exactly
// the program at an awkward path.
TEST_F(AutostartFolder, DesktopToolsAcceptTheEntryAndStartExactlyThatProgram) {
    ASSERT_TRUE(QDir().mkpath(autostartDir()));
    const QString programDir = config_.path() + "/My Apps/$HOME `id` \"q\" back\\slash";
    ASSERT_TRUE(QDir().mkpath(programDir));
    const QString program = programDir + "/vantilo";
    const QString witness = config_.path() + "/started";
    {
        QFile script(program);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(
            // Written aside and moved into place, so the witness never exists half written.
            QStringLiteral("#!/bin/sh\nprintf '%s' \"$0\" > '%1.part' && mv '%1.part' '%1'\n")
                .arg(witness)
                .toUtf8());
    }
    QFile::setPermissions(program,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    entry_.SetAutostart(program, QStringLiteral("Vantilo"), true);

    const QString validate = QStandardPaths::findExecutable("desktop-file-validate");
    if (!validate.isEmpty()) {
        QProcess process;
        process.start(validate, {entryPath()});
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardOutput().toStdString();
    }
    const QString gio = QStandardPaths::findExecutable("gio");
    if (gio.isEmpty()) GTEST_SKIP() << "no gio to launch the entry with";
    QProcess launch;
    launch.start(gio, {"launch", entryPath()});
    ASSERT_TRUE(launch.waitForFinished(30000));
    ASSERT_EQ(launch.exitCode(), 0) << launch.readAllStandardError().toStdString();
    QFile started(witness);
    for (int i = 0; i < 100 && !started.exists(); ++i) usleep(50000);
    ASSERT_TRUE(started.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(started.readAll()), program);
}
