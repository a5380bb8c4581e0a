// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/main/interface_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

#include "platform/locale_info.h"

#include "catalogue_folders.h"

// Finds and swaps the translators behind the interface texts. switchTo searches the folders in
// order, loads the new catalogues aside and only then replaces the installed pair, which the
// object owns and takes out again when destroyed.
QStringList DefaultCatalogueFolders() {
    return {QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                            QLatin1String(CataloguesFromExecutable)),
            QString::fromUtf8(CataloguesInBuildTree)};
}

InterfaceLanguage::InterfaceLanguage(QStringList folders) : folders_(std::move(folders)) {}

InterfaceLanguage::~InterfaceLanguage() {
    if (program_) QCoreApplication::removeTranslator(program_.get());
    if (toolkit_) QCoreApplication::removeTranslator(toolkit_.get());
}

bool InterfaceLanguage::switchTo(const QString& code) {
    // A code names a file: only plain language codes.
    static const QRegularExpression plainCode(QStringLiteral("^[a-z]{2,3}(_[A-Z]{2})?$"));
    // "de" and "pt_BR" pass; "../de" does not, so a code cannot lead out of the folders.
    if (!plainCode.match(code).hasMatch()) return false;

    auto program = std::make_unique<QTranslator>();
    bool found = false;
    for (const QString& folder : folders_) {
        if (program->load(QStringLiteral("vantilo_") + code, folder)) {
            found = true;
            break;
        }
    }
    // Nothing is replaced up to here, so the previous language stays in force.
    if (!found) return false;
    auto toolkit = std::make_unique<QTranslator>();
    if (!toolkit->load(QStringLiteral("qtbase_") + code,
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // A missing Qt catalogue is no failure: the null pointer leaves nothing to install or
        // remove.
        toolkit.reset();
    }

    // The old translators leave the application before the assignments below destroy them.
    if (program_) QCoreApplication::removeTranslator(program_.get());
    if (toolkit_) QCoreApplication::removeTranslator(toolkit_.get());
    program_ = std::move(program);
    toolkit_ = std::move(toolkit);
    QCoreApplication::installTranslator(program_.get());
    if (toolkit_) QCoreApplication::installTranslator(toolkit_.get());
    current_ = code;
    return true;
}

QString SystemLanguageName(const LocaleInfo& locale) {
    constexpr int longest = 18;
    const QString name = locale.systemLanguageEnglishName();
    // An empty name is not "German", so MainWindow::prepareShowing then selects entry 1.
    return name.size() > longest ? QString() : name;
}
