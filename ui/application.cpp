#include "ui/application.h"

#include "stats/ini.h"
#include "ui/look.h"
#include "ui/main_window.h"
#include "ui/single_copy.h"
#include "ui/system_end.h"

#include <QDir>
#include <QTimer>

namespace ui {

void setUpApplication(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("setsuna"));
    QApplication::setApplicationVersion(QStringLiteral(SETSUNA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("setsuna"));
    installFontSubstitutes();
    app.setFont(defaultFont());
}

std::string programFolder() {
    return stats::programFolder(
        QDir::toNativeSeparators(QCoreApplication::applicationDirPath()).toStdString());
}

int playGame(QApplication& app, const std::function<void(Form1&)>& beforeShow) {
    setUpApplication(app);
    const std::string folder = programFolder();
    SingleCopy copy(QString::fromStdString(folder));
    if (!copy.holdsLock()) {
        copy.callRunningCopy();
        return 0;
    }
    Form1 form(folder);
    closeOnSystemRequest(form);
    form.load();
    if (beforeShow) {
        beforeShow(form);
    }
    QObject::connect(&form, &Form1::closed, [&copy] { copy.release(); });
    form.show();
    // Later copies are answered once the window is up, so the start does not wait for it.
    QTimer::singleShot(0, &form, [&copy, &form] { copy.answerLaterCopies(form); });
    return QApplication::exec();
}

} // namespace ui
