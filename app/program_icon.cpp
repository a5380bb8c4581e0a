#include "program_icon.h"

#include <QPixmap>

#include "product_settings.h"

QIcon ProgramIcon() {
    QIcon icon(QStringLiteral(":/icons/vantilo.svg"));
    // Without Qt's SVG support the built-in icon draws nothing.
    if (icon.pixmap(32).isNull()) icon = QIcon::fromTheme(QString::fromUtf8(DesktopAppId));
    return icon;
}
