// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QStringList>

#include "platform/locale_info.h"

// The system default locale as configured for the machine (LANG in /etc/default/locale or
// /etc/locale.conf), falling back to the locale of this process.
class SystemLocale final : public LocaleInfo {
public:
    SystemLocale();
    // Reads the configuration from these files instead, first one that sets LANG wins.
    explicit SystemLocale(QStringList configFiles);
    QString systemLanguageEnglishName() const override;

private:
    QStringList configFiles_;
};

// The value of LANG in a shell-style assignment file ("LANG=de_DE.UTF-8", quotes allowed);
// empty when the text sets none.
QString LangFromLocaleConfig(const QString& text);

// English language name for a locale name such as "de_DE.UTF-8@euro"; empty for "C", "POSIX"
// and names Qt does not know.
QString EnglishLanguageName(const QString& localeName);
