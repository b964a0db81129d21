/*
 * Builds a tiny bitmap in memory, writes it to disk and checks which duel::PictureShow value
 * win32::readPicture returns for it and what it leaves in the caller's win32::Bitmap. The bytes
 * come from smallBitmap, and pixelsOf reads the loaded picture back through GDI for comparison.
 * DeepFolder supplies paths longer than the classic Windows limit; a file written there has to be
 * removed before the folder object goes, since its destructor removes only empty folders. Damaged
 * and missing files use a plain temporary folder.
 */
#include "stats/long_path.h"
#include "tests/support/temp_folder.h"
#include "win32/picture.h"
#include "win32/text.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Low byte first, as bitmap headers store numbers: 0x0102 becomes 02 01.
void put16(std::string& bytes, std::uint16_t value) {
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>(value >> 8);
}

// The low half goes first, so 40 becomes 28 00 00 00 in hexadecimal.
void put32(std::string& bytes, std::uint32_t value) {
    put16(bytes, static_cast<std::uint16_t>(value & 0xFFFF));
    put16(bytes, static_cast<std::uint16_t>(value >> 16));
}

// A 3 × 2 bitmap file of 24 bits a pixel, bottom row first: red, green, blue over white, black,
// grey.
std::string smallBitmap() {
    const std::vector<COLORREF> bottomUp = {RGB(255, 255, 255), RGB(0, 0, 0),   RGB(128, 128, 128),
                                            RGB(255, 0, 0),     RGB(0, 255, 0), RGB(0, 0, 255)};
    const std::uint32_t stride = 12; // 9 bytes of pixels, padded to 4
    std::string bytes = "BM";
    // Whole file size: 14 bytes of file header, 40 of info header and two rows of 12, 78 in all.
    put32(bytes, 14 + 40 + 2 * stride);
    put32(bytes, 0);
    put32(bytes, 14 + 40);
    put32(bytes, 40);
    put32(bytes, 3);
    put32(bytes, 2);
    put16(bytes, 1);
    put16(bytes, 24);
    // The fields since the 40 fill 16 bytes; six zeros of 4 bytes bring the info header to its
    // full 40.
    for (int i = 0; i < 6; ++i) {
        put32(bytes, 0); // no compression, sizes and colours unstated
    }
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            const COLORREF colour = bottomUp[row * 3 + column];
            // A 24-bit pixel is stored blue, green, red, the reverse of RGB's arguments.
            bytes += static_cast<char>(GetBValue(colour));
            bytes += static_cast<char>(GetGValue(colour));
            bytes += static_cast<char>(GetRValue(colour));
        }
        bytes += std::string(3, '\0');
    }
    return bytes;
}

// The picture's pixels, top row first, as COLORREFs.
std::vector<COLORREF> pixelsOf(HBITMAP picture, int& width, int& height) {
    BITMAP size{};
    GetObjectW(picture, sizeof size, &size);
    width = size.bmWidth;
    height = size.bmHeight;
    std::vector<COLORREF> pixels;
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, picture);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels.push_back(GetPixel(dc, x, y));
        }
    }
    // The caller still owns the picture, and GDI does not delete a bitmap while it is selected
    // into a device context.
    SelectObject(dc, old);
    DeleteDC(dc);
    return pixels;
}

// Folders inside the temporary folder, nested until the path of the last one is `length`
// characters long, made and removed through the extended-length paths the old file functions
// cannot take.
class DeepFolder {
  public:
    DeepFolder(const testing_support::TempFolder& base, std::size_t length) {
        std::wstring path = win32::wide(base.folder());
        // Drops the separator that ends the base path, as each part below brings its own
        // backslash.
        path.pop_back();
        const std::wstring part(60, L'深');
        // CreateDirectoryW makes one level at a time, so parents come first. From a base of 40
        // characters to a length of 300, four passes add 61 each, reaching 284, and the last adds
        // a backslash and 15. With length 0 nothing is made and the base folder itself is used.
        while (path.size() < length) {
            path += L'\\' + part.substr(0, std::min(part.size(), length - path.size() - 1));
            folders_.push_back(stats::extendedLengthPath(path));
            CreateDirectoryW(folders_.back().c_str(), nullptr);
        }
        path_ = win32::utf8(path);
    }
    ~DeepFolder() {
        // Innermost first, because RemoveDirectoryW refuses a folder that still holds something.
        for (auto folder = folders_.rbegin(); folder != folders_.rend(); ++folder) {
            RemoveDirectoryW(folder->c_str());
        }
    }

