// Saves in a child process that is killed half-way, runs out of room, may not write, or saves
// as another user; reads that must not wait for ever.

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
#include <stdexcept>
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
        if (writeProfileStrings(folder.path("Data.ini"), "Data", entries) != SaveResult::saved)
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
    // A kill between writing the temporary file and the rename left that file behind.
    ASSERT_EQ(writeProfileStrings(folder.path("Data.ini"), "Data", {{keys[0], "0"}}),
              SaveResult::saved);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"Data.ini"})
        << "the next save left the killed saves' temporary files";
}

// How a save in a child process ended: the child's exit code, a SaveResult or one of these.
enum Code : int { setUpFailed = 100, fileChanged, temporaryLeft, noTmpfs, timedOut };

int codeOf(SaveResult result) {
    return static_cast<int>(result);
}

// Runs body in a child process and gives its exit code; timedOut when it did not end within
// ten seconds, -1 when it did not exit by itself.
int inChild(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        alarm(10);
        try {
            _exit(body());
        } catch (...) {
            _exit(setUpFailed);
        }
    }
    int status = 0;
    if (child == -1 || waitpid(child, &status, 0) != child)
        return -1;
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
        return timedOut;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
            return int{setUpFailed};
        return codeOf(writeProfileString(folder.path("Data.ini"), "Data", "saikouti",
                                         std::string(100000, '7')));
    });
    EXPECT_EQ(code, codeOf(SaveResult::noSpace));
    EXPECT_EQ(folder.read("Data.ini"), before);
    EXPECT_EQ(folder.names(), onlyDataIni) << "the temporary file was left";
}

