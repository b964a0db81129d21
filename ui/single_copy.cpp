#include "ui/single_copy.h"

#include "ui/private_folder.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalSocket>
#include <QThread>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace ui {

namespace {

// Long enough for a copy still in its start-up on a busy machine to answer; a start that finds
// the lock of a copy that cannot answer waits this long before it takes the lock over.
constexpr int answerWithinMs = 3000;
constexpr int askAgainAfterMs = 50;
constexpr char answer = '!';
// Each round either brings a copy forward, takes the lock, or finds that another start took it
// over first and asks that one next; only copies that keep failing to answer use them all.
constexpr int claimRounds = 4;

// The same game folder gives the same key, however it was written.
std::string keyFor(const std::string& folder) {
    const std::unique_ptr<char, decltype(&std::free)> canonical(realpath(folder.c_str(), nullptr),
                                                                &std::free);
    const QByteArray key(canonical ? canonical.get() : folder.c_str());
    return "setsuna-" +
           QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24).toStdString();
}

// Only a copy of this user's is the game: any other socket at the path is no answer.
bool isOurs(const QLocalSocket& call) {
    struct ucred peer {};
    socklen_t size = sizeof peer;
    return getsockopt(static_cast<int>(call.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer,
                      &size) == 0 &&
           peer.uid == getuid();
}

// A copy starting up listens before its window is built, so it is asked again until it answers.
bool holderAnswers(const QString& socket) {
    const QDeadlineTimer deadline(answerWithinMs);
    while (!deadline.hasExpired()) {
        QLocalSocket call;
        call.connectToServer(socket);
        if (call.waitForConnected(static_cast<int>(deadline.remainingTime()))) {
            return isOurs(call) &&
                   call.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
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

SingleCopy::SingleCopy(const std::string& folder) {
    static const bool releasedAtQuickExit = std::at_quick_exit(releaseAtQuickExit) == 0;
    if (releasedAtQuickExit) {
        running = this;
    }
    const std::optional<std::string> own = privateFolder();
    if (own) {
        sockets_ = *own + "/" + keyFor(folder);
    }
    std::vector<std::string> places = {folder + "setsuna.lock"};
    if (own) {
        places.push_back(sockets_ + ".lock");
    }
    for (const std::string& place : places) {
        const Claim claimed = claim(place);
        if (claimed == Claim::answered) {
            answered_ = true;
            return;
        }
        if (claimed == Claim::held) {
            place_ = place;
            if (!sockets_.empty()) {
                listen();
            }
            return;
        }
    }
}

SingleCopy::~SingleCopy() {
    running = nullptr;
}

// Rounds run out only while the copies that take the lock over keep failing to answer: this
// start then leaves the folder to them rather than make a second game on it.
SingleCopy::Claim SingleCopy::claim(const std::string& place) {
    for (int round = 0; round < claimRounds; ++round) {
        LockFile::Try state = lock_.take(place);
        if (state == LockFile::Try::busy) {
            if (holderAnswers(QFile::decodeName(socketFor(lock_.found()).c_str()))) {
                return Claim::answered;
            }
            state = lock_.takeOver(place);
        }
        if (state == LockFile::Try::held) {
            return Claim::held;
        }
        if (state == LockFile::Try::unusable) {
            return Claim::unusable;
        }
    }
    return Claim::answered;
}

// The sockets of copies of this folder's game that crashed or were taken over are nobody's to
// answer any more.
void SingleCopy::listen() {
    const std::filesystem::path own(sockets_);
    const std::string prefix = own.filename().native() + "-";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(own.parent_path(), error)) {
        if (entry.path().filename().native().starts_with(prefix) && entry.is_socket(error)) {
            std::filesystem::remove(entry.path(), error);
        }
    }
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(QFile::decodeName(socketFor(lock_.identity()).c_str()));
}

// Without a private folder no copy can be reached, so each is waited for as one that cannot
// answer.
std::string SingleCopy::socketFor(const LockIdentity& lock) const {
    if (sockets_.empty()) {
        return {};
    }
    return sockets_ + "-" + std::to_string(lock.device) + "-" + std::to_string(lock.number);
}

void SingleCopy::answerLaterCopies(QWidget& window) {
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

duel::SaveTurn SingleCopy::saveTurn() {
    if (!takenOver_ && (!lock_.held() || lock_.stillHeld())) {
        return duel::SaveTurn::sole;
    }
    takenOver_ = true;
    if (lock_.stillHeld() || lock_.take(place_) != LockFile::Try::busy) {
        return duel::SaveTurn::gather;
    }
    return duel::SaveTurn::othersPlaying;
}

} // namespace ui
