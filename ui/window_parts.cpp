#include "ui/window_parts.h"

#include <QPalette>

namespace ui {

namespace {
constexpr int iconSide = 32;
}

QIcon programIcon() {
    const QPixmap pixmap(QStringLiteral(":/art/icon.png"));
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

QLabel* placeIconPicture(QWidget* parent, const QRect& box) {
    auto* picture = new QLabel(parent);
    picture->setGeometry(box);
    picture->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    picture->setAlignment(Qt::AlignCenter);
    const QIcon icon = programIcon();
    if (!icon.isNull())
        picture->setPixmap(icon.pixmap(QSize(iconSide, iconSide)));
    return picture;
}

QWidget* placeLine(QWidget* parent, int x1, int x2, int y, int thickness, const QColor& colour) {
    auto* line = new QWidget(parent);
    line->setGeometry(x1, y, x2 - x1, thickness);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    line->setAutoFillBackground(true);
    return line;
}

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace ui
