// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/tray/program_icon.h"

#include <QPainter>
#include <QPixmap>

#include "product_settings.h"

// Builds the icon from the embedded drawing or the theme and derives the ringing look from that
// result, so both looks share one fallback.
QIcon ProgramIcon() {
    QIcon icon(QStringLiteral(":/icons/vantilo.svg"));
    // Without Qt's SVG support the built-in icon draws nothing.
    if (icon.pixmap(32).isNull()) icon = QIcon::fromTheme(QString::fromUtf8(DesktopAppId));
    return icon;
}

QIcon RingingIcon() {
    constexpr int size = 64;
    QPixmap pixmap = ProgramIcon().pixmap(size);
    // QPainter cannot paint on a null pixmap; a transparent square still lets the disc show.
    if (pixmap.isNull()) {
        pixmap = QPixmap(size, size);
        pixmap.fill(Qt::transparent);
    }
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 3));
    painter.setBrush(QColor(220, 30, 30));
    // On a canvas of 64 the disc runs from 28.8 to 60.8.
    painter.drawEllipse(QRectF(size * 0.45, size * 0.45, size * 0.5, size * 0.5));
    painter.end();
    return QIcon(pixmap);
}
