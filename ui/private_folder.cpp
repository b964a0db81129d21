/*
 * Tries the environment's runtime folder, then one named after the user id, and returns a folder
 * only once isPrivate accepts it.
 */
#include "ui/private_folder.h"

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace ui {

namespace {

// Ours and closed to everyone else, and not a link to somewhere else.
bool isPrivate(const std::string& folder) {
    struct stat found {};
    // lstat does not follow a final link, so a link fails S_ISDIR. Mode 0700 passes, 0750 does
    // not.
    return lstat(folder.c_str(), &found) == 0 && S_ISDIR(found.st_mode) &&
           found.st_uid == getuid() && (found.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

std::filesystem::path temporaryFolder() {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    return error ? std::filesystem::path("/tmp") : folder;
}

} // namespace

std::optional<std::string> privateFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/' && isPrivate(runtime)) {
        return std::string(runtime);
    }
    const std::string own = (temporaryFolder() / ("setsuna-" + std::to_string(getuid()))).native();
    // Fails harmlessly when the folder exists already; isPrivate judges whatever stands there.
    mkdir(own.c_str(), S_IRWXU);
    if (isPrivate(own)) {
        return own;
    }
    return std::nullopt;
}

} // namespace ui
