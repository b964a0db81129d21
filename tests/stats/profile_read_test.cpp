/*
 * Pins down how a value is found in a profile file and what comes back when there is none. Most
 * rules are rows of tables, grouped by subject, and one helper writes each row's text to a fresh
 * folder and reads it both singly and in a batch. The tests after the tables cover what a row
 * cannot say: long values, files too large, device names, missing paths and files that change
 * between reads. A failed read has no error of its own here; it gives an empty string.
 */
#include "stats/profile_file.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace stats {
namespace {

using namespace std::string_view_literals;
using testing_support::TempFolder;

// An empty `expected` stands both for a key that is not found and for one stored without a value;
// the reader does not tell them apart.
struct ReadCase {
    std::string_view what;
    std::string_view file;
    std::string_view section;
    std::string_view key;
    std::string_view expected;
};

// Each case is read alone and among other keys, twice over, in one read of the file: the
// start-up reads all its counters that way and must see what a read of each alone sees.
void expectReads(const ReadCase& c) {
    SCOPED_TRACE(c.what);
    const TempFolder folder;
    folder.write("Data.ini", c.file);
    const std::string path = folder.path("Data.ini");
    EXPECT_EQ(readProfileString(path, c.section, c.key), c.expected);
    // The key stands second and last, so a batch that fills only the first place for a repeated
    // name fails. "Loss" and "wins" add names that some files lack and others spell in another
    // case.
    const std::string_view keys[] = {"Loss", c.key, "wins", c.key};
    const std::vector<std::string> values = readProfileStrings(path, c.section, keys);
    // The loop below indexes `values` by the key's place, so a wrong size must stop the test
    // first.
    ASSERT_EQ(values.size(), std::size(keys));
    for (std::size_t i = 0; i < std::size(keys); ++i)
        EXPECT_EQ(values[i], readProfileString(path, c.section, keys[i])) << keys[i];
}

// Spaces, TABs and vertical TABs are trimmed around names and values in the file but kept inside
// them: "Wins \v= \t5 6\v " gives the key "Wins" and the value "5 6". The caller's arguments lose
// only their spaces, so asking for "Wins\t" finds nothing.
constexpr ReadCase namesAndBlanks[] = {
    {"canonical", "[Data]\r\nsaikouti=12\r\n", "Data", "saikouti", "12"},
    {"names ignore case", "[DATA]\r\nSaikouTi=12\r\n", "data", "SAIKOUTI", "12"},
    {"value keeps its case", "[Data]\r\nk=AbC\r\n", "Data", "k", "AbC"},
    {"key must match whole", "[Data]\r\nWinsTotal=1\r\nxWins=2\r\n", "Data", "Wins", ""},
    {"section must match whole", "[DataBackup]\r\nWins=1\r\n", "Data", "Wins", ""},
    {"blanks around everything", " \t[ Data ]\t\r\n \tWins \v= \t5 6\v \r\n", "Data", "Wins",
     "5 6"},
    {"inner blank in a key", "[Data]\r\nBest Time=3\r\n", "Data", "Best Time", "3"},
    {"only blanks", "[Data]\r\nWins= \t\v\r\n", "Data", "Wins", ""},
    {"empty value", "[Data]\r\nWins=\r\n", "Data", "Wins", ""},
    {"spaces around the arguments", "[Data]\r\nWins=5\r\n", "  Data ", " Wins  ", "5"},
    {"a TAB in the argument is kept", "[Data]\r\nWins=5\r\n", "Data", "Wins\t", ""},
    {"first '=' ends the key", "[Data]\r\nWins==5\r\n", "Data", "Wins", "=5"},
    {"line without '='", "[Data]\r\nWins\r\n", "Data", "Wins", ""},
};

// A pair counts only when the same quote stands at both ends of the trimmed value, and just one
// pair goes: ""5"" becomes "5" with its quotes still on. A lone quote is not both ends of a pair,
// so it stays.
constexpr ReadCase quotes[] = {
    {"double quotes keep inner blanks", "[Data]\r\nk=\"  5  \"\r\n", "Data", "k", "  5  "},
    {"single quotes", "[Data]\r\nk='5'\r\n", "Data", "k", "5"},
    {"quotes inside blanks", "[Data]\r\nk= \"5\" \r\n", "Data", "k", "5"},
    {"mismatched", "[Data]\r\nk=\"5'\r\n", "Data", "k", "\"5'"},
    {"opening only", "[Data]\r\nk=\"5\r\n", "Data", "k", "\"5"},
    {"closing only", "[Data]\r\nk=5\"\r\n", "Data", "k", "5\""},
    {"not at the start", "[Data]\r\nk=x\"5\"\r\n", "Data", "k", "x\"5\""},
    {"nested lose the outer pair", "[Data]\r\nk='\"5\"'\r\n", "Data", "k", "\"5\""},
    {"doubled lose one pair", "[Data]\r\nk=\"\"5\"\"\r\n", "Data", "k", "\"5\""},
    {"a lone quote stays", "[Data]\r\nk=\"\r\n", "Data", "k", "\""},
    {"empty quotes", "[Data]\r\nk=\"\"\r\n", "Data", "k", ""},
};

// A header needs its '[' but not its ']': "[Data  " still opens Data, while "Data]" is an ordinary
// line, so the Wins after it belongs to Other. A ';' makes a comment only as the first character
// after any blanks; later in the line it is part of the value.
constexpr ReadCase commentsAndHeaders[] = {
    {"comment line skipped", "[Data]\r\n;Wins=3\r\nWins=4\r\n", "Data", "Wins", "4"},
    {"indented comment", "[Data]\r\n  ;Wins=3\r\n", "Data", "Wins", ""},
    {"a comment is never a key", "[Data]\r\n;Wins=99\r\n", "Data", ";Wins", ""},
    {"no end-of-line comments", "[Data]\r\nWins=5 ; five\r\n", "Data", "Wins", "5 ; five"},
    {"'#' is ordinary", "[Data]\r\n#Wins=3\r\n", "Data", "#Wins", "3"},
    {"name ends at the first ']'", "[Data]x]\r\nWins=1\r\n", "Data", "Wins", "1"},
    {"missing ']'", "[Data  \r\nWins=1\r\n", "Data", "Wins", "1"},
    {"missing '[' is no header", "[Other]\r\nData]\r\nWins=1\r\n", "Data", "Wins", ""},
    {"text after ']' is no key", "[Other]Wins=2\r\n", "Other", "Wins", ""},
    {"the next header ends a section", "[Data]\r\nWins=1\r\n[Other]\r\nLoss=2\r\n", "Data", "Loss",
     ""},
    {"keys before any section", "Wins=1\r\n[Data]\r\nLoss=2\r\n", "Data", "Wins", ""},
    {"'[]' is a section of its own", "Wins=1\r\n[]\r\nWins=2\r\n", "", "Wins", "2"},
    // Windows searches only the first section of a name, and stops at a key's first line.
    {"first duplicate key wins", "[Data]\r\nWins=1\r\nWins=2\r\n", "Data", "Wins", "1"},
    {"first duplicate section wins", "[Data]\r\nWins=1\r\n[DATA]\r\nWins=2\r\n", "Data", "Wins",
     "1"},
    {"a later duplicate section is invisible", "[Data]\r\nWins=1\r\n[DATA]\r\nLoss=3\r\n", "Data",
     "Loss", ""},
};

// CR and LF each end a line by themselves, so CR CR LF only adds empty lines, which are skipped.
// The last line counts even without an end.
constexpr ReadCase lineEnds[] = {
    {"LF", "[Data]\nWins=1\nLoss=2\n", "Data", "Loss", "2"},
    {"CR", "[Data]\rWins=1\rLoss=2\r", "Data", "Loss", "2"},
    {"mixed", "[Data]\rWins=1\nLoss=2\r\nDraw=3", "Data", "Draw", "3"},
    {"CR CR LF and LF CR", "[Data]\r\r\nWins=1\n\rLoss=2\n\r", "Data", "Loss", "2"},
    {"no final line end", "[Data]\r\nWins=7", "Data", "Wins", "7"},
};

// The sv suffix keeps the whole length of the texts that hold a NUL; without it the view would
// stop at the first one. The last digit of the UTF-16 text is written \x31 because "\01" would be
// read as a single octal escape. A NUL cuts off its own line only: the section after "j\0nk" is
// still found.
constexpr ReadCase encodings[] = {
    {"UTF-8 mark before the header", "\xEF\xBB\xBF[Data]\r\nWins=1\r\n", "Data", "Wins", "1"},
    {"UTF-16BE behind its mark", "\xFE\xFF\0[\0D\0]\0\r\0\n\0k\0=\0\x31"sv, "D", "k", "1"},
    {"bytes above 0x7F come back", "[Data]\r\nk=\x83\xFF\x81\r\n", "Data", "k", "\x83\xFF\x81"},
    {"a NUL ends the value", "[Data]\r\nk=ab\0cd\r\n"sv, "Data", "k", "ab"},
    {"a NUL before the section", "j\0nk\r\n[Data]\r\nk=1\r\n"sv, "Data", "k", "1"},
};

constexpr ReadCase missing[] = {
    {"empty file", "", "Data", "Wins", ""},
    {"missing section", "[Other]\r\nWins=1\r\n", "Data", "Wins", ""},
    {"missing key", "[Data]\r\nLoss=1\r\n", "Data", "Wins", ""},
};

TEST(profile_read, names_and_blanks) {
    for (const ReadCase& c : namesAndBlanks)
        expectReads(c);
}

TEST(profile_read, one_outer_pair_of_quotes_is_removed) {
    for (const ReadCase& c : quotes)
        expectReads(c);
}

TEST(profile_read, comments_headers_and_duplicates) {
    for (const ReadCase& c : commentsAndHeaders)
        expectReads(c);
}

TEST(profile_read, any_line_end) {
    for (const ReadCase& c : lineEnds)
        expectReads(c);
}

TEST(profile_read, encodings_and_odd_bytes) {
    for (const ReadCase& c : encodings)
        expectReads(c);
}

TEST(profile_read, missing_entries_read_empty) {
    for (const ReadCase& c : missing)
        expectReads(c);
    // No Data.ini is written here, so these reads meet a missing file, a missing folder and a
    // folder in place of a file.
    const TempFolder folder;
    EXPECT_EQ(readProfileString(folder.path("Data.ini"), "Data", "Wins"), "");
    EXPECT_EQ(readProfileString(folder.path("nowhere/Data.ini"), "Data", "Wins"), "");
    EXPECT_EQ(readProfileString(folder.path(""), "Data", "Wins"), "") << "a folder reads empty";
}

// The game reads through a 255-character buffer: anything longer arrives cut to 254.
TEST(profile_read, long_values_are_cut_to_254) {
    // The quoted row stores 256 characters and still gives all 254 letters, so the quotes must go
    // before the cut. Cut first, it would keep the opening quote and only 253 letters.
    const std::string keep(254, 'a');
    const struct {
        std::string_view what;
        std::string stored;
    } cases[] = {
        {"254", keep},
        {"255", keep + "b"},
        {"300", keep + std::string(46, 'b')},
        {"254 inside quotes", '"' + keep + '"'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TempFolder folder;
        folder.write("Data.ini", "[Data]\r\nk=" + c.stored + "\r\n");
        EXPECT_EQ(readProfileString(folder.path("Data.ini"), "Data", "k"), keep);
    }
}

// A file this large is no Data.ini: it is not read (nor is its size taken in memory), and a save
// leaves it alone.
TEST(profile_read, a_file_larger_than_any_data_ini_reads_as_none) {
    const TempFolder folder;
    folder.write("Data.ini", "[Data]\r\nWins=1\r\n");
    // Grows the file to one byte over the limit. Its start still holds Wins=1, so an empty answer
    // can only come from the size.
    std::filesystem::resize_file(folder.fileSystemPath("Data.ini"), largestProfileFile + 1);
    EXPECT_EQ(readProfileString(folder.path("Data.ini"), "Data", "Wins"), "");
    EXPECT_EQ(writeProfileString(folder.path("Data.ini"), "Data", "Wins", "2"), SaveResult::other);
    // The size is unchanged, so the refused save has neither cut the file nor replaced it.
    EXPECT_EQ(std::filesystem::file_size(folder.fileSystemPath("Data.ini")),
              largestProfileFile + 1);
}

#ifdef _WIN32
// Windows opens a device for these names, wherever the path leads: reading CON would wait for
// the keyboard, NUL would read as an empty file and take a save that is then lost.
TEST(profile_read, a_device_name_is_no_file) {
    // The names vary in case, in extension and in a blank before the extension, since Windows may
    // take any of these for the device.
    const TempFolder folder;
    for (const std::string_view name :
         {"NUL", "con", "Aux.ini", "PRN .txt", "COM1", "lpt9.ini", "CONOUT$"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(readProfileString(folder.path(name), "Data", "Wins"), "");
        EXPECT_EQ(writeProfileString(folder.path(name), "Data", "Wins", "1"), SaveResult::other);
    }
    // The refused saves must not leave a file behind, under these names or a temporary one.
    EXPECT_TRUE(folder.names().empty());
}
#endif

TEST(profile_read, file_is_read_anew_on_every_call) {
    const TempFolder folder;
    folder.write("Data.ini", "[Data]\r\nWins=1\r\n");
    EXPECT_EQ(readProfileString(folder.path("Data.ini"), "Data", "Wins"), "1");
    // The new text is exactly as long as the old, so a reader that kept values and watched only
    // the file's size would still answer "1".
    folder.write("Data.ini", "[Data]\r\nWins=2\r\n");
    EXPECT_EQ(readProfileString(folder.path("Data.ini"), "Data", "Wins"), "2");
    // Once the file is gone, the value read before must not come back.
    folder.remove("Data.ini");
    EXPECT_EQ(readProfileString(folder.path("Data.ini"), "Data", "Wins"), "");
}

} // namespace
} // namespace stats