// Takes every block, or every inode, left on the disk that holds the folder.
bool fillBlocks(const TempFolder& folder) {
    const int file = open(folder.path("disk/filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    const std::string block(4096, 'x');
    while (file >= 0 && write(file, block.data(), block.size()) > 0) {
    }
    const bool full = file >= 0 && errno == ENOSPC;
    close(file);
    return full;
}

bool fillInodes(const TempFolder& folder) {
    for (int i = 0;; ++i) {
        const int file = open(folder.path("disk/f" + std::to_string(i)).c_str(),
                              O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (file < 0)
            return errno == ENOSPC;
        close(file);
    }
}

bool remountReadOnly(const TempFolder& folder) {
    return mount(nullptr, folder.path("disk").c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) ==
           0;
}

struct DiskCase {
    std::string_view what;
    std::string_view options;
    bool (*spoil)(const TempFolder&);
    SaveResult expected;
};

// A real disk in trouble: a tiny tmpfs that only the child sees, so the child checks the file
// itself.
int saveOntoASpoiltDisk(const TempFolder& folder, const DiskCase& c) {
    if (unshare(CLONE_NEWNS) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", folder.path("disk").c_str(), "tmpfs", 0, std::string(c.options).c_str()) !=
            0)
        return noTmpfs;
    const std::string before = versionAfter(0);
    folder.write("disk/Data.ini", before);
    const std::vector<std::string> names = [&] {
        if (!c.spoil(folder))
            throw std::runtime_error("the disk could not be spoilt");
        return folder.names("disk");
    }();
    const SaveResult result =
        writeProfileString(folder.path("disk/Data.ini"), "Data", "saikouti", "1");
    if (folder.read("disk/Data.ini") != before)
        return fileChanged;
    if (folder.names("disk") != names)
        return temporaryLeft;
    return codeOf(result);
}

TEST(profile_crash, a_save_onto_a_spoilt_disk_fails_says_why_and_keeps_the_file) {
    const DiskCase cases[] = {
        {"no block left", "size=64k", fillBlocks, SaveResult::noSpace},
        {"no inode left", "size=1m,nr_inodes=16", fillInodes, SaveResult::noInodes},
        {"read-only disk", "size=64k", remountReadOnly, SaveResult::readOnlyFolder},
    };
    for (const DiskCase& c : cases) {
        SCOPED_TRACE(c.what);
        const TempFolder folder;
        ASSERT_EQ(mkdir(folder.path("disk").c_str(), 0755), 0);
        const int code = inChild([&] { return saveOntoASpoiltDisk(folder, c); });
        if (code == noTmpfs)
            GTEST_SKIP() << "cannot mount a tmpfs here (needs root); the file-size limit stands in";
        EXPECT_EQ(code, codeOf(c.expected))
            << "set-up failed 100, file changed 101, temporary file left 102";
    }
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

struct stat statusOf(const std::string& path) {
    struct stat st {};
    stat(path.c_str(), &st);
    return st;
}

mode_t modeOf(const std::string& path) {
    return statusOf(path).st_mode & 07777;
}

struct RightsCase {
    std::string_view what;
    mode_t folderMode;
    std::optional<mode_t> fileMode; // none: there is no Data.ini
    std::optional<rlim_t> sizeLimit;
    std::string saikouti;
    SaveResult expected;
};

// A folder that refuses new files keeps the save when Data.ini itself may be written: it is
// rewritten in place. A Data.ini that may not be written is never replaced, as the Windows
// profile writer cannot replace it either.
TEST(profile_crash, a_save_meets_the_folders_and_the_files_permissions) {
    const RightsCase cases[] = {
        {"read-only folder, read-only file", 0555, 0444, std::nullopt, "5",
         SaveResult::readOnlyFile},
        {"read-only folder, writable file: grown in place", 0555, 0644, std::nullopt, "12345",
         SaveResult::saved},
        {"read-only folder, writable file: shrunk in place", 0555, 0640, std::nullopt, "",
         SaveResult::saved},
        {"read-only folder, writable file, no room", 0555, 0644, 512, std::string(100000, '7'),
         SaveResult::noSpace},
        {"read-only folder, no file", 0555, std::nullopt, std::nullopt, "5",
         SaveResult::readOnlyFolder},
        {"writable folder, read-only file", 0755, 0444, std::nullopt, "5",
         SaveResult::readOnlyFile},
    };
    for (const RightsCase& c : cases) {
        SCOPED_TRACE(c.what);
        const TempFolder folder;
        const std::string dataIni = folder.path("Data.ini");
        const std::string before = versionAfter(0);
        if (c.fileMode) {
            folder.write("Data.ini", before);
            giveToSaver(dataIni);
            ASSERT_EQ(chmod(dataIni.c_str(), *c.fileMode), 0);
        }
        giveToSaver(folder.path(""));
        ASSERT_EQ(chmod(folder.path("").c_str(), c.folderMode), 0);
        const int code = inChild([&] {
            if (!dropRoot() || (c.sizeLimit && !limitFileSize(*c.sizeLimit)))
                return int{setUpFailed};
            return codeOf(writeProfileString(dataIni, "Data", "saikouti", c.saikouti));
        });
        chmod(folder.path("").c_str(), 0755);
        EXPECT_EQ(code, codeOf(c.expected));
        if (!c.fileMode) {
            EXPECT_TRUE(folder.names().empty());
            continue;
        }
        EXPECT_EQ(folder.read("Data.ini"),
                  c.expected == SaveResult::saved
                      ? withProfileValue(before, "Data", "saikouti", c.saikouti)
                      : before);
        EXPECT_EQ(modeOf(dataIni), *c.fileMode);
        EXPECT_EQ(folder.names(), onlyDataIni);
    }
}

// The players of a shared game folder: its owner and another member of its group, neither with
// an entry in the user list, which a save does not need.
constexpr uid_t owner = 4242;
constexpr uid_t member = 4243;
constexpr gid_t sharedGroup = 4244;

struct SharedCase {
    std::string_view what;
    uid_t saver;
    mode_t folderMode; // with the set-group-ID bit, new files take the folder's group
    bool replaced;     // the file is replaced whole (a new inode) rather than written in place
};

// Another member's save cannot give the replacement to the file's owner, so it writes in place:
// handing Data.ini to the member would make the owner's own saves fail. The owner's save can keep
// the group and replaces the file as always.
TEST(profile_crash, a_save_in_a_shared_folder_keeps_the_files_owner_and_group) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root, to act as the folder's owner and another member of its group";
    const SharedCase cases[] = {
        {"another member, folder's group for new files", member, 02775, false},
        {"another member, own group for new files", member, 0775, false},
        {"the owner", owner, 0775, true},
    };
    for (const SharedCase& c : cases) {
        SCOPED_TRACE(c.what);
        const TempFolder folder;
        const std::string dataIni = folder.path("Data.ini");
        const std::string before = versionAfter(0);
        folder.write("Data.ini", before);
        ASSERT_EQ(chown(dataIni.c_str(), owner, sharedGroup), 0);
        ASSERT_EQ(chmod(dataIni.c_str(), 0664), 0);
        ASSERT_EQ(chown(folder.path("").c_str(), owner, sharedGroup), 0);
        ASSERT_EQ(chmod(folder.path("").c_str(), c.folderMode), 0);
        const ino_t inode = statusOf(dataIni).st_ino;
        const int code = inChild([&] {
            const gid_t groups[] = {sharedGroup};
            if (setgroups(1, groups) != 0 || setgid(c.saver) != 0 || setuid(c.saver) != 0)
                return int{setUpFailed};
            return codeOf(writeProfileString(dataIni, "Data", "saikouti", "1"));
        });
        EXPECT_EQ(code, codeOf(SaveResult::saved));
        const struct stat after = statusOf(dataIni);
        EXPECT_EQ(after.st_uid, owner);
        EXPECT_EQ(after.st_gid, sharedGroup);
        EXPECT_EQ(after.st_mode & 07777, 0664u);
        EXPECT_EQ(after.st_ino != inode, c.replaced);
        EXPECT_EQ(folder.read("Data.ini"), withProfileValue(before, "Data", "saikouti", "1"));
        EXPECT_EQ(folder.names(), onlyDataIni);
    }
}

// A FIFO never ends without a writer, a device never ends at all: read, each would hold the
// start up for good or fill the memory. Each reads as no file, and a save leaves it alone.
TEST(profile_crash, only_a_regular_file_is_read) {
    const struct {
        std::string_view what;
        std::function<void(const TempFolder&)> make;
    } cases[] = {
        {"a FIFO",
         [](const TempFolder& f) { ASSERT_EQ(mkfifo(f.path("Data.ini").c_str(), 0644), 0); }},
        {"a link to /dev/zero",
         [](const TempFolder& f) {
             ASSERT_EQ(symlink("/dev/zero", f.path("Data.ini").c_str()), 0);
         }},
        {"a link to /dev/urandom",
         [](const TempFolder& f) {
             ASSERT_EQ(symlink("/dev/urandom", f.path("Data.ini").c_str()), 0);
         }},
        {"a link to a FIFO",
         [](const TempFolder& f) {
             ASSERT_EQ(mkfifo(f.path("pipe").c_str(), 0644), 0);
             ASSERT_EQ(symlink("pipe", f.path("Data.ini").c_str()), 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TempFolder folder;
        c.make(folder);
        const std::vector<std::string> names = folder.names();
        const int code = inChild([&] {
            if (readProfileString(folder.path("Data.ini"), "Data", "saikouti") != "")
                return 1;
            return codeOf(writeProfileString(folder.path("Data.ini"), "Data", "saikouti", "1"));
        });
        EXPECT_EQ(code, codeOf(SaveResult::other)) << "1: read something, 104: timed out";
        EXPECT_EQ(folder.names(), names);
    }
}

} // namespace
} // namespace stats
