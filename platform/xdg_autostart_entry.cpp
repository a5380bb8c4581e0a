// SPDX-License-Identifier: GPL-3.0-or-later
#include "xdg_autostart_entry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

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

QString MachineAutostartFolder() {
    // Only absolute folders count; relative ones are to be ignored.
    const QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    QString first = QStringLiteral("/etc/xdg");
    for (const QString& dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(dir)) {
            first = dir;
            break;
        }
    }
    return QDir::cleanPath(first + QStringLiteral("/autostart"));
}

QString AutostartEntryPath() {
    return MachineAutostartFolder() + QLatin1Char('/') + QLatin1String(EntryFileName);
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
    return EscapeStringValue(quoted);
}

QString AutostartEntryText(const QString& executablePath, const QString& name) {
    return QStringLiteral(
               "[Desktop Entry]\n"
               "Type=Application\n"
               "Name=%1\n"
               "Exec=%2\n"
               "Terminal=false\n")
        .arg(EscapeStringValue(name), DesktopExecArgument(executablePath));
}

void XdgAutostartEntry::SetAutostart(const QString& AppName, const QString& AppTitle,
                                     bool bRegister) {
    // Like a registry key opened without creating it: no folder, no entry.
    if (!QFileInfo(MachineAutostartFolder()).isDir()) return;
    const QString path = AutostartEntryPath();
    if (!bRegister) {
        if (QFileInfo(path).isFile()) QFile::remove(path);
        return;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(AutostartEntryText(AppName, AppTitle).toUtf8());
    if (!file.commit()) return;
    // Every user's session reads the machine-wide entry.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ReadGroup | QFileDevice::ReadOther);
}
