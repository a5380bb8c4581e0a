// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interface language: Qt Linguist catalogues vantilo_<code>.qm, installed in place of the
// previous language's. Every window retranslates itself on the LanguageChange event that
// follows.
#include <QString>
#include <QStringList>

#include <memory>

class LocaleInfo;
class QTranslator;

// The English name of the system's language ("German"), the first choice of the interface
// language; empty where the system gives none or a name longer than 18 characters, which
// counts as a failed query.
QString SystemLanguageName(const LocaleInfo& locale);

class InterfaceLanguage {
public:
    // Looks for the catalogues in these folders, the first that has one wins.
    explicit InterfaceLanguage(QStringList folders);
    ~InterfaceLanguage();
    InterfaceLanguage(const InterfaceLanguage&) = delete;
    InterfaceLanguage& operator=(const InterfaceLanguage&) = delete;

    // Switches to the catalogue of code ("de", "en"), together with Qt's own catalogue for the
    // standard buttons where one is installed. Without a catalogue for code the texts stay as
    // they are and the result is false.
    bool switchTo(const QString& code);
    // The code of the catalogue in use; empty before the first switch.
    QString current() const { return current_; }

private:
    QStringList folders_;
    QString current_;
    std::unique_ptr<QTranslator> program_;
    std::unique_ptr<QTranslator> toolkit_;
};

// Beside the executable (installed tree, build tree), then the build tree's own folder.
QStringList DefaultCatalogueFolders();
