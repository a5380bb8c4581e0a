// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QUrl>

#include <functional>

// Opening a web address or a local file in the user's default browser or viewer.
class WebBrowser {
public:
    virtual ~WebBrowser() = default;
    // Returns at once; false when no browser or viewer could be asked. Some failures show
    // only later (the desktop's opener ran but found nothing to open the address with): then
    // failedLater, where given, runs once on the window's thread.
    virtual bool openUrl(const QUrl& url, std::function<void()> failedLater = {}) = 0;
};
