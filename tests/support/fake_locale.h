// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/locale_info.h"

// Reports a system language that a test can change through languageName, German until then.
class FakeLocale final : public LocaleInfo {
public:
    QString systemLanguageEnglishName() const override { return languageName; }
    QString languageName = QStringLiteral("German");
};
