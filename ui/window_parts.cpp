/*
 * Loads the icon picture and checks it before wrapping it.
 */
#include "ui/window_parts.h"

#include <QPixmap>

namespace ui {

QIcon programIcon() {
    const QPixmap pixmap(QStringLiteral(":/art/icon.png"));
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

} // namespace ui
