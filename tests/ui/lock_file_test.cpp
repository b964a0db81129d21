#include "tests/support/temp_folder.h"
#include "ui/lock_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using Try = ui::LockFile::Try;

namespace {

ino_t fileNumber(const std::string& path) {
    struct stat named {};
    return stat(path.c_str(), &named) == 0 ? named.st_ino : 0;
}

TEST(lock_file, a_file_left_behind_holds_nothing_whatever_it_contains) {
    const std::pair<const char*, std::string> leftovers[] = {
        {"another machine's", "28731\nsetsuna\nother-machine\n"},
        {"empty", ""},
        {"garbled", std::string("\xff\x00\x93\xfa\n\n\n", 7)},
    };
    for (const auto& [name, content] : leftovers) {
        SCOPED_TRACE(name);
        const testing_support::TempFolder folder;
        folder.write("setsuna.lock", content);
        ui::LockFile lock;
        EXPECT_EQ(lock.take(folder.path("setsuna.lock")), Try::held);
    }
}

// Two locks in one process conflict as two processes would: flock belongs to the opened file.
TEST(lock_file, a_held_lock_is_busy_until_taken_over_and_only_its_holder_removes_it) {
    const testing_support::TempFolder folder;
    const std::string path = folder.path("setsuna.lock");
    ui::LockFile first;
    ui::LockFile second;
    ASSERT_EQ(first.take(path), Try::held);
    EXPECT_EQ(second.take(path), Try::busy);
    const ino_t firstFile = fileNumber(path);
    ASSERT_EQ(second.takeOver(path), Try::held);
    EXPECT_NE(fileNumber(path), firstFile);
    first.release();
    EXPECT_TRUE(folder.exists("setsuna.lock")) << "the first holder removed the taker's file";
    ui::LockFile third;
    EXPECT_EQ(third.take(path), Try::busy);
    second.release();
    EXPECT_FALSE(folder.exists("setsuna.lock"));
    EXPECT_EQ(third.take(path), Try::held);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"setsuna.lock"}); // no temporary file left
}

TEST(lock_file, a_folder_that_takes_no_file_gives_no_lock) {
    const testing_support::TempFolder folder;
    ui::LockFile lock;
    EXPECT_EQ(lock.take(folder.path("gone/setsuna.lock")), Try::unusable);
    EXPECT_EQ(lock.takeOver(folder.path("gone/setsuna.lock")), Try::unusable);
    EXPECT_FALSE(lock.held());
}

} // namespace
