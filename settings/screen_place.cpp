// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/screen_place.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <limits>

namespace {

qint64 Area(const QRect& r) {
    return r.isEmpty() ? 0 : static_cast<qint64>(r.width()) * r.height();
}

// How far a point lies from a rectangle, squared (0 inside it).
qint64 DistanceSquared(const QPoint& p, const QRect& r) {
    const qint64 dx = std::max({r.left() - p.x(), 0, p.x() - r.right()});
    const qint64 dy = std::max({r.top() - p.y(), 0, p.y() - r.bottom()});
    return dx * dx + dy * dy;
}

// The screen a frame belongs to: the one it overlaps most or, overlapping none, the one
// nearest its centre. None without screens.
const QRect* ScreenOf(const QRect& frame, const QList<QRect>& screens) {
    const QRect* best = nullptr;
    qint64 bestOverlap = 0;
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (const QRect& screen : screens) {
        if (screen.isEmpty()) continue;
        const qint64 overlap = Area(frame & screen);
        const qint64 distance = DistanceSquared(frame.center(), screen);
        if (!best || overlap > bestOverlap || (overlap == bestOverlap && distance < bestDistance)) {
            best = &screen;
            bestOverlap = overlap;
            bestDistance = distance;
        }
    }
    return best;
}

QRect KeptOn(const QRect& frame, const QRect& screen) {
    QRect placed(frame.topLeft(), frame.size().boundedTo(screen.size()));
    placed.moveLeft(std::clamp(placed.left(), screen.left(), screen.right() - placed.width() + 1));
    placed.moveTop(std::clamp(placed.top(), screen.top(), screen.bottom() - placed.height() + 1));
    return placed;
}

}  // namespace

QRect KeptOnScreen(const QRect& frame, const QList<QRect>& screens) {
    const QRect* screen = ScreenOf(frame, screens);
    return screen ? KeptOn(frame, *screen) : frame;
}

QPoint PlaceBeside(const QRect& frame, const QSize& frameSize, const QList<QRect>& screens) {
    // A small gap, so the two frames do not touch.
    constexpr int Gap = 8;
    const int w = frameSize.width();
    const int h = frameSize.height();
    // Right, left, below, above; level with the window's top, or its left edge.
    const QRect sides[] = {
        QRect(frame.right() + 1 + Gap, frame.top(), w, h),
        QRect(frame.left() - Gap - w, frame.top(), w, h),
        QRect(frame.left(), frame.bottom() + 1 + Gap, w, h),
        QRect(frame.left(), frame.top() - Gap - h, w, h),
    };
    const QRect* screen = ScreenOf(frame, screens);
    if (!screen) return sides[0].topLeft();
    qint64 leastCovered = std::numeric_limits<qint64>::max();
    QRect leastPlace;
    for (const QRect& side : sides) {
        // Slid along the window's edge to stay on the screen, never across the window.
        const QRect placed = KeptOn(side, *screen);
        const qint64 covered = Area(placed & frame);
        if (covered == 0 && placed.size() == side.size()) return placed.topLeft();
        if (covered < leastCovered) {
            leastCovered = covered;
            leastPlace = placed;
        }
    }
    return leastPlace.topLeft();
}

QList<QRect> AvailableScreenAreas() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    return areas;
}
