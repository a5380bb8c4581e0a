// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/web_browser.h"

// The desktop's URL handler: xdg-open, started without a shell, watched for a failure it
// reports at once; without xdg-open, Qt's own choice of handler.
class QtWebBrowser final : public WebBrowser {
public:
    bool openUrl(const QUrl& url, std::function<void()> failedLater = {}) override;
};

// Web addresses (http, https) and local files (the PDF manuals) may be handed to the URL
// handler; no other scheme, so no text can make it run a command or reach another service.
bool IsOpenableUrl(const QUrl& url);

// How long after its start a failing xdg-open still counts as "could not open": it may wait
// for the viewer it started and fail only when that ends, which says nothing about opening.
constexpr int OpenerFailureWindowMs = 15000;
