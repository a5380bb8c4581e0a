// SPDX-License-Identifier: GPL-3.0-or-later
#include "marker_file.h"

#include <QFile>
#include <QLocale>

std::optional<bool> TextToBool(const QString& text) {
    bool isNumber = false;
    // The C locale reads numbers the same way whatever the user's regional settings: "0.0" gives
    // false, "-1" true.
    const double number = QLocale::c().toDouble(text, &isNumber);
    if (isNumber) return number != 0;
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
    return std::nullopt;
}

MarkerReading ReadMarkerFile(const QString& path) {
    MarkerReading reading;
    QFile file(path);
    // A missing file is no error: exists stays false and error stays empty.
    if (!file.exists()) return reading;
    reading.exists = true;
    if (!file.open(QIODevice::ReadOnly)) {
        reading.error = QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString());
        return reading;
    }
    // Only the first line counts; a marker file is one short line.
    QByteArray line = file.readLine(4096);
    // readLine keeps the line end, so a blank first line arrives as "\n", passes this test and is
    // rejected below as no boolean.
    if (line.isEmpty()) {
        reading.error = QStringLiteral("%1 is empty: it holds no first line to read").arg(path);
        return reading;
    }
    while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
    const QString first = QString::fromUtf8(line);
    reading.checked = TextToBool(first);
    // This asks whether a value was read, not whether it is true: "0" gives checked = false
    // without an error.
    if (!reading.checked) {
        reading.error = QStringLiteral("\"%1\" is not a valid boolean (first line of %2)")
                            .arg(first.left(80), path);
    }
    return reading;
}
