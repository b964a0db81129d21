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

bool sameFile(int descriptor, const std::string& path) {
    struct stat opened {};
    struct stat named {};
    return fstat(descriptor, &opened) == 0 && stat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

bool isThere(const std::string& path) {
    struct stat named {};
    return lstat(path.c_str(), &named) == 0;
}

// Read access is enough for the lock, so another user's file in a shared folder serves too.
// O_NONBLOCK: a FIFO in its place must not hang the start.
int openLockFile(const std::string& path) {
    constexpr int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | flags, 0666);
    if (descriptor >= 0 || (errno != EACCES && errno != EROFS && errno != EPERM)) {
        return descriptor;
    }
    return open(path.c_str(), O_RDONLY | flags);
}

} // namespace

LockFile::Try LockFile::take(const std::string& path) {
    release();
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const int descriptor = openLockFile(path);
        if (descriptor < 0) {
            return isThere(path) ? Try::busy : Try::unusable;
        }
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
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
    std::string temporary = path + ".XXXXXX";
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) {
        return Try::unusable;
    }
    fchmod(descriptor, 0644); // readable, so that other users' starts can lock it too
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 || rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        close(descriptor);
        return Try::unusable;
    }
    return hold(descriptor, path);
}

// Held only while the path still names the locked file.
LockFile::Try LockFile::hold(int descriptor, const std::string& path) {
    if (!sameFile(descriptor, path)) {
        close(descriptor);
        return Try::busy;
    }
    descriptor_ = descriptor;
    path_ = path;
    return Try::held;
}

// Removed while still locked: a start that opened it meanwhile finds, once it has the lock, that
// the path no longer names its file, and looks again.
void LockFile::release() {
    if (descriptor_ < 0) {
        return;
    }
    if (sameFile(descriptor_, path_)) {
        unlink(path_.c_str());
    }
    close(descriptor_);
    descriptor_ = -1;
}

} // namespace ui
