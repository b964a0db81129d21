#include "web/storage.h"

#include "web/page.h"

#include <filesystem>
#include <system_error>

namespace web {

namespace {

constexpr const char* storeFolder = "store/";
// The starting file, which the module carries inside it.
constexpr const char* startingDataIni = "/art/Data.ini";

} // namespace

void prepareProgramFolder(const std::string& folder) {
    const std::string store = folder + storeFolder;
    const bool read = page::mountStorage(store);
    std::error_code error;
    if (read && !std::filesystem::exists(store + "Data.ini", error)) {
        std::filesystem::copy_file(startingDataIni, store + "Data.ini", error);
        keepStoredFiles();
    }
    std::filesystem::create_symlink(std::string(storeFolder) + "Data.ini", folder + "Data.ini",
                                    error);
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
