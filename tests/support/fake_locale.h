#pragma once
#include "locale_info.h"

class FakeLocale final : public LocaleInfo {
public:
    QString systemLanguageEnglishName() const override { return languageName; }
    QString languageName = QStringLiteral("German");
};
