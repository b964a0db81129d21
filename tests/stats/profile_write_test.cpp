/*
 * Checks writeProfileString by putting known bytes into a fresh folder, saving, and looking at
 * what is then on disk. Three tables of WriteCase rows, for replacing a value, adding a key and
 * adding a section, go through expectWrites, which compares the whole file. The tests after them
 * look at what a save does around those bytes: temporary files, permissions, owner, links, and the
 * SaveResult and untouched files of a refused save. Refusals by attribute and by sharing mode are
 * tested on Windows; modes, links and owners elsewhere.
 */
#include "stats/profile_file.h"
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace stats {
namespace {

using namespace std::string_view_literals;
using testing_support::TempFolder;

// A missing "before" means no file at all.
struct WriteCase {
    // Goes into SCOPED_TRACE, so a failing row names itself.
    std::string_view what;
    // A missing file and a file of zero bytes are different starts; addingSections has a row for
    // each.
    std::optional<std::string_view> before;
    std::string_view section;
    // Passed on as it stands, spaces included: the row with " Loss " expects the line Loss=2.
    std::string_view key;
    std::string_view value;
    // The complete file, line ends included. Rows with a NUL inside need the sv suffix, because a
    // plain literal would end at the first NUL.
    std::string_view after;
};

// Each row gets its own folder, so no row can see the file of the row before.
void expectWrites(const WriteCase& c) {
    SCOPED_TRACE(c.what);
    const TempFolder folder;
    // Without a "before" nothing is written here, and the save itself has to create the file.
    if (c.before)
        folder.write("Data.ini", *c.before);
    EXPECT_EQ(writeProfileString(folder.path("Data.ini"), c.section, c.key, c.value),
              SaveResult::saved);
    EXPECT_EQ(folder.read("Data.ini"), c.after);
}

// Only the first matching key in the first matching section may change, and names match in either
// case. In the first row saikouti=1 under [Other] is passed over, "  SaikouTi = 5  " becomes "
// SaikouTi = 12" with its indent, spelling and the space after the equals sign kept but the
// trailing spaces gone, and the second [Data] keeps its 9.
constexpr WriteCase replacing[] = {
    {"only the value changes",
     "; stats\r\n[Other]\r\nsaikouti=1\r\n\r\n[DATA]\r\n  SaikouTi = 5  \r\n; "
     "note\r\nasondakazu=7\n"
     "[Data]\r\nsaikouti=9\r\n",
     "Data", "saikouti", "12",
     "; stats\r\n[Other]\r\nsaikouti=1\r\n\r\n[DATA]\r\n  SaikouTi = 12\r\n; note\r\nasondakazu=7\n"
     "[Data]\r\nsaikouti=9\r\n"},
    {"an LF line keeps its LF", "[Data]\nWins=1\nLoss=2\n", "Data", "Wins", "3",
     "[Data]\nWins=3\nLoss=2\n"},
    {"a CR line keeps its CR", "[Data]\rWins=1\rLoss=2\r", "Data", "Loss", "3",
     "[Data]\rWins=1\rLoss=3\r"},
    {"an unterminated last line gets CRLF", "[s]\r\nk=v", "s", "k", "v2", "[s]\r\nk=v2\r\n"},
    {"the first of duplicate keys", "[Data]\r\nWins=1\r\nWins=2\r\n[Data]\r\nWins=3\r\n", "Data",
     "Wins", "9", "[Data]\r\nWins=9\r\nWins=2\r\n[Data]\r\nWins=3\r\n"},
    {"the value is verbatim", "[Data]\r\nWins=1\r\n", "Data", "Wins", "  \"9\" ",
     "[Data]\r\nWins=  \"9\" \r\n"},
    {"an empty value", "[Data]\r\nWins=1\r\n", "Data", "Wins", "", "[Data]\r\nWins=\r\n"},
    {"junk and NULs before the section stay", "j\0\x83k\r\n[Data]\r\nWins=1\r\n"sv, "Data", "Wins",
     "2", "j\0\x83k\r\n[Data]\r\nWins=2\r\n"sv},
    {"a UTF-8 mark stays", "\xEF\xBB\xBF[Data]\r\nWins=1\r\n", "Data", "Wins", "2",
     "\xEF\xBB\xBF[Data]\r\nWins=2\r\n"},
};

// A new key goes below the last key line of the first matching section, or below the header when
// it has no keys, so comments and blank lines that end the section stay under it. An unterminated
// line first gets its CRLF: "[s]\r\nk=v" plus j=w gives "[s]\r\nk=v\r\nj=w\r\n". The same key in a
// later duplicate section is not used: Wins=3 stays there and Wins=9 is added to the first [Data].
constexpr WriteCase addingKeys[] = {
    {"after the last key line", "[Data]\r\nWins=1\r\n; end\r\n\r\n[Other]\r\nx=1\r\n", "Data",
     "Loss", "2", "[Data]\r\nWins=1\r\nLoss=2\r\n; end\r\n\r\n[Other]\r\nx=1\r\n"},
    {"right after the header of a keyless section", "[Data]\r\n; empty\r\n", "Data", "Wins", "1",
     "[Data]\r\nWins=1\r\n; empty\r\n"},
    {"after an unterminated last line", "[s]\r\nk=v", "s", "j", "w", "[s]\r\nk=v\r\nj=w\r\n"},
    {"after an unterminated header", "[s]", "s", "k", "v", "[s]\r\nk=v\r\n"},
    {"into the first of duplicate sections", "[Data]\r\nA=1\r\n[Data]\r\nWins=3\r\n", "Data",
     "Wins", "9", "[Data]\r\nA=1\r\nWins=9\r\n[Data]\r\nWins=3\r\n"},
    {"a key before any section does not count", "Wins=1\r\n[Data]\r\n", "Data", "Wins", "2",
     "Wins=1\r\n[Data]\r\nWins=2\r\n"},
    {"the file's spelling stays, spaces of the name go", "[DATA]\r\nwINS=1", " Data ", " Loss ",
     "2", "[DATA]\r\nwINS=1\r\nLoss=2\r\n"},
};

// The new header starts on a line of its own, with no blank line put before it and those already
// there kept. After a lone UTF-8 mark it follows directly, so the mark remains the first three
// bytes of the file.
constexpr WriteCase addingSections[] = {
    {"a missing file", std::nullopt, "Data", "Wins", "1", "[Data]\r\nWins=1\r\n"},
    {"an empty file", "", " Data ", " Wins ", "1", "[Data]\r\nWins=1\r\n"},
    {"at the end, blank lines kept", "[Other]\r\nx=1\r\n\r\n", "Data", "Wins", "1",
     "[Other]\r\nx=1\r\n\r\n[Data]\r\nWins=1\r\n"},
    {"after an unterminated last line", "[s]\r\nk=v", "t", "k", "w",
     "[s]\r\nk=v\r\n[t]\r\nk=w\r\n"},
    {"after a lone UTF-8 mark", "\xEF\xBB\xBF", "Data", "Wins", "1",
     "\xEF\xBB\xBF[Data]\r\nWins=1\r\n"},
};

TEST(profile_write, replaces_a_value_in_place) {
    for (const WriteCase& c : replacing)
        expectWrites(c);
}

TEST(profile_write, adds_a_key_after_the_sections_last_key) {
    for (const WriteCase& c : addingKeys)
        expectWrites(c);
}

TEST(profile_write, adds_a_section_at_the_end) {
    for (const WriteCase& c : addingSections)
        expectWrites(c);
}

// The second save has to find the key that the first one added: a goes below Wins, then b below a,
// and both stay above the comment.
TEST(profile_write, new_keys_follow_in_the_order_written) {
    const TempFolder folder;
    folder.write("Data.ini", "[Data]\r\nWins=1\r\n; end\r\n");
    ASSERT_EQ(writeProfileString(folder.path("Data.ini"), "Data", "a", "1"), SaveResult::saved);
    ASSERT_EQ(writeProfileString(folder.path("Data.ini"), "Data", "b", "2"), SaveResult::saved);
    EXPECT_EQ(folder.read("Data.ini"), "[Data]\r\nWins=1\r\na=1\r\nb=2\r\n; end\r\n");
}

// Saves twice because the first call creates Data.ini and the second replaces an existing one;
// neither may leave another name in the folder.
TEST(profile_write, leaves_no_temporary_file_behind) {
    const TempFolder folder;
    ASSERT_EQ(writeProfileString(folder.path("Data.ini"), "Data", "Wins", "1"), SaveResult::saved);
    ASSERT_EQ(writeProfileString(folder.path("Data.ini"), "Data", "Wins", "2"), SaveResult::saved);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"Data.ini"});
}

