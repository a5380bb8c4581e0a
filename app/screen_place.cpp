// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_place.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <limits>

namespace {

// Fits a window frame into one of the given screen areas. KeptOnScreen picks the screen the frame
// overlaps most, the nearest to its centre on a tie, then shrinks the frame if needed and shifts
// it inside.
qint64 Area(const QRect& r) {
    return r.isEmpty() ? 0 : static_cast<qint64>(r.width()) * r.height();
}

// How far a point lies from a rectangle, squared (0 inside it).
qint64 DistanceSquared(const QPoint& p, const QRect& r) {
    // QRect's right is the last column inside: for columns 0 to 1919, x = 2000 gives 81 and x =
    // 1919 gives 0.
    const qint64 dx = std::max({r.left() - p.x(), 0, p.x() - r.right()});
    const qint64 dy = std::max({r.top() - p.y(), 0, p.y() - r.bottom()});
    return dx * dx + dy * dy;
}

}  // namespace

QRect KeptOnScreen(const QRect& frame, const QList<QRect>& screens) {
    const QRect* best = nullptr;
    qint64 bestOverlap = 0;
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (const QRect& screen : screens) {
        if (screen.isEmpty()) continue;
        const qint64 overlap = Area(frame & screen);
        const qint64 distance = DistanceSquared(frame.center(), screen);
        // A frame off every screen overlaps each by 0, so distance alone decides.
        if (!best || overlap > bestOverlap || (overlap == bestOverlap && distance < bestDistance)) {
            best = &screen;
            bestOverlap = overlap;
            bestDistance = distance;
        }
    }
    if (!best) return frame;
    const QRect& screen = *best;
    // Shrinking comes first, since std::clamp needs its upper bound not below the lower. On
    // columns 0 to 1919 a width of 800 allows left up to 1120, so 1500 becomes 1120.
    QRect placed(frame.topLeft(), frame.size().boundedTo(screen.size()));
    placed.moveLeft(std::clamp(placed.left(), screen.left(), screen.right() - placed.width() + 1));
    placed.moveTop(std::clamp(placed.top(), screen.top(), screen.bottom() - placed.height() + 1));
    return placed;
}

QList<QRect> AvailableScreenAreas() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    return areas;
}
