#pragma once

// Values of a profile file on disk, read or written the way the Windows profile functions do
// it. Paths are UTF-8. The file is read anew on every call.

#include "stats/profile_text.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace stats {

// The value as findProfileValue gives it; a missing or unreadable file gives "".
std::string readProfileString(const std::string& path, std::string_view section,
                              std::string_view key);

// The values of keys, in their order, each as readProfileString gives it, from one read of the
// file.
std::vector<std::string> readProfileStrings(const std::string& path, std::string_view section,
                                            std::span<const std::string_view> keys);

// Stores the value and replaces the file in one step, so a crash leaves the old file or the new
// one. False when the file cannot be read or written, or is one we refuse to change; the old
// file is then left exactly as it was.
bool writeProfileString(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value);

// Stores every entry, in order, in one replacement of the file: a crash leaves all of them or
// none, never a file that mixes the old values with the new.
//
// A file that exists but that we may not write is refused, as the Windows profile writer
// refuses it. In a folder that refuses new files, a Data.ini we may write is rewritten in place
// instead, so the save is kept; a crash during that write can damage the file.
bool writeProfileStrings(const std::string& path, std::string_view section,
                         const std::vector<ProfileEntry>& entries);

} // namespace stats
