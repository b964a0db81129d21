#pragma once

// Values of a profile file on disk, read or written the way the Windows profile functions do
// it. Paths are UTF-8. The file is read anew on every call.

#include "stats/profile_text.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace stats {

// Only a regular file up to this size is read: far above any real Data.ini, and a file that
// never ends (a device, a FIFO, a link to either) must neither hang the game nor fill its memory.
// No save writes a larger file, so that what the game writes it reads back.
inline constexpr std::size_t largestProfileFile = std::size_t{256} << 20;

// How a save ended: saved, or what stopped it, told as far as the player can mend it.
enum class SaveResult {
    saved,
    readOnlyFile,   // the file may not be written
    noSpace,        // the disk (or the player's share of it) is full
    noInodes,       // the disk has room but takes no further file
    readOnlyFolder, // the folder takes no new file and there is no file to rewrite, or the
                    // medium is read-only
    fileInUse,      // another program holds the file (Windows)
    otherCopy,      // another copy of the game plays on the folder now: the game's own, not a
                    // file's, reason to wait
    tooLarge,       // the file would grow past largestProfileFile, which no read takes in
    other,          // the file could not be read back, or the system gave no reason we know
};

// The value as findProfileValue gives it. A missing or unreadable file gives "": unreadable
// takes in anything but a regular file after links are followed, a file larger than
// largestProfileFile, and on Windows a name that opens a device (CON, NUL, COM1, ...)
// (readWholeFile).
std::string readProfileString(const std::string& path, std::string_view section,
                              std::string_view key);

// The values of keys, in their order, each as readProfileString gives it, from one read of the
// file.
std::vector<std::string> readProfileStrings(const std::string& path, std::string_view section,
                                            std::span<const std::string_view> keys);

// Stores the value and replaces the file in one step, so a crash leaves the old file or the new
// one. Fails when the file cannot be read or written, or is one we refuse to change; the old
// file is then left exactly as it was.
SaveResult writeProfileString(const std::string& path, std::string_view section,
                              std::string_view key, std::string_view value);

// Stores every entry, in order, in one replacement of the file: a crash leaves all of them or
// none, never a file that mixes the old values with the new.
//
// A file that exists but that we may not write is refused, as the Windows profile writer
// refuses it. The replacement keeps the old file's owner, group and permissions; where it
// cannot be given them (a save by another member of a shared folder's group), or where the
// folder refuses new files, a Data.ini we may write is rewritten in place instead, so the save is
// kept; a crash during that write can damage the file. Temporary files left by saves that were
// killed before they finished are removed, never one that a running save still holds.
SaveResult writeProfileStrings(const std::string& path, std::string_view section,
                               const std::vector<ProfileEntry>& entries);

} // namespace stats
