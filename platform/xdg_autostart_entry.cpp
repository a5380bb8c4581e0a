// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/xdg_autostart_entry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// The name is fixed, so switching autostart on again rewrites the same file and switching it off
// finds it there.
constexpr char EntryFileName[] = "vantilo.desktop";

// A value of type string may hold no line break: escape the characters the format escapes.
QString EscapeStringValue(const QString& text) {
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
            case '\\':
                out += QLatin1String("\\\\");
                break;
            case '\n':
                out += QLatin1String("\\n");
                break;
            case '\r':
                out += QLatin1String("\\r");
                break;
            case '\t':
                out += QLatin1String("\\t");
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

QString UserAutostartFolder() {
    // A relative XDG_CONFIG_HOME is to be ignored.
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An unset or empty variable counts as not absolute as well, so it also leads to ~/.config.
    if (!QDir::isAbsolutePath(config)) config = QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(config + QStringLiteral("/autostart"));
}

QString AutostartEntryPath() {
    return UserAutostartFolder() + QLatin1Char('/') + QLatin1String(EntryFileName);
}

QString DesktopExecArgument(const QString& argument) {
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        switch (c.unicode()) {
            case '"':
            case '`':
            case '$':
            case '\\':
                quoted += QLatin1Char('\\');
                quoted += c;
                break;
            case '%':
                quoted += QLatin1String("%%");
                break;
            default:
                quoted += c;
        }
    }
    quoted += QLatin1Char('"');
    // The quoting must come first and the string escapes second, since a reader of the file undoes
    // them in the opposite order. A '$' becomes "\$" in the loop and "\\$" here.
    return EscapeStringValue(quoted);
}

QString AutostartEntryText(const QString& executablePath, const QString& name) {
    // Both texts go in through a single arg() call: with two chained calls a "%2" inside the name
    // would be taken for the place of the path.
    return QStringLiteral(
               "[Desktop Entry]\n"
               "Type=Application\n"
               "Name=%1\n"
               "Exec=%2\n"
               "Terminal=false\n")
        .arg(EscapeStringValue(name), DesktopExecArgument(executablePath));
}

// Returns an empty text on success, else the entry's path and the reason. AppName goes into the
// Exec line as the path of the executable, AppTitle into the Name line.
QString XdgAutostartEntry::SetAutostart(const QString& AppName, const QString& AppTitle,
                                        bool bRegister) {
    const QString folder = UserAutostartFolder();
    const QString path = AutostartEntryPath();
    const auto failed = [&path](const QString& why) { return path + QStringLiteral(": ") + why; };
    // QFileInfo follows links, so exists() is false for a link whose target is gone; the extra
    // isSymLink() test below lets such an entry still be removed.
    const QFileInfo entry(path);
    if (!bRegister) {
        // Nothing there is what was asked; what is not a file (a folder) is not ours to remove.
        if (!entry.exists() && !entry.isSymLink()) return {};
        if (entry.isDir()) return failed(QStringLiteral("a folder, not a file"));
        QFile file(path);
        return file.remove() ? QString() : failed(file.errorString());
    }
    if (!QDir().mkpath(folder)) return failed(QStringLiteral("its folder cannot be made"));
    if (entry.isDir()) return failed(QStringLiteral("a folder, not a file"));
    // The text goes to a temporary file that takes the entry's place only in commit(), so an early
    // return leaves an existing entry as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return failed(file.errorString());
    // The result of write() need not be checked here: QSaveFile remembers a write error and
    // commit() then fails.
    file.write(AutostartEntryText(AppName, AppTitle).toUtf8());
    if (!file.commit()) return failed(file.errorString());
    return {};
}
