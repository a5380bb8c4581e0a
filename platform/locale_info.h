// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// Facts about the system's configured locale.
class LocaleInfo {
public:
    virtual ~LocaleInfo() = default;
    // English name of the language of the system default locale ("German"); empty when unknown.
    virtual QString systemLanguageEnglishName() const = 0;
};
