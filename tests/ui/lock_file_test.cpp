#include "tests/support/temp_folder.h"
#include "ui/lock_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Many starts found the same silent holder; the first to take it over wins, and the holder can
// tell that its lock is gone.
TEST(lock_file, one_take_over_of_a_held_lock_wins) {
    const testing_support::TempFolder folder;
    const std::string path = folder.path("setsuna.lock");
    ui::LockFile holder;
    ASSERT_EQ(holder.take(path), Try::held);
    ui::LockFile takers[3];
    for (ui::LockFile& taker : takers) {
        ASSERT_EQ(taker.take(path), Try::busy);
    }
    EXPECT_EQ(takers[0].takeOver(path), Try::held);
    EXPECT_EQ(takers[1].takeOver(path), Try::busy);
    EXPECT_EQ(takers[2].takeOver(path), Try::busy);
    EXPECT_TRUE(takers[0].stillHeld());
    EXPECT_FALSE(holder.stillHeld());
    EXPECT_EQ(folder.names(), std::vector<std::string>{"setsuna.lock"});
}

// A taker that died before putting its claim in place left it unlocked: the next one uses it.
// One that is still alive keeps it.
TEST(lock_file, a_claim_left_unlocked_is_taken_and_a_locked_one_is_not) {
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "locked" : "left");
        const testing_support::TempFolder folder;
        const std::string path = folder.path("setsuna.lock");
        ui::LockFile holder;
        ui::LockFile taker;
        ASSERT_EQ(holder.take(path), Try::held);
        ASSERT_EQ(taker.take(path), Try::busy);
        const ui::LockIdentity found = taker.found();
        const std::string claim =
            "setsuna.lock." + std::to_string(found.device) + "-" + std::to_string(found.number);
        folder.write(claim, "");
        const int other = open(folder.path(claim).c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(other, 0);
        if (locked) {
            ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
        }
        EXPECT_EQ(taker.takeOver(path), locked ? Try::busy : Try::held);
        EXPECT_EQ(holder.stillHeld(), locked);
        close(other);
    }
}

// A link named like the lock file, dangling or not, is never followed: no file is made or
// locked where it points, and this place gives no lock.
TEST(lock_file, a_link_in_place_of_the_lock_file_is_not_followed) {
    const testing_support::TempFolder folder;
    ASSERT_EQ(symlink(folder.path("elsewhere").c_str(), folder.path("setsuna.lock").c_str()), 0);
    ui::LockFile lock;
    EXPECT_EQ(lock.take(folder.path("setsuna.lock")), Try::unusable);
    EXPECT_FALSE(folder.exists("elsewhere"));
}

TEST(lock_file, a_folder_that_takes_no_file_gives_no_lock) {
    const testing_support::TempFolder folder;
    ui::LockFile lock;
    EXPECT_EQ(lock.take(folder.path("gone/setsuna.lock")), Try::unusable);
    EXPECT_EQ(lock.takeOver(folder.path("gone/setsuna.lock")), Try::unusable);
    EXPECT_FALSE(lock.held());
}

} // namespace
