#pragma once
#include <QUrl>

// Opening a web address in the user's default browser.
class WebBrowser {
public:
    virtual ~WebBrowser() = default;
    // Returns at once; false when no browser could be asked.
    virtual bool openUrl(const QUrl& url) = 0;
};
