#include "ui/single_copy.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QThread>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace ui {

namespace {

// Long enough for a copy still in its start-up on a busy machine to answer; a start that finds
// the lock of a copy that cannot answer waits this long before it plays.
constexpr int answerWithinMs = 3000;
constexpr int askAgainAfterMs = 50;
constexpr char answer = '!';

// The same game folder gives the same name, however it was written; each user has their own, as
// their server is closed to the others.
QString nameFor(const std::string& folder) {
    const std::unique_ptr<char, decltype(&std::free)> canonical(realpath(folder.c_str(), nullptr),
                                                                &std::free);
    QByteArray key(canonical ? canonical.get() : folder.c_str());
    key += '\0' + QByteArray::number(getuid());
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex();
    return QStringLiteral("setsuna-") + QString::fromLatin1(hash.left(24));
}

std::string temporaryFolder() {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    return error ? std::string("/tmp") : folder.native();
}

// A copy starting up listens before its window is built, so it is asked again until it answers.
bool runningCopyAnswers(const QString& name) {
    const QDeadlineTimer deadline(answerWithinMs);
    while (!deadline.hasExpired()) {
        QLocalSocket call;
        call.connectToServer(name);
        if (call.waitForConnected(static_cast<int>(deadline.remainingTime()))) {
            return call.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
        }
        QThread::msleep(askAgainAfterMs);
    }
    return false;
}

SingleCopy* running = nullptr;

extern "C" void releaseAtQuickExit() {
    if (running != nullptr) {
        running->release();
    }
}

void bringForward(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

SingleCopy::SingleCopy(const std::string& folder) : name_(nameFor(folder)) {
    static const bool releasedAtQuickExit = std::at_quick_exit(releaseAtQuickExit) == 0;
    if (releasedAtQuickExit) {
        running = this;
    }
    const std::string places[] = {
        folder + "setsuna.lock",
        temporaryFolder() + "/" + name_.toStdString() + ".lock",
    };
    for (const std::string& place : places) {
        if (claim(place) || answered_) {
            return;
        }
    }
}

SingleCopy::~SingleCopy() {
    running = nullptr;
}

// True when this copy holds the lock at place; answered_ when the copy holding it answered.
bool SingleCopy::claim(const std::string& place) {
    LockFile::Try state = lock_.take(place);
    // A second round for a start that took the lock over at the same moment and won.
    for (int round = 0; round < 2 && state == LockFile::Try::busy; ++round) {
        if (runningCopyAnswers(name_)) {
            answered_ = true;
            return false;
        }
        state = lock_.takeOver(place);
    }
    return state == LockFile::Try::held;
}

void SingleCopy::answerLaterCopies(QWidget& window) {
    QLocalServer::removeServer(name_); // a socket left by a copy that crashed or was taken over
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(name_);
    QObject::connect(&server_, &QLocalServer::newConnection, &window, [this, &window] {
        while (QLocalSocket* call = server_.nextPendingConnection()) {
            QObject::connect(call, &QLocalSocket::disconnected, call, &QObject::deleteLater);
            call->write(&answer, 1);
            call->flush();
            if (window.isVisible()) {
                bringForward(window);
            }
        }
    });
}

void SingleCopy::release() {
    server_.close();
    lock_.release();
}

} // namespace ui
