// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system_locale.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>

// Turns the LANG configured for the machine into the English name of its language.
// systemLanguageEnglishName tries configFiles_ in order, and the first file that yields a
// non-empty LANG decides, even when that value has no language name, as with "C". A file that
// cannot be opened or yields no value passes the question on. The locale of the process counts
// only when the list is used up.
SystemLocale::SystemLocale()
    : SystemLocale(QStringList{"/etc/default/locale", "/etc/locale.conf"}) {}

SystemLocale::SystemLocale(QStringList configFiles) : configFiles_(std::move(configFiles)) {}

QString LangFromLocaleConfig(const QString& text) {
    static const QRegularExpression line(
        R"re(^\s*(?:export\s+)?LANG\s*=\s*(?:"([^"]*)"|'([^']*)'|(\S*))\s*(?:#.*)?$)re",
        QRegularExpression::MultilineOption);
    QString found;
    for (auto it = line.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        for (int group = 1; group <= 3; ++group) {
            // hasCaptured picks the alternative that matched; LANG="" counts as captured and
            // empties an earlier value.
            if (m.hasCaptured(group)) found = m.captured(group);
        }
    }
    return found;  // the last assignment wins, as in the shell
}

QString EnglishLanguageName(const QString& localeName) {
    // "de_DE.UTF-8@euro" -> "de_DE"
    QString name = localeName.section('.', 0, 0).section('@', 0, 0);
    if (name.isEmpty() || name == "C" || name == "POSIX") return {};
    const QLocale locale(name);
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage) return {};
    return QLocale::languageToString(locale.language());
}

QString SystemLocale::systemLanguageEnglishName() const {
    for (const QString& path : configFiles_) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
        const QString lang = LangFromLocaleConfig(QString::fromUtf8(file.read(64 * 1024)));
        if (!lang.isEmpty()) return EnglishLanguageName(lang);
    }
    return EnglishLanguageName(QLocale::system().name());
}
