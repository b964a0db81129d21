#pragma once

#include <string>
#include <sys/types.h>

namespace ui {

// Which file a lock is: a lock file taken over is another file at the same path.
struct LockIdentity {
    dev_t device = 0;
    ino_t number = 0;
};

// An advisory lock (flock) on a file, held by this process until it is released or the process
// ends, however it ends: the kernel lets go of it with the process. A lock file left behind by a
// crash, a kill or another machine, or copied with the folder, therefore holds nothing, whatever
// it contains. A link in place of the lock file is never followed. Paths are the file system's
// own bytes.
class LockFile {
  public:
    enum class Try {
        held,
        busy,     // a process holds it now, or the file is there but cannot be opened
        unusable, // no lock can be taken here: no file can be made, a link is in its place, or
                  // the file system locks none
    };

    LockFile() = default;
    ~LockFile() { release(); }
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    // Takes the lock at path without waiting. When it is busy, found() is the file held.
    Try take(const std::string& path);
    // After a busy take: puts a fresh file of this process's, locked, in the place of the one
    // found, whoever holds that one. Of all the starts that take over the same file, one wins;
    // the others get busy, as they do when the file at path is no longer the one found.
    Try takeOver(const std::string& path);
    // Lets go of the lock and removes the file, unless another process has taken its place.
    void release();
    bool held() const { return descriptor_ >= 0; }
    // False once the path no longer names the file this process holds: it was taken over.
    bool stillHeld() const;
    LockIdentity identity() const;
    const LockIdentity& found() const { return found_; }

  private:
    Try hold(int descriptor, const std::string& path);
    bool foundThere(const std::string& path);

    int descriptor_ = -1;
    std::string path_;
    LockIdentity found_;
};

} // namespace ui