    // Gives the ordinary path without the extended-length form, so readPicture has to cope with
    // the long path itself.
    std::string path(const std::string& name) const { return path_ + "\\" + name; }

    void write(const std::string& name, const std::string& bytes) const {
        const std::wstring file = stats::extendedLengthPath(win32::wide(path(name)));
        const HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        // A failed ASSERT leaves only this function; the calling test carries on.
        ASSERT_NE(handle, INVALID_HANDLE_VALUE);
        DWORD put = 0;
        WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &put, nullptr);
        CloseHandle(handle);
    }
    void remove(const std::string& name) const {
        DeleteFileW(stats::extendedLengthPath(win32::wide(path(name))).c_str());
    }

  private:
    std::vector<std::wstring> folders_;
    std::string path_;
};

} // namespace

TEST(picture, a_bitmap_file_is_shown_pixel_for_pixel_however_deep_its_folder) {
    testing_support::TempFolder base("刹那 picture");
    // 300 is past MAX_PATH, which is 260; 0 covers the ordinary short path.
    for (const std::size_t length : {std::size_t{0}, std::size_t{300}}) {
        SCOPED_TRACE("a folder path of " + std::to_string(length) + " characters");
        const DeepFolder folder(base, length);
        folder.write("hajime.BMP", smallBitmap());
        win32::Bitmap picture;
        ASSERT_EQ(win32::readPicture(folder.path("hajime.BMP"), picture), duel::PictureShow::shown);
        int width = 0;
        int height = 0;
        const std::vector<COLORREF> pixels = pixelsOf(picture.get(), width, height);
        EXPECT_EQ(width, 3);
        EXPECT_EQ(height, 2);
        EXPECT_EQ(pixels,
                  (std::vector<COLORREF>{RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255),
                                         RGB(255, 255, 255), RGB(0, 0, 0), RGB(128, 128, 128)}));
        // Must come before the end of the pass, where DeepFolder's destructor needs its folders
        // empty.
        folder.remove("hajime.BMP");
    }
}

TEST(picture, a_damaged_file_is_unreadable_and_keeps_the_picture_shown) {
    testing_support::TempFolder folder;
    const std::string whole = smallBitmap();
    const struct {
        const char* what;
        std::string bytes;
    } damaged[] = {
        {"empty", ""},
        {"no picture", "[Data]\r\nsaikouti=0\r\n"},
        {"cut in its header", whole.substr(0, 30)},
    };
    for (const auto& file : damaged) {
        SCOPED_TRACE(file.what);
        folder.write("hajime.BMP", file.bytes);
        // Starts with a picture already held, so that an unchanged handle afterwards shows the
        // failed read did not replace it.
        win32::Bitmap picture(CreateBitmap(1, 1, 1, 32, nullptr));
        const HBITMAP shown = picture.get();
        EXPECT_EQ(win32::readPicture(folder.path("hajime.BMP"), picture),
                  duel::PictureShow::unreadable);
        EXPECT_EQ(picture.get(), shown);
    }
}

TEST(picture, no_file_or_a_folder_in_its_place_is_missing) {
    testing_support::TempFolder folder;
    // The path exists but is a folder, so checking for existence alone would not give missing.
    std::filesystem::create_directory(folder.fileSystemPath("folder.BMP"));
    for (const char* name : {"absent.BMP", "folder.BMP"}) {
        SCOPED_TRACE(name);
        win32::Bitmap picture;
        EXPECT_EQ(win32::readPicture(folder.path(name), picture), duel::PictureShow::missing);
    }
}
