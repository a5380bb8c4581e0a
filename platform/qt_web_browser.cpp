// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_web_browser.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>

#include <memory>

bool IsOpenableUrl(const QUrl& url) {
    if (!url.isValid()) return false;
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("https") || scheme == QLatin1String("http")) return true;
    return scheme == QLatin1String("file") && !url.toLocalFile().isEmpty();
}

bool QtWebBrowser::openUrl(const QUrl& url, std::function<void()> failedLater) {
    if (!IsOpenableUrl(url)) return false;
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty() || !failedLater) return QDesktopServices::openUrl(url);

    // xdg-open ends with a status other than 0 when it finds no application for the address
    // (or cannot start one); Qt's own call would not tell.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(opener);
    process->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString()});
    process->setStandardInputFile(QProcess::nullDevice());
    // Its output and the viewer's go where ours goes, never into a buffer that could grow.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer started;
    started.start();
    auto done = std::make_shared<bool>(false);
    auto fail = [failedLater = std::move(failedLater), started, done] {
        if (*done) return;
        *done = true;
        if (started.elapsed() < OpenerFailureWindowMs) failedLater();
    };
    QObject::connect(process, &QProcess::finished, process,
                     [process, fail, done](int code, QProcess::ExitStatus status) {
                         if (code != 0 || status != QProcess::NormalExit) fail();
                         *done = true;
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, fail](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart) return;
                         fail();
                         process->deleteLater();
                     });
    process->start();
    return true;
}
