// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/marker_file.h"

#include <QFile>
#include <QLocale>
#include <QSaveFile>

// Keeps one boolean in a one-line text file. ReadMarkerFile strips the line end from the first
// line and lets TextToBool judge the rest; WriteMarkerFile stores true as "-1" and false as "0",
// which read back as numbers. Numbers are parsed by the C locale, so the user's decimal sign plays
// no part.
std::optional<bool> TextToBool(const QString& text) {
    bool isNumber = false;
    const double number = QLocale::c().toDouble(text, &isNumber);
    if (isNumber) return number != 0;
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
    return std::nullopt;
}

MarkerReading ReadMarkerFile(const QString& path) {
    MarkerReading reading;
    QFile file(path);
    // A missing file is not a problem: exists stays false and problem stays None.
    if (!file.exists()) return reading;
    reading.exists = true;
    if (!file.open(QIODevice::ReadOnly)) {
        reading.problem = MarkerReading::Problem::Unreadable;
        reading.detail = file.errorString();
        return reading;
    }
    // Only the first line counts; a marker file is one short line.
    QByteArray line = file.readLine(4096);
    // A line holding only its line end is not empty here; stripped below, it is reported as
    // NotBoolean.
    if (line.isEmpty()) {
        reading.problem = MarkerReading::Problem::Empty;
        return reading;
    }
    while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
    const QString first = QString::fromUtf8(line);
    reading.checked = TextToBool(first);
    if (!reading.checked) {
        reading.problem = MarkerReading::Problem::NotBoolean;
        reading.detail = first.left(80);
    }
    return reading;
}

QString WriteMarkerFile(const QString& path, bool checked) {
    QSaveFile file(path);
    // A file that may be written in a folder that may not still gets its new content.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    file.write(checked ? "-1\r\n" : "0\r\n");
    if (!file.commit()) return file.errorString();
    return {};
}
