#pragma once

#include <string>

namespace ui {

// An advisory lock (flock) on a file, held by this process until it is released or the process
// ends, however it ends: the kernel lets go of it with the process. A lock file left behind by a
// crash, a kill or another machine, or copied with the folder, therefore holds nothing, whatever
// it contains. Paths are the file system's own bytes.
class LockFile {
  public:
    enum class Try {
        held,
        busy,     // a process holds it now, or the file is there but cannot be opened
        unusable, // no lock can be taken here: no file can be made, or the file system locks none
    };

    LockFile() = default;
    ~LockFile() { release(); }
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    // Takes the lock at path without waiting.
    Try take(const std::string& path);
    // Puts a fresh file of this process's, locked, in the place of the one at path, whoever holds
    // that one; busy when another process did the same at the same moment and won.
    Try takeOver(const std::string& path);
    // Lets go of the lock and removes the file, unless another process has taken its place.
    void release();
    bool held() const { return descriptor_ >= 0; }

  private:
    Try hold(int descriptor, const std::string& path);

    int descriptor_ = -1;
    std::string path_;
};

} // namespace ui
