#pragma once
#include "web_browser.h"

// The desktop's URL handler through Qt (xdg-open on Linux, started without a shell).
class QtWebBrowser final : public WebBrowser {
public:
    bool openUrl(const QUrl& url) override;
};
