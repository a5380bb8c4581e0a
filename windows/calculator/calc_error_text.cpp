// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/calculator/calc_error_text.h"

#include <QCoreApplication>

vantilo::MessageLanguage CalcErrorLanguage() {
    // Each catalogue says which language its calculator messages are in, as Qt's own
    // catalogues say their layout direction.
    const QString code = QCoreApplication::translate(
        "CalcErrors", "de", "The language of the calculator's error messages: de or en");
    return code == QLatin1String("de") ? vantilo::MessageLanguage::German
                                       : vantilo::MessageLanguage::English;
}

QString CalcErrorForDisplay(vantilo::CalcErrorId id, const QString& detail) {
    const char* pattern = vantilo::CalcErrorPattern(id, CalcErrorLanguage());
    if (pattern == nullptr) return detail;
    const QString shown = QString::fromUtf8(pattern);
    return shown.contains(QLatin1String("%1")) ? shown.arg(detail) : shown;
}
