#include "qt_web_browser.h"

#include <QDesktopServices>

bool QtWebBrowser::openUrl(const QUrl& url) {
    // Only web addresses: never hand a file or a command to the URL handler.
    if (!url.isValid() ||
        (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        return false;
    }
    return QDesktopServices::openUrl(url);
}
