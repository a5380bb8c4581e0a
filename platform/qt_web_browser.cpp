#include "qt_web_browser.h"

#include <QDesktopServices>

bool IsOpenableUrl(const QUrl& url) {
    if (!url.isValid()) return false;
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("https") || scheme == QLatin1String("http")) return true;
    return scheme == QLatin1String("file") && !url.toLocalFile().isEmpty();
}

bool QtWebBrowser::openUrl(const QUrl& url) {
    if (!IsOpenableUrl(url)) return false;
    return QDesktopServices::openUrl(url);
}
