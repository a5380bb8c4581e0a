// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/info/manual.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include "manual_folders.h"
#include "platform/web_browser.h"
#include "windows/info/address_dialog.h"

// Finds the PDF manual for a language in a list of folders and hands it to the desktop's opener.
// OpenManual gets the URL from ManualUrl, which takes the file name from ManualFileName. A refusal
// at once and a failure reported later both end in ShowManualPath, while an empty URL leads to a
// notice built from the first folder.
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
        // canonicalFilePath resolves links and ".." parts but is empty for a missing file, so
        // isFile has to pass first.
        if (file.isFile()) return QUrl::fromLocalFile(file.canonicalFilePath());
    }
    return {};
}

namespace {

void ShowManualPath(QWidget* parent, const QUrl& url) {
    ShowAddress(parent,
                QCoreApplication::translate(
                    "Manual", "Das Handbuch kann hier nicht geöffnet werden. Es liegt hier:"),
                QDir::toNativeSeparators(url.toLocalFile()));
}

}  // namespace

bool OpenManual(WebBrowser& browser, const QString& languageCode, QWidget* parent,
                const QStringList& folders) {
    const QUrl url = ManualUrl(languageCode, folders);
    if (!url.isEmpty()) {
        // The window may be gone by the time the opener reports its failure.
        const QPointer<QWidget> window(parent);
        const auto failedLater = [window, url] {
            if (window) ShowManualPath(window, url);
        };
        // True says only that the request was taken; a failure after that arrives through
        // failedLater.
        if (browser.openUrl(url, failedLater)) return true;
        ShowManualPath(parent, url);
    } else {
        // cleanPath works on the text alone, so it also serves a folder that does not exist:
        // /opt/bin/../doc becomes /opt/doc.
        const QString home = folders.isEmpty() ? QString() : QDir::cleanPath(folders.first());
        ShowAddress(parent,
                    QCoreApplication::translate(
                        "Manual", "Das Handbuch wurde nicht gefunden. Es gehört hierher:"),
                    QDir::toNativeSeparators(QDir(home).filePath(ManualFileName(languageCode))));
    }
    return false;
}
