#include "ui/lock_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ui {

namespace {

// Another start may remove or replace the file between our open and our lock.
constexpr int attempts = 3;
// Read access is enough for the lock, so another user's file in a shared folder serves too.
// O_NONBLOCK: a FIFO in its place must not hang the start. O_NOFOLLOW: a link there must not
// make us create or lock a file elsewhere.
constexpr int openFlags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW;
constexpr mode_t readableByAll = 0644; // so that other users' starts can lock it too

LockIdentity identityOf(const struct stat& file) {
    return {file.st_dev, file.st_ino};
}

LockIdentity identityOf(int descriptor) {
    struct stat opened {};
    return fstat(descriptor, &opened) == 0 ? identityOf(opened) : LockIdentity{};
}

bool names(const std::string& path, const LockIdentity& file) {
    struct stat named {};
    if (lstat(path.c_str(), &named) != 0) {
        return false;
    }
    const LockIdentity there = identityOf(named);
    return there.device == file.device && there.number == file.number;
}

int openLockFile(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | openFlags, readableByAll);
    if (descriptor >= 0 || (errno != EACCES && errno != EROFS && errno != EPERM)) {
        return descriptor;
    }
    return open(path.c_str(), O_RDONLY | openFlags);
}

// The one file that decides a take-over of `found`: the start that creates it wins.
std::string claimPath(const std::string& path, const LockIdentity& found) {
    return path + "." + std::to_string(found.device) + "-" + std::to_string(found.number);
}

// The claim, locked; -1 with errno EWOULDBLOCK when another start has it. A start
// that died before putting its claim in place left it unlocked, and the next one takes it.
int openClaim(const std::string& claim) {
    int descriptor = open(claim.c_str(), O_RDWR | O_CREAT | O_EXCL | openFlags, readableByAll);
    if (descriptor < 0 && errno == EEXIST) {
        descriptor = open(claim.c_str(), O_RDWR | openFlags);
        if (descriptor < 0 && errno == ENOENT) {
            errno = EWOULDBLOCK; // its winner has just put it in place
        }
    }
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        close(descriptor);
        errno = EWOULDBLOCK;
        return -1;
    }
    return descriptor;
}

} // namespace

LockFile::Try LockFile::take(const std::string& path) {
    release();
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const int descriptor = openLockFile(path);
        if (descriptor < 0) {
            return errno == ELOOP || !foundThere(path) ? Try::unusable : Try::busy;
        }
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            found_ = identityOf(descriptor);
            close(descriptor);
            return error == EWOULDBLOCK ? Try::busy : Try::unusable;
        }
        if (hold(descriptor, path) == Try::held) {
            return Try::held;
        }
    }
    return Try::busy;
}

LockFile::Try LockFile::takeOver(const std::string& path) {
    release();
    const std::string claim = claimPath(path, found_);
    const int descriptor = openClaim(claim);
    if (descriptor < 0) {
        return errno == EWOULDBLOCK ? Try::busy : Try::unusable;
    }
    // Only the winner gets here. The file found may have been let go of meanwhile and the path
    // taken by a later start, which then holds the game.
    if (!names(path, found_) || rename(claim.c_str(), path.c_str()) != 0) {
        unlink(claim.c_str());
        close(descriptor);
        return Try::busy;
    }
    return hold(descriptor, path);
}

// A file there that cannot be opened is taken over like a held one.
bool LockFile::foundThere(const std::string& path) {
    struct stat named {};
    if (lstat(path.c_str(), &named) != 0) {
        return false;
    }
    found_ = identityOf(named);
    return true;
}

// Held only while the path still names the locked file.
LockFile::Try LockFile::hold(int descriptor, const std::string& path) {
    descriptor_ = descriptor;
    path_ = path;
    if (!stillHeld()) {
        close(descriptor);
        descriptor_ = -1;
        return Try::busy;
    }
    return Try::held;
}

bool LockFile::stillHeld() const {
    return held() && names(path_, identity());
}

LockIdentity LockFile::identity() const {
    return identityOf(descriptor_);
}

// Removed while still locked: a start that opened it meanwhile finds, once it has the lock, that
// the path no longer names its file, and looks again.
void LockFile::release() {
    if (descriptor_ < 0) {
        return;
    }
    if (stillHeld()) {
        unlink(path_.c_str());
    }
    close(descriptor_);
    descriptor_ = -1;
}

} // namespace ui
