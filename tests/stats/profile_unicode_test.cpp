// Notepad's "Unicode" Data.ini (UTF-16LE behind the mark FF FE) and its "Unicode big endian" one
// (UTF-16BE behind FE FF): read, and saved back the same way.

#include "stats/profile_file.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace stats {
namespace {

using testing_support::TempFolder;

enum class Order { little, big };
constexpr Order orders[] = {Order::little, Order::big};

const char* nameOf(Order order) {
    return order == Order::little ? "Unicode" : "Unicode big endian";
}

// The bytes Notepad writes for text when saving it as "Unicode" or as "Unicode big endian".
std::string unicodeFile(std::u16string_view text, Order order) {
    std::string bytes;
    for (const char16_t unit : std::u16string(u"\uFEFF") + std::u16string(text)) {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        bytes += order == Order::little ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}

TEST(profile_unicode, a_unicode_file_is_read) {
    for (const Order order : orders) {
        SCOPED_TRACE(nameOf(order));
        const TempFolder folder;
        folder.write(
            "Data.ini",
            unicodeFile(u"; 刹那野の夕映え\r\n[Data]\r\nsaikouti=31\r\nasondakazu = \"7\"\r\n",
                        order));
        const std::string_view keys[] = {"saikouti", "asondakazu", "sikirikazu"};
        EXPECT_EQ(readProfileStrings(folder.path("Data.ini"), "Data", keys),
                  (std::vector<std::string>{"31", "7", ""}));
    }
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
    for (const Order order : orders) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(nameOf(order)) + ": " + std::string(c.what));
            const TempFolder folder;
            folder.write("Data.ini", unicodeFile(c.before, order));
            EXPECT_EQ(writeProfileString(folder.path("Data.ini"), "Data", c.key, "12"),
                      SaveResult::saved);
            EXPECT_EQ(folder.read("Data.ini"), unicodeFile(c.after, order));
        }
    }
}

// An odd number of bytes cuts the last character in half: the file is damaged, so it reads as
// empty (the start reports it) and is never changed.
TEST(profile_unicode, a_unicode_file_cut_in_half_a_character_is_left_alone) {
    for (const Order order : orders) {
        SCOPED_TRACE(nameOf(order));
        const TempFolder folder;
        const std::string damaged = unicodeFile(u"[Data]\r\nsaikouti=5\r\n", order) + "\x31";
        folder.write("Data.ini", damaged);
        EXPECT_EQ(readProfileString(folder.path("Data.ini"), "Data", "saikouti"), "");
        EXPECT_EQ(writeProfileString(folder.path("Data.ini"), "Data", "saikouti", "6"),
                  SaveResult::other);
        EXPECT_EQ(folder.read("Data.ini"), damaged);
    }
}

} // namespace
} // namespace stats