// A temporary file as a running save holds it: open, and locked (on Windows, shared with no one).
class HeldTemporary {
  public:
    // CREATE_NEW and O_EXCL fail if the name already exists, so the file held is one made here and
    // not a leftover.
    explicit HeldTemporary(const std::filesystem::path& path) {
#ifdef _WIN32
        // The zero share mode makes other attempts to open the file fail until this handle is
        // closed.
        file_ = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_NE(file_, INVALID_HANDLE_VALUE);
#else
        file_ = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        // A flock lock belongs to the open file, not to the process, so a save in this same
        // process still meets it when it opens the file anew. LOCK_NB makes a failure show at once
        // instead of hanging the test.
        EXPECT_EQ(flock(file_, LOCK_EX | LOCK_NB), 0);
#endif
    }
    ~HeldTemporary() {
        // Covers a test that leaves early through a failed ASSERT.
        release();
    }
    // A copy would close the same handle a second time.
    HeldTemporary(const HeldTemporary&) = delete;
    HeldTemporary& operator=(const HeldTemporary&) = delete;

    // May be called more than once: the exchange leaves the invalid value behind, so the
    // destructor finds nothing to close after an explicit release.
    void release() {
#ifdef _WIN32
        if (file_ != INVALID_HANDLE_VALUE)
            CloseHandle(std::exchange(file_, INVALID_HANDLE_VALUE));
#else
        if (file_ >= 0)
            close(std::exchange(file_, -1));
#endif
    }

