/*
 * Fills a new temporary folder with what the game needs to start: pictures from the build folder
 * and Data.ini from the source tree. TempFolder makes the folder first and removes it at the end,
 * also when a copy here throws.
 */
#include "tests/support/program_folder.h"

#include "duel/picture_files.h"

#include <stdexcept>

namespace testing_support {

namespace {

void copyFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    // The overload with an error code does not throw by itself, so the message below can name the
    // file and the cause.
    if (!std::filesystem::copy_file(from, to, error)) {
        throw std::runtime_error("cannot copy " + from.string() + ": " + error.message() +
                                 " (build the game first)");
    }
}

} // namespace

ProgramFolder::ProgramFolder() : TempFolder("setsuna-program") {
    const std::filesystem::path built = SETSUNA_PROGRAM_DIR;
    for (std::string_view picture : duel::pictureFiles) {
        copyFile(built / picture, fileSystemPath(picture));
    }
    copyFile(std::filesystem::path(SETSUNA_SOURCE_DIR) / "assets" / "Data.ini",
             fileSystemPath("Data.ini"));
    // A source tree checked out read-only must still give the game a file it can save.
    std::filesystem::permissions(fileSystemPath("Data.ini"),
                                 std::filesystem::perms::owner_read |
                                     std::filesystem::perms::owner_write);
}

} // namespace testing_support
