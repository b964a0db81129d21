#include "ui/single_copy.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>

namespace ui {

namespace {

constexpr int callTimeoutMs = 1000;

// The same game folder gives the same name, however it was written.
QString nameFor(const QString& folder) {
    const QString canonical = QDir(folder).canonicalPath();
    const QByteArray hash =
        QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("setsuna-") + QString::fromLatin1(hash.left(24));
}

std::unique_ptr<QLockFile> tryLock(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0); // stale only when the process that took it is gone
    lock->tryLock(0);
    return lock;
}

void bringForward(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

SingleCopy::SingleCopy(const QString& folder) : name_(nameFor(folder)) {
    lock_ = tryLock(QDir(folder).filePath(QStringLiteral("setsuna.lock")));
    if (!lock_->isLocked() && lock_->error() != QLockFile::LockFailedError) {
        lock_ = tryLock(QDir::temp().filePath(name_ + QStringLiteral(".lock")));
    }
    held_ = lock_->isLocked();
}

void SingleCopy::answerLaterCopies(QWidget& window) {
    if (!held_) {
        return;
    }
    QLocalServer::removeServer(name_); // a socket left by a copy that crashed
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(name_);
    QObject::connect(&server_, &QLocalServer::newConnection, &window, [this, &window] {
        while (QLocalSocket* call = server_.nextPendingConnection()) {
            QObject::connect(call, &QLocalSocket::disconnected, call, &QObject::deleteLater);
            bringForward(window);
        }
    });
}

void SingleCopy::callRunningCopy() const {
    QLocalSocket call;
    call.connectToServer(name_);
    if (call.waitForConnected(callTimeoutMs)) {
        call.disconnectFromServer();
    }
}

void SingleCopy::release() {
    server_.close();
    lock_->unlock();
    held_ = false;
}

} // namespace ui
