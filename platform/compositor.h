// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPoint>
#include <QString>

#include <optional>

class QWidget;

// What the desktop's compositor and window manager give a window: blending with what lies
// behind it, staying above the other windows, its place. Each answer is asked again whenever it
// matters: a compositor may start or stop at any time.
class Compositor {
public:
    virtual ~Compositor() = default;
    // Whether a compositing manager runs: only then can a window have a real alpha channel
    // that is blended with what lies behind it.
    virtual bool isRunning() const = 0;
    // The name the window manager gives itself; empty where unknown.
    virtual QString windowManagerName() const { return {}; }
    // Whether a window that asks to stay above all others is kept there. Where not, the
    // desktop's own rules can pin it.
    virtual bool keepsAbove() const { return true; }
    // Says again that Window stays above all others and out of the taskbar and the pager:
    // before it is shown as its initial state, after that as a request to the window manager
    // (some drop these states when the window's frame changes).
    virtual void keepAbove(QWidget& window) { (void)window; }
    // Where the inside of Window lies on the screen, as the display has it. The toolkit may not
    // know it until the window manager has moved the window once. None where unknown.
    virtual std::optional<QPoint> insidePosition(const QWidget& window) const {
        (void)window;
        return std::nullopt;
    }
};
