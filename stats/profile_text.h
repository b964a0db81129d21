#pragma once

// The initialization-file format as the Windows profile functions read and write it, on the
// file's bytes alone. Names match case-insensitively (ASCII); spaces around the section and key
// arguments are ignored, as Windows ignores them.
//
// A file that starts with a UTF-16 byte-order mark is a Unicode profile file (Notepad's
// "Unicode", UTF-16LE, or "Unicode big endian", UTF-16BE): it is read as its text, and written
// back in its own byte order behind its mark. One cut in the middle of a character reads as empty
// and is never changed.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace stats {

// The longest value a read gives back: the game reads through a 255-character buffer.
inline constexpr std::size_t maxValueLength = 254;

// The value stored under key in the first section named section, as the game sees it: blanks
// trimmed, one outer pair of matching quotes removed, cut to maxValueLength characters and
// before any NUL. A missing section or key gives "".
std::string findProfileValue(std::string_view file, std::string_view section, std::string_view key);

// The values of keys, in their order, each exactly as findProfileValue gives it alone, found in
// one pass over the file.
std::vector<std::string> findProfileValues(std::string_view file, std::string_view section,
                                           std::span<const std::string_view> keys);

// The text without the space, TAB and VT characters around it, as the reader trims names and
// values.
std::string_view trimBlanks(std::string_view text);

// False for files we refuse to change (a Unicode file cut in the middle of a character).
bool canRewriteProfile(std::string_view file);

struct ProfileEntry {
    std::string_view key;
    std::string value;
};

// The file with value stored under key in section: an existing key's line is edited in place,
// a new key goes right after the section's last key line, a new section is appended at the
// end. Every byte outside that one line is kept. A file we refuse to change comes back as is.
std::string withProfileValue(std::string_view file, std::string_view section, std::string_view key,
                             std::string_view value);

// The file with every entry stored, in one pass: exactly what storing them one after the other
// with withProfileValue gives, without rewriting a large file once per entry.
std::string withProfileValues(std::string_view file, std::string_view section,
                              std::span<const ProfileEntry> entries);

} // namespace stats
