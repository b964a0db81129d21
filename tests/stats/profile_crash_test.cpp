// Saves in a child process that is killed half-way, runs out of room, or may not write.

#include "stats/profile_file.h"
#include "stats/profile_text.h"
#include "tests/support/temp_folder.h"

#include <charconv>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <sched.h>
#include <string>
#include <string_view>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace stats {
namespace {

using testing_support::TempFolder;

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

// How a save in a child process ended: the child's exit code.
enum Code : int { saved, refused, setUpFailed, fileChanged, temporaryLeft, noTmpfs };

// Runs body in a child process and gives its exit code; -1 when the child did not exit by
// itself.
int inChild(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        try {
            _exit(body());
        } catch (...) {
            _exit(setUpFailed);
        }
    }
    int status = 0;
    if (child == -1 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

Code codeOf(bool save) {
    return save ? saved : refused;
}

// A file-size limit makes a save run out of room the way a full disk does.
bool limitFileSize(rlim_t bytes) {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

const std::vector<std::string> onlyDataIni = {"Data.ini"};

TEST(profile_crash, a_save_without_room_fails_and_keeps_the_file) {
    const TempFolder folder;
    const std::string before = versionAfter(0);
    folder.write("Data.ini", before);
    const int code = inChild([&] {
        if (!limitFileSize(512))
            return setUpFailed;
        return codeOf(writeProfileString(folder.path("Data.ini"), "Data", "saikouti",
                                         std::string(100000, '7')));
    });
    EXPECT_EQ(code, refused) << "the save did not report the failure";
    EXPECT_EQ(folder.read("Data.ini"), before);
    EXPECT_EQ(folder.names(), onlyDataIni) << "the temporary file was left";
}

// Takes every block left on the disk that holds path.
bool fill(const std::string& path) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    const std::string block(4096, 'x');
    while (file >= 0 && write(file, block.data(), block.size()) > 0) {
    }
    const bool full = file >= 0 && errno == ENOSPC;
    close(file);
    return full;
}

// A real full disk: a tiny tmpfs that only the child sees, so the child checks the file itself.
int saveOntoAFullDisk(const TempFolder& folder) {
    if (unshare(CLONE_NEWNS) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", folder.path("disk").c_str(), "tmpfs", 0, "size=64k") != 0)
        return noTmpfs;
    const std::string before = versionAfter(0);
    folder.write("disk/Data.ini", before);
    if (!fill(folder.path("disk/filler")))
        return setUpFailed;
    if (writeProfileString(folder.path("disk/Data.ini"), "Data", "saikouti", "1"))
        return saved;
    if (folder.read("disk/Data.ini") != before)
        return fileChanged;
    if (folder.names("disk") != std::vector<std::string>{"Data.ini", "filler"})
        return temporaryLeft;
    return refused;
}

TEST(profile_crash, a_save_onto_a_full_disk_fails_and_keeps_the_file) {
    const TempFolder folder;
    ASSERT_EQ(mkdir(folder.path("disk").c_str(), 0755), 0);
    const int code = inChild([&] { return saveOntoAFullDisk(folder); });
    if (code == noTmpfs)
        GTEST_SKIP() << "cannot mount a tmpfs here (needs root); the file-size limit stands in";
    EXPECT_EQ(code, refused) << "saved 0, set-up failed 2, file changed 3, temporary file left 4";
}

constexpr uid_t nobody = 65534;

// Root may write to any folder and any file, so for root a save that must meet the permissions
// runs as the unprivileged user "nobody".
bool dropRoot() {
    return geteuid() != 0 ||
           (setgroups(0, nullptr) == 0 && setgid(nobody) == 0 && setuid(nobody) == 0);
}

// Hands a file or folder to the saver, which is "nobody" when we are root.
void giveToSaver(const std::string& path) {
    if (geteuid() == 0) {
        ASSERT_EQ(chown(path.c_str(), nobody, nobody), 0) << path;
    }
}

mode_t modeOf(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

struct RightsCase {
    std::string_view what;
    mode_t folderMode;
    mode_t fileMode;
    std::optional<rlim_t> sizeLimit;
    std::string saikouti;
    Code expected;
};

// A folder that refuses new files keeps the save when Data.ini itself may be written: it is
// rewritten in place. A Data.ini that may not be written is never replaced, as the Windows
// profile writer cannot replace it either.
TEST(profile_crash, a_save_meets_the_folders_and_the_files_permissions) {
    const RightsCase cases[] = {
        {"read-only folder, read-only file", 0555, 0444, std::nullopt, "5", refused},
        {"read-only folder, writable file: grown in place", 0555, 0644, std::nullopt, "12345",
         saved},
        {"read-only folder, writable file: shrunk in place", 0555, 0640, std::nullopt, "", saved},
        {"read-only folder, writable file, no room", 0555, 0644, 512, std::string(100000, '7'),
         refused},
        {"writable folder, read-only file", 0755, 0444, std::nullopt, "5", refused},
    };
    for (const RightsCase& c : cases) {
        SCOPED_TRACE(c.what);
        const TempFolder folder;
        const std::string dataIni = folder.path("Data.ini");
        const std::string before = versionAfter(0);
        folder.write("Data.ini", before);
        giveToSaver(folder.path(""));
        giveToSaver(dataIni);
        ASSERT_EQ(chmod(dataIni.c_str(), c.fileMode), 0);
        ASSERT_EQ(chmod(folder.path("").c_str(), c.folderMode), 0);
        const int code = inChild([&] {
            if (!dropRoot() || (c.sizeLimit && !limitFileSize(*c.sizeLimit)))
                return setUpFailed;
            return codeOf(writeProfileString(dataIni, "Data", "saikouti", c.saikouti));
        });
        chmod(folder.path("").c_str(), 0755);
        EXPECT_EQ(code, c.expected);
        EXPECT_EQ(folder.read("Data.ini"),
                  c.expected == saved ? withProfileValue(before, "Data", "saikouti", c.saikouti)
                                      : before);
        EXPECT_EQ(modeOf(dataIni), c.fileMode);
        EXPECT_EQ(folder.names(), onlyDataIni);
    }
}

} // namespace
} // namespace stats
