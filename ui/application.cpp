#include "ui/application.h"

#include "stats/ini.h"
#include "ui/form1.h"
#include "ui/game_clock.h"
#include "ui/look.h"
#include "ui/single_copy.h"
#include "ui/system_end.h"

#include <QFile>
#include <cstddef>
#include <unistd.h>

namespace ui {

namespace {

// The program's path as the file system has it: a folder whose name is no UTF-8 (Shift_JIS
// bytes from an old archive, say) keeps its bytes, which no QString would.
std::string programPath() {
    std::string path(4096, '\0');
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
        if (length < 0) {
            return QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
        }
        if (static_cast<std::size_t>(length) < path.size()) {
            path.resize(static_cast<std::size_t>(length));
            return path;
        }
        path.resize(path.size() * 2);
    }
}

} // namespace

void setUpApplication(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("setsuna"));
    QApplication::setApplicationVersion(QStringLiteral(SETSUNA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("setsuna"));
    installFontSubstitutes();
    app.setFont(defaultFont());
}

std::string programFolder() {
    const std::string path = programPath();
    return stats::programFolder(path.substr(0, path.rfind('/')));
}

int playGame(QApplication& app, const std::string& folder,
             const std::function<void(Form1&)>& beforeShow) {
    setUpApplication(app);
    SingleCopy copy(folder);
    if (!copy.mayRun()) {
        return 0;
    }
    Form1 form(folder, gameClock());
    copy.answerLaterCopies(form);
    form.session().askSaveTurn([&copy] { return copy.saveTurn(); });
    form.session().releaseFolderAtClose([&copy] { copy.release(); });
    endOnSystemRequest(form);
    // The process ends from under the step in progress: the folder goes free even when that step
    // ended the program before any close.
    const CloseOnDisplayLoss displayLoss([&form, &copy] {
        form.session().windowGone();
        copy.release();
    });
    form.load();
    if (beforeShow) {
        beforeShow(form);
    }
    form.show();
    return QApplication::exec();
}

} // namespace ui