  private:
#ifdef _WIN32
    // INVALID_HANDLE_VALUE once released.
    HANDLE file_;
#else
    // Negative once released.
    int file_;
#endif
};

// No process has these numbers (on Windows they are not even multiples of four).
constexpr std::string_view staleTemporaries[] = {"Data.ini.tmp-999999991-0",
                                                 "Data.ini.tmp-999999993-17"};

// A save killed before its rename leaves its temporary file; the next save removes it, and
// only files of that exact pattern.
TEST(profile_write, a_save_removes_the_temporary_files_of_killed_saves) {
    const TempFolder folder;
    folder.write("Data.ini", "[Data]\r\nWins=1\r\n");
    // Near misses of the pattern: a number missing, a letter in place of a number, something after
    // the second number, or another file's name in front. Data.ini is in the list because it also
    // serves as the expected folder listing.
    const std::vector<std::string> others = {"Data.ini",
                                             "Data.ini.tmp-",
                                             "Data.ini.tmp-1",
                                             "Data.ini.tmp-1-",
                                             "Data.ini.tmp-1-2.bak",
                                             "Data.ini.tmp-x-1",
                                             "Other.ini.tmp-999999991-0",
                                             "XData.ini.tmp-999999991-0"};
    // Data.ini already has its profile text, which this loop must not overwrite.
    for (const std::string& name : others)
        if (name != "Data.ini")
            folder.write(name, "someone's");
    // The text stops in the middle of a line, as a save killed while writing would leave it.
    for (const std::string_view name : staleTemporaries)
        folder.write(name, "[Data]\r\nWins=");
    ASSERT_EQ(writeProfileString(folder.path("Data.ini"), "Data", "Wins", "2"), SaveResult::saved);
    std::vector<std::string> sorted = others;
    // The listing is compared in order, so the expected names have to be sorted too.
    std::ranges::sort(sorted);
    EXPECT_EQ(folder.names(), sorted);
    EXPECT_EQ(folder.read("Data.ini"), "[Data]\r\nWins=2\r\n");
}

TEST(profile_write, a_temporary_file_that_a_running_save_holds_is_kept) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the page is one process, and one tab plays: no other save can be running";
#endif
    const TempFolder folder;
    folder.write("Data.ini", "[Data]\r\nWins=1\r\n");
    const std::string held(staleTemporaries[0]);
    // The number in the name belongs to no process, so only the open, locked file can tell the
    // save that this one is in use. Declared after folder, it is closed before the folder is
    // removed.
    HeldTemporary running(folder.fileSystemPath(held));
    ASSERT_EQ(writeProfileString(folder.path("Data.ini"), "Data", "Wins", "2"), SaveResult::saved);
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"Data.ini", held}));
    // The same file, no longer held, is now a leftover, and the next save has to remove it.
    running.release();
    ASSERT_EQ(writeProfileString(folder.path("Data.ini"), "Data", "Wins", "3"), SaveResult::saved);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"Data.ini"});
}

#ifdef _WIN32
TEST(profile_write, a_read_only_file_is_refused_and_said_to_be_read_only) {
    const TempFolder folder;
    const std::string before = "[Data]\r\nWins=1\r\n";
    folder.write("Data.ini", before);
    const std::wstring path = folder.fileSystemPath("Data.ini").wstring();
    ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
    // Tries whether the attribute is enforced here at all; if this open succeeds, a refusal can't
    // be expected from the save either.
    const HANDLE writer = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (writer != INVALID_HANDLE_VALUE) {
        CloseHandle(writer);
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        GTEST_SKIP() << "this system lets us write a read-only file (Wine run by root does)";
    }
    EXPECT_EQ(writeProfileString(folder.path("Data.ini"), "Data", "Wins", "2"),
              SaveResult::readOnlyFile);
    // DeleteFile refuses read-only files, so the attribute is cleared before the folder is cleaned
    // up.
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(folder.read("Data.ini"), before);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"Data.ini"});
}

