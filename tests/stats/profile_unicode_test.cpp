// Notepad's "Unicode" Data.ini: UTF-16LE behind the mark FF FE, read, and saved back the same way.

#include "stats/profile_file.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace stats {
namespace {

using testing_support::TempFolder;

// The bytes Notepad writes for text when saving it as "Unicode".
std::string unicodeFile(std::u16string_view text) {
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

TEST(profile_unicode, a_unicode_file_is_read) {
    const TempFolder folder;
    folder.write(
        "Data.ini",
        unicodeFile(u"; 刹那野の夕映え\r\n[Data]\r\nsaikouti=31\r\nasondakazu = \"7\"\r\n"));
    const std::string_view keys[] = {"saikouti", "asondakazu", "sikirikazu"};
    EXPECT_EQ(readProfileStrings(folder.path("Data.ini"), "Data", keys),
              (std::vector<std::string>{"31", "7", ""}));
}

TEST(profile_unicode, a_save_stays_unicode_and_keeps_every_other_line) {
    const struct {
        std::string_view what;
        std::u16string_view before;
        std::string_view key;
        std::u16string_view after;
    } cases[] = {
        {"a value replaced", u"; メモ\r\n[Other]\r\nsaikouti=1\r\n[Data]\r\nsaikouti=5\r\nx=1\r\n",
         "saikouti", u"; メモ\r\n[Other]\r\nsaikouti=1\r\n[Data]\r\nsaikouti=12\r\nx=1\r\n"},
        {"a key added after the section's last key", u"[Data]\r\nx=1\r\n; 終わり\r\n", "saikouti",
         u"[Data]\r\nx=1\r\nsaikouti=12\r\n; 終わり\r\n"},
        {"a section added to a file that has only the mark", u"", "saikouti",
         u"[Data]\r\nsaikouti=12\r\n"},
        // Characters beyond the first 65536 take two units; a lone half of such a pair is no
        // character at all, but it is the player's, and it stays.
        {"surrogate pairs and lone surrogates stay",
         u"; 𠮷\xD800\xDC00x\xDBFF\r\n;\xDC01\r\n[Data]\r\nk=\xD800\r\n", "k",
         u"; 𠮷\xD800\xDC00x\xDBFF\r\n;\xDC01\r\n[Data]\r\nk=12\r\n"},
        {"LF and CR line ends stay", u"[Data]\nsaikouti=5\rx=1", "saikouti",
         u"[Data]\nsaikouti=12\rx=1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TempFolder folder;
        folder.write("Data.ini", unicodeFile(c.before));
        EXPECT_EQ(writeProfileString(folder.path("Data.ini"), "Data", c.key, "12"),
                  SaveResult::saved);
        EXPECT_EQ(folder.read("Data.ini"), unicodeFile(c.after));
    }
}

// An odd number of bytes cuts the last character in half: the file is damaged, so it reads as
// empty (the start reports it) and is never changed.
TEST(profile_unicode, a_unicode_file_cut_in_half_a_character_is_left_alone) {
    const TempFolder folder;
    const std::string damaged = unicodeFile(u"[Data]\r\nsaikouti=5\r\n") + "\x31";
    folder.write("Data.ini", damaged);
    EXPECT_EQ(readProfileString(folder.path("Data.ini"), "Data", "saikouti"), "");
    EXPECT_EQ(writeProfileString(folder.path("Data.ini"), "Data", "saikouti", "6"),
              SaveResult::other);
    EXPECT_EQ(folder.read("Data.ini"), damaged);
}

} // namespace
} // namespace stats
