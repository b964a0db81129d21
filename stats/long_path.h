#pragma once

// Windows only: paths in the form that lifts the old limit of 260 characters for a whole path.

#include <optional>
#include <string>
#include <string_view>

namespace stats {

// The path in its extended-length form ("\\?\C:\..." or "\\?\UNC\server\share\..."), which the
// wide file functions take up to 32767 characters long on every Windows version: made absolute,
// with '\' separators and "." and ".." resolved, as the plain form would be read. A path already
// in that form, or one that cannot be resolved, is given back as it is.
std::wstring extendedLengthPath(const std::wstring& path);

// A UTF-8 path in the extended-length form, for the wide file functions; text that is no UTF-8
// names no file.
std::optional<std::wstring> extendedLengthPathOf(std::string_view utf8);

} // namespace stats
