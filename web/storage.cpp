/*
 * Mounts the stored folder before anything looks into it, then links Data.ini into the program
 * folder and has the pictures fetched.
 */
#include "web/storage.h"

#include "web/page.h"

#include <filesystem>
#include <system_error>

namespace web {

namespace {

// The starting file, which the module carries inside it.
constexpr const char* startingDataIni = "/art/Data.ini";

} // namespace

void prepareProgramFolder(const std::string& folder, const std::string& stored) {
    const bool read = page::mountStorage(stored);
    std::error_code error;
    if (read && !std::filesystem::exists(stored + "Data.ini", error)) {
        // Without an overwrite option copy_file refuses to replace a file, so a Data.ini that
        // exists could not report is still kept.
        std::filesystem::copy_file(startingDataIni, stored + "Data.ini", error);
        keepStoredFiles();
    }
    std::filesystem::create_symlink(stored + "Data.ini", folder + "Data.ini", error);
    page::fetchPictures(folder);
}

stats::SaveResult keepStoredFiles() {
    switch (page::syncStorage()) {
    case page::SyncResult::kept:
        return stats::SaveResult::saved;
    case page::SyncResult::full:
        return stats::SaveResult::noSpace;
    case page::SyncResult::failed:
        break;
    }
    return stats::SaveResult::other;
}

} // namespace web
