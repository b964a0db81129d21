#include "ui/application.h"

#include "ui/look.h"

namespace ui {

void setUpApplication(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("setsuna"));
    QApplication::setApplicationVersion(QStringLiteral(SETSUNA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("setsuna"));
    installFontSubstitutes();
    app.setFont(defaultFont());
}

} // namespace ui