// Another program holds Data.ini open, whether it lets others read it or not.
TEST(profile_write, a_file_another_program_holds_is_refused_and_said_to_be_in_use) {
    const TempFolder folder;
    const std::string before = "[Data]\r\nWins=1\r\n";
    folder.write("Data.ini", before);
    const std::wstring path = folder.fileSystemPath("Data.ini").wstring();
    // With 0 the save can't even read the file; with FILE_SHARE_READ it can read but not write.
    // Both have to give fileInUse.
    for (const DWORD sharing : {DWORD{0}, DWORD{FILE_SHARE_READ}}) {
        SCOPED_TRACE(sharing);
        const HANDLE holder = CreateFileW(path.c_str(), GENERIC_READ, sharing, nullptr,
                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(holder, INVALID_HANDLE_VALUE);
        EXPECT_EQ(writeProfileString(folder.path("Data.ini"), "Data", "Wins", "2"),
                  SaveResult::fileInUse);
        // Closed inside the loop, since the next round's open and the read at the end would fail
        // against a handle that shares nothing.
        CloseHandle(holder);
    }
    EXPECT_EQ(folder.read("Data.ini"), before);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"Data.ini"});
}
#else
TEST(profile_write, keeps_the_files_permissions) {
    const TempFolder folder;
    folder.write("Data.ini", "[Data]\r\nWins=1\r\n");
    // 0640 is not what a new file gets under the common umask 022, which is 0644, so a replacement
    // made with default permissions would show.
    ASSERT_EQ(chmod(folder.path("Data.ini").c_str(), 0640), 0);
    ASSERT_EQ(writeProfileString(folder.path("Data.ini"), "Data", "Wins", "2"), SaveResult::saved);
    struct stat st {};
    ASSERT_EQ(stat(folder.path("Data.ini").c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also holds.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(profile_write, a_linked_file_is_saved_where_the_link_points) {
    const TempFolder folder;
    ASSERT_TRUE(std::filesystem::create_directory(folder.fileSystemPath("synced")));
    folder.write("synced/Data.ini", "[Data]\r\nWins=1\r\n");
    // A relative target is resolved from the folder the link is in, not from the current
    // directory.
    ASSERT_EQ(symlink("synced/Data.ini", folder.path("Data.ini").c_str()), 0);
    ASSERT_EQ(writeProfileString(folder.path("Data.ini"), "Data", "Wins", "2"), SaveResult::saved);
    // A rename onto the link's own path would put a plain file in its place and leave the target
    // with the old value.
    EXPECT_TRUE(std::filesystem::is_symlink(folder.fileSystemPath("Data.ini")));
    EXPECT_EQ(folder.read("synced/Data.ini"), "[Data]\r\nWins=2\r\n");
    // The target's folder must be free of temporary files as well.
    EXPECT_EQ(folder.names("synced"), std::vector<std::string>{"Data.ini"});
}

// A save run by root (through sudo, say) must leave the player's file the player's.
TEST(profile_write, a_save_by_root_keeps_the_files_owner) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give the file to another owner";
    constexpr uid_t nobody = 65534;
    const TempFolder folder;
    folder.write("Data.ini", "[Data]\r\nWins=1\r\n");
    // A file newly made by root would belong to user 0, so finding 65534 afterwards shows that the
    // owner was carried over.
    ASSERT_EQ(chown(folder.path("Data.ini").c_str(), nobody, nobody), 0);
    ASSERT_EQ(writeProfileString(folder.path("Data.ini"), "Data", "Wins", "2"), SaveResult::saved);
    struct stat st {};
    ASSERT_EQ(stat(folder.path("Data.ini").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, nobody);
    EXPECT_EQ(st.st_gid, nobody);
    EXPECT_EQ(folder.read("Data.ini"), "[Data]\r\nWins=2\r\n");
}
#endif

// Each failure must leave what is on disk exactly as it was.
TEST(profile_write, a_path_that_names_no_file_fails_and_changes_nothing) {
    const TempFolder folder;
    // A folder takes the file's name, so there is nothing to read and nothing a file could
    // replace.
    ASSERT_TRUE(std::filesystem::create_directory(folder.fileSystemPath("Data.ini")));
    EXPECT_EQ(writeProfileString(folder.path("Data.ini"), "Data", "Wins", "1"), SaveResult::other);
    EXPECT_TRUE(std::filesystem::is_directory(folder.fileSystemPath("Data.ini")));

    // Here the parent is a plain file. This must not pass for a missing Data.ini, which a save
    // would create.
    folder.write("game", "not a folder");
    EXPECT_EQ(writeProfileString(folder.path("game/Data.ini"), "Data", "Wins", "1"),
              SaveResult::other);
    EXPECT_EQ(folder.read("game"), "not a folder");
}

} // namespace
} // namespace stats
