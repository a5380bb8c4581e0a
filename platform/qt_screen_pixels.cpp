// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_screen_pixels.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

QColor QtScreenPixels::colorAt(int x, int y) const {
    // Platforms without a desktop to read hand back unset pixels: treat them as refusing.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
        return Qt::black;
    }
    const QPoint point(x, y);
    QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen) return Qt::black;  // no screen shows this point
    // Window 0 is the whole desktop; its coordinates are relative to the screen.
    const QPoint local = point - screen->geometry().topLeft();
    const QPixmap pixel = screen->grabWindow(0, local.x(), local.y(), 1, 1);
    if (pixel.isNull()) return Qt::black;  // e.g. Wayland refuses screen reading
    const QImage image = pixel.toImage();
    if (image.isNull() || image.width() < 1 || image.height() < 1) return Qt::black;
    return QColor(image.pixel(0, 0)).toRgb();
}
