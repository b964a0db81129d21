#pragma once

// The read of a file the game takes in whole (Data.ini, the pictures), bounded: only a regular
// file up to a given size is read, so that a file that never ends (a device, a FIFO, a link to
// either) or one far larger than the game's own neither hangs the game nor fills its memory.

#include <cstdint>
#include <string>

namespace stats {

enum class FileFound {
    read,     // a regular file, read whole
    nothing,  // nothing by that name (nor a folder on the way to it)
    folder,   // a folder in its place
    notAFile, // anything else that is no regular file after links are followed, and on Windows
              // a name that opens a device (CON, NUL, COM1, ...)
    tooLarge, // a regular file larger than the limit, or one that grows past it while read
    failed,   // there, but it could not be opened or read
};

struct WholeFile {
    FileFound found = FileFound::failed;
    std::string bytes; // all of the file when read
    // When opening failed: the system's reason (errno, or GetLastError on Windows).
    unsigned long error = 0;
};

// The file at path (UTF-8 on Windows, the file system's own bytes elsewhere), read anew. A FIFO
// is opened without waiting for a writer.
WholeFile readWholeFile(const std::string& path, std::uint64_t largest);

} // namespace stats
