#include "ui/application.h"

#include "ui/look.h"

#include <QIcon>

namespace ui {

void setUpApplication(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("setsuna"));
    QApplication::setApplicationDisplayName(QStringLiteral("刹那野の夕映え"));
    QApplication::setApplicationVersion(QStringLiteral(SETSUNA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("setsuna"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/art/icon.png")));
    installFontSubstitutes();
    app.setFont(defaultFont());
}

} // namespace ui
