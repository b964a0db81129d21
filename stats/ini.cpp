/*
 * Ties the profile file functions to Data.ini: each read or write builds the file's path from the
 * folder it is given and passes the rest on unchanged.
 */
#include "stats/ini.h"

#include "stats/profile_file.h"

namespace stats {

namespace {

#ifdef _WIN32
constexpr char nativeSeparator = '\\';
constexpr std::string_view separators = "\\/";
#else
constexpr char nativeSeparator = '/';
constexpr std::string_view separators = "/";
#endif

// Adds no separator, so folder must already end with one, as programFolder leaves it: "/game"
// would give "/gameData.ini".
std::string dataFilePath(const std::string& folder) {
    return folder + std::string(dataFileName);
}

} // namespace

std::string programFolder(std::string dir) {
    // The empty test comes first, since back() on an empty string is undefined.
    if (dir.empty() || separators.find(dir.back()) == std::string_view::npos)
        dir += nativeSeparator;
    return dir;
}

std::string iniyomi(const std::string& folder, std::string_view section, std::string_view key) {
    return readProfileString(dataFilePath(folder), section, key);
}

std::vector<std::string> iniyomi(const std::string& folder, std::string_view section,
                                 std::span<const std::string_view> keys) {
    return readProfileStrings(dataFilePath(folder), section, keys);
}

SaveResult inikaki(const std::string& folder, std::string_view section,
                   const std::vector<ProfileEntry>& values) {
    return writeProfileStrings(dataFilePath(folder), section, values);
}

} // namespace stats
