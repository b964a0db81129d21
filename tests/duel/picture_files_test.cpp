#include "duel/picture_files.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>

#ifndef _WIN32
#include <sys/stat.h>
#endif

using duel::PictureShow;
using testing_support::TempFolder;

namespace {

// What stands at a picture's path decides, before a byte is decoded, whether it is read. A 3 GiB
// picture was once read whole, and its length overflowed the Linux game's read.
TEST(picture_files, only_a_regular_file_up_to_the_limit_is_read) {
    const auto sized = [](std::uintmax_t size) {
        return [size](const TempFolder& f) {
            f.write("hajime.BMP", "BM");
            std::filesystem::resize_file(f.fileSystemPath("hajime.BMP"), size);
        };
    };
    const struct {
        const char* what;
        std::function<void(const TempFolder&)> make;
        PictureShow result;
    } cases[] = {
        {"a small file", [](const TempFolder& f) { f.write("hajime.BMP", "BM"); },
         PictureShow::shown},
        {"a file at the limit", sized(duel::largestPictureFile), PictureShow::shown},
        {"nothing by that name", [](const TempFolder&) {}, PictureShow::missing},
        {"a folder in its place",
         [](const TempFolder& f) {
             std::filesystem::create_directory(f.fileSystemPath("hajime.BMP"));
         },
         PictureShow::missing},
        {"a file one byte over the limit", sized(duel::largestPictureFile + 1),
         PictureShow::unreadable},
// The page's files live in memory, filled by the page itself: it has no FIFO, and under node its
// tests' stand-in for a disk makes neither a FIFO nor a file past 2 GiB.
#ifndef __EMSCRIPTEN__
        {"a file of 3 GiB", sized(std::uintmax_t{3} << 30), PictureShow::unreadable},
#endif
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
        {"a FIFO, which never ends without a writer",
         [](const TempFolder& f) { ASSERT_EQ(mkfifo(f.path("hajime.BMP").c_str(), 0644), 0); },
         PictureShow::unreadable},
        {"a link to a device that never ends",
         [](const TempFolder& f) {
             std::filesystem::create_symlink("/dev/zero", f.fileSystemPath("hajime.BMP"));
         },
         PictureShow::unreadable},
#endif
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TempFolder folder;
        c.make(folder);
        const duel::PictureBytes file = duel::readPictureFile(folder.path("hajime.BMP"));
        EXPECT_EQ(file.result, c.result);
        if (c.result == PictureShow::shown) {
            EXPECT_EQ(file.bytes.size(),
                      std::filesystem::file_size(folder.fileSystemPath("hajime.BMP")));
            EXPECT_EQ(file.bytes.substr(0, 2), "BM");
        }
    }
}

// Every front end only decodes: a file read whole goes to its decoder, and one that does not
// decode shows as unreadable; a file not read never reaches it.
TEST(picture_files, the_decoder_sees_only_a_file_read_whole) {
    const TempFolder folder;
    folder.write("kati.BMP", "BM-kati");
    const struct {
        const char* name;
        bool decodes;
        PictureShow result;
        const char* handed;
    } cases[] = {
        {"kati.BMP", true, PictureShow::shown, "BM-kati"},
        {"kati.BMP", false, PictureShow::unreadable, "BM-kati"},
        {"make.BMP", true, PictureShow::missing, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.decodes ? " decoding" : " not decoding"));
        std::optional<std::string> handed;
        const PictureShow result =
            duel::readPicture(folder.path(c.name), [&](std::string_view bytes) {
                handed = std::string(bytes);
                return c.decodes;
            });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(handed, c.handed ? std::optional<std::string>(c.handed) : std::nullopt);
    }
}

} // namespace
