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
    page::mountStorage(store);
    std::error_code error;
    if (!std::filesystem::exists(store + "Data.ini", error)) {
        std::filesystem::copy_file(startingDataIni, store + "Data.ini", error);
        keepStoredFiles();
    }
    std::filesystem::create_symlink(std::string(storeFolder) + "Data.ini", folder + "Data.ini",
                                    error);
    page::fetchPictures(folder);
}

void keepStoredFiles() {
    page::syncStorage();
}

} // namespace web
