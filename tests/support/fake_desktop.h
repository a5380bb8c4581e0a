// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fakes of the desktop services: screen, compositor, autostart entry, web browser,
// notification area.
#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

#include "platform/autostart_entry.h"
#include "platform/compositor.h"
#include "platform/screen_pixels.h"
#include "platform/system_tray.h"
#include "platform/web_browser.h"

// A screen whose every pixel has one colour, or the colour colorOf gives
// where set; records where it was read. An invalid colour is a pixel that cannot be read;
// refusal set: no pixel can be read, for that reason.
class FakeScreen final : public ScreenPixels {
public:
    QColor colorAt(int x, int y) const override {
        reads.append(QPoint(x, y));
        if (!refusal.isEmpty()) return {};
        return colorOf ? colorOf(QPoint(x, y)) : color;
    }
    QString whyUnreadable() const override { return refusal; }

    QString refusal;
    QColor color{Qt::black};
    std::function<QColor(QPoint)> colorOf;
    mutable QList<QPoint> reads;
};

struct AutostartCall {
    QString appName;
    QString appTitle;
    bool bRegister = false;
};

class RecordingAutostart final : public AutostartEntry {
public:
    QString SetAutostart(const QString& AppName, const QString& AppTitle, bool bRegister) override {
        calls.append({AppName, AppTitle, bRegister});
        return failure;
    }
    QList<AutostartCall> calls;
    QString failure;  // what every call answers: empty, it worked
};

// Records what it is asked to open. works false: it cannot ask anything; failsLater: it
// asks, and the opener then reports that it found nothing to open with (at once, here).
class RecordingBrowser final : public WebBrowser {
public:
    bool openUrl(const QUrl& url, std::function<void()> failedLater = {}) override {
        opened.append(url);
        if (works && failsLater && failedLater) failedLater();
        return works;
    }
    QList<QUrl> opened;
    bool works = true;
    bool failsLater = false;
};

class FakeTray final : public SystemTray {
public:
    bool isAvailable() const override { return available; }
    bool restoresMinimised() const override { return minimisable; }
    bool available = true;
    bool minimisable = true;
};

// A compositor that is running or not; records the windows it was asked to keep above (and
// whether they were shown then). inside, where set, is where the display has a window's inside.
class FakeCompositor final : public Compositor {
public:
    bool isRunning() const override { return running; }
    QString windowManagerName() const override { return name; }
    bool keepsAbove() const override { return honoursAbove; }
    void keepAbove(QWidget& window) override { keptAbove.append({&window, window.isVisible()}); }
    std::optional<QPoint> insidePosition(const QWidget&) const override { return inside; }

    bool running = false;
    QString name;
    bool honoursAbove = true;
    std::optional<QPoint> inside;
    QList<std::pair<QWidget*, bool>> keptAbove;
};
