/*
 * Finds the manual's PDF on disk and hands it to the browser. The language code picks the file
 * name, the first folder that holds this file gives the URL, and an empty URL stands for a manual
 * found nowhere, in which case the browser is not called.
 */
#include "manual.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "manual_folders.h"
#include "web_browser.h"

QString ManualFileName(const QString& languageCode) {
    return languageCode == QLatin1String("de") ? QStringLiteral("Vantilo-Handbuch.pdf")
                                               : QStringLiteral("Vantilo-Manual.pdf");
}

QStringList DefaultManualFolders() {
    return {
        QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(ManualsFromExecutable)),
        QString::fromUtf8(ManualsInBuildTree)};
}

QUrl ManualUrl(const QString& languageCode, const QStringList& folders) {
    const QString name = ManualFileName(languageCode);
    for (const QString& folder : folders) {
        const QFileInfo file(QDir(folder), name);
        // The canonical path is absolute and free of links and "..".
        if (file.isFile()) return QUrl::fromLocalFile(file.canonicalFilePath());
    }
    return {};
}

bool OpenManual(WebBrowser& browser, const QString& languageCode) {
    const QUrl url = ManualUrl(languageCode);
    return !url.isEmpty() && browser.openUrl(url);
}
