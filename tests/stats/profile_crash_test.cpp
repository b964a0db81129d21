// Saves that fail in a child process: killed half-way, out of room, or not allowed to write.

#include "stats/profile_file.h"
#include "stats/profile_text.h"
#include "tests/stats/temp_folder.h"

#include <charconv>
#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace stats {
namespace {

using testing::TempFolder;

constexpr std::string_view keys[] = {
    "saikouti",    "asondakazu", "jyuukazu",     "nijyuukazu",   "sanjyuukazu",
    "yonjyuukazu", "gojyuukazu", "rokujyuukazu", "nanajyuukazu", "hatijyuukazu",
    "kujyuukazu",  "hyakukazu",  "sikirikazu",
};

// The saver stores all thirteen keys in each save, every key holding the number of the save.
std::string versionAfter(long step) {
    std::string file = "[Data]\r\n";
    for (std::string_view key : keys)
        file += std::string(key) + "=" + std::to_string(step) + "\r\n";
    return file;
}

std::optional<long> number(std::string_view text) {
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Which complete version the file is, if it is one at all: a save cut short must not leave a
// file mixing its values with the previous ones.
std::optional<long> stepOf(std::string_view file) {
    const std::optional<long> step = number(findProfileValue(file, "Data", keys[0]));
    if (!step || versionAfter(*step) != file)
        return std::nullopt;
    return step;
}

// Runs in the child until it is killed, going on from whatever version it finds.
[[noreturn]] void saveForever(const TempFolder& folder) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const std::optional<long> start = stepOf(folder.read("Data.ini"));
    if (!start)
        _exit(3);
    for (long step = *start + 1; step < 1'000'000; ++step) {
        std::vector<ProfileEntry> entries;
        for (std::string_view key : keys)
            entries.push_back({key, std::to_string(step)});
        if (!writeProfileStrings(folder.path("Data.ini"), "Data", entries))
            _exit(4);
    }
    _exit(0);
}

TEST(profile_crash, a_killed_save_leaves_a_complete_version) {
    const TempFolder folder;
    folder.write("Data.ini", versionAfter(0));
    const unsigned seed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> lifetimeUs(0, 8000);

    long lastStep = 0;
    for (int kill = 0; kill < 200; ++kill) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0)
            saveForever(folder);
        std::this_thread::sleep_for(std::chrono::microseconds(lifetimeUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself after kill " << kill;

        const std::optional<long> step = stepOf(folder.read("Data.ini"));
        ASSERT_TRUE(step) << "after kill " << kill << " the file is\n" << folder.read("Data.ini");
        ASSERT_GE(*step, lastStep) << "a save went back after kill " << kill;
        lastStep = *step;
        for (std::string_view key : keys)
            ASSERT_TRUE(number(readProfileString(folder.path("Data.ini"), "Data", key))) << key;
    }
    EXPECT_GT(lastStep, 0) << "no save finished before a kill";
}

// A file-size limit makes the save run out of room the way a full disk does.
TEST(profile_crash, a_save_without_room_fails_and_keeps_the_file) {
    const TempFolder folder;
    const std::string before = versionAfter(0);
    folder.write("Data.ini", before);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{512, 512};
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool saved = writeProfileString(folder.path("Data.ini"), "Data", "saikouti",
                                              std::string(100000, '7'));
        _exit(saved ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save did not report the failure";
    EXPECT_EQ(folder.read("Data.ini"), before);
}

// Root may write to any folder, so for root the save runs as the unprivileged user "nobody".
TEST(profile_crash, a_save_in_a_read_only_folder_fails_and_keeps_the_file) {
    const TempFolder folder;
    const std::string dir = folder.path("game");
    const std::string before = versionAfter(0);
    ASSERT_EQ(chmod(folder.path("").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(dir.c_str(), 0755), 0);
    folder.write("game/Data.ini", before);
    ASSERT_EQ(chmod(dir.c_str(), 0555), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        constexpr uid_t nobody = 65534;
        if (geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0))
            _exit(2);
        _exit(writeProfileString(dir + "/Data.ini", "Data", "saikouti", "5") ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    chmod(dir.c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save did not report the failure";
    EXPECT_EQ(folder.read("game/Data.ini"), before);
}

} // namespace
} // namespace stats
