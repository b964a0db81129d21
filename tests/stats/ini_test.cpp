/*
 * Checks the path from a program folder to the Data.ini kept in it: the folder's name gets its
 * closing separator, and values are then saved and read back through that folder. The file's bytes
 * are compared as well, since reading back alone would not show a change in line ends or key
 * order.
 */
#include "stats/ini.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <string>

namespace stats {
namespace {

using testing_support::TempFolder;

TEST(ini, program_folder_ends_with_one_separator) {
    const struct {
        std::string dir;
        std::string folder;
    } cases[] = {
#ifdef _WIN32
        {"C:\\Games\\setsuna", "C:\\Games\\setsuna\\"},
        {"C:\\Games\\setsuna\\", "C:\\Games\\setsuna\\"},
        {"C:/Games/setsuna/", "C:/Games/setsuna/"},
        {"C:\\", "C:\\"},
#else
        {"/opt/setsuna", "/opt/setsuna/"},
        {"/opt/setsuna/", "/opt/setsuna/"},
        {"/", "/"},
#endif
    };
    // A separator already there is kept as it is, so a root such as "/" does not become "//".
    for (const auto& c : cases)
        EXPECT_EQ(programFolder(c.dir), c.folder) << c.dir;
}

TEST(ini, reads_and_writes_data_ini_in_the_folder) {
    const TempFolder temp;
    const std::string folder = programFolder(temp.path(""));
    // Nothing has been saved yet, and a missing file reads as an empty value.
    EXPECT_EQ(iniyomi(folder, "Data", "saikouti"), "");
    ASSERT_EQ(inikaki(folder, "Data", {{"saikouti", "12"}, {"asondakazu", "3"}}),
              SaveResult::saved);
    EXPECT_EQ(iniyomi(folder, "Data", "saikouti"), "12");
    EXPECT_EQ(temp.read(dataFileName), "[Data]\r\nsaikouti=12\r\nasondakazu=3\r\n");
}

// The game may live in any folder a player picks, Japanese names and spaces included.
TEST(ini, a_folder_with_spaces_and_japanese_characters_round_trips) {
    const TempFolder temp("刹那野の 夕映え");
    const std::string folder = temp.folder();
    // Makes sure the awkward name really is part of the path; otherwise the test could pass on a
    // plain folder.
    ASSERT_NE(folder.find("刹那野の 夕映え"), std::string::npos) << folder;
    ASSERT_EQ(inikaki(folder, "Data", {{"saikouti", "12"}}), SaveResult::saved);
    // The second save changes one key and adds another, so it has to find the file the first one
    // made.
    ASSERT_EQ(inikaki(folder, "Data", {{"saikouti", "13"}, {"asondakazu", "4"}}),
              SaveResult::saved);
    const std::string_view keys[] = {"saikouti", "asondakazu"};
    EXPECT_EQ(iniyomi(folder, "Data", keys), (std::vector<std::string>{"13", "4"}));
    EXPECT_EQ(temp.read(dataFileName), "[Data]\r\nsaikouti=13\r\nasondakazu=4\r\n");
}

} // namespace
} // namespace stats
