#pragma once
#include "web_browser.h"

// The desktop's URL handler through Qt (xdg-open on Linux, started without a shell).
class QtWebBrowser final : public WebBrowser {
public:
    bool openUrl(const QUrl& url) override;
};

// Web addresses (http, https) and local files (the PDF manuals) may be handed to the URL
// handler; no other scheme, so no text can make it run a command or reach another service.
bool IsOpenableUrl(const QUrl& url);
