#pragma once

// One value of a profile file on disk, read or written the way the Windows profile functions
// do it. Paths are UTF-8. The file is read anew on every call.

#include <string>
#include <string_view>
#include <vector>

namespace stats {

// The value as findProfileValue gives it; a missing or unreadable file gives "".
std::string readProfileString(const std::string& path, std::string_view section,
                              std::string_view key);

// Stores the value and replaces the file in one step, so a crash leaves the old file or the new
// one. False when the file cannot be read or written, or is one we refuse to change; the old
// file is then left exactly as it was.
bool writeProfileString(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value);

struct ProfileEntry {
    std::string_view key;
    std::string value;
};

// Stores every entry, in order, in one replacement of the file: a crash leaves all of them or
// none, never a file that mixes the old values with the new.
bool writeProfileStrings(const std::string& path, std::string_view section,
                         const std::vector<ProfileEntry>& entries);

} // namespace stats
