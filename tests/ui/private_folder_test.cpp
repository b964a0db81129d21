/*
 * Points the process environment at a temporary folder and compares what ui::privateFolder answers
 * with a path or with no value. Each case prepares folders of an exact mode and owner, then holds
 * a scoped object that swaps the two variables and puts them back when it goes. The variables
 * belong to the whole process, so that object must be alive during the call and gone before the
 * next case builds its own.
 */
#include "tests/support/temp_folder.h"
#include "ui/private_folder.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The runtime folder and the temporary folder pointed at folders of the test's own.
class Environment {
  public:
    Environment(const char* runtime, const std::string& temporary) {
        save("XDG_RUNTIME_DIR");
        save("TMPDIR");
        if (runtime) {
            setenv("XDG_RUNTIME_DIR", runtime, 1);
        } else {
            unsetenv("XDG_RUNTIME_DIR");
        }
        setenv("TMPDIR", temporary.c_str(), 1);
    }
    ~Environment() {
        for (const auto& [name, value] : saved_) {
            // A variable that was unset before is removed again rather than left behind as an
            // empty string.
            if (value) {
                setenv(name, value->c_str(), 1);
            } else {
                unsetenv(name);
            }
        }
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

  private:
    void save(const char* name) {
        const char* value = std::getenv(name);
        // The value is copied because a later setenv may invalidate the pointer getenv gave; the
        // names are literals, so their pointers can be kept.
        saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

void makeFolder(const std::string& path, mode_t mode, uid_t owner) {
    ASSERT_EQ(mkdir(path.c_str(), mode), 0);
    // mkdir's mode is cut by the umask, 0777 becoming 0755 under 022, so chmod sets it exactly.
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
    // A group of -1 leaves the group alone; giving the folder to another user needs privilege.
    ASSERT_EQ(chown(path.c_str(), owner, static_cast<gid_t>(-1)), 0);
}

constexpr uid_t nobody = 65534;

TEST(private_folder, is_the_users_runtime_folder_or_a_folder_of_their_own) {
    const testing_support::TempFolder folder;
    const std::string runtime = folder.path("runtime");
    const std::string own = folder.path("setsuna-" + std::to_string(getuid()));
    makeFolder(runtime, 0700, getuid());
    {
        const Environment environment(runtime.c_str(), folder.path(""));
        EXPECT_EQ(ui::privateFolder(), runtime);
        EXPECT_FALSE(folder.exists("setsuna-" + std::to_string(getuid())));
    }
    // Still absolute and existing, the runtime folder now fails only by its mode.
    ASSERT_EQ(chmod(runtime.c_str(), 0755), 0);
    // The first pass has to create the folder, the later ones find it there.
    for (const char* unusable : {static_cast<const char*>(nullptr), "relative", runtime.c_str()}) {
        SCOPED_TRACE(unusable ? unusable : "none");
        const Environment environment(unusable, folder.path(""));
        EXPECT_EQ(ui::privateFolder(), own);
        struct stat made {};
        ASSERT_EQ(lstat(own.c_str(), &made), 0);
        EXPECT_EQ(made.st_mode & 07777, 0700u);
    }
}

// Another user's folder under the name, one open to others, or a link: nothing of theirs may
// pass for the game's own.
TEST(private_folder, none_when_the_name_is_not_the_users_private_folder) {
    const struct {
        const char* what;
        mode_t mode;
        uid_t owner;
        bool link;
    } rows[] = {
        {"another user's", 0700, nobody, false},
        {"open to others", 0777, getuid(), false},
        {"a link to a private folder", 0700, getuid(), true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const testing_support::TempFolder folder;
        const std::string own = folder.path("setsuna-" + std::to_string(getuid()));
        if (row.link) {
            makeFolder(folder.path("elsewhere"), row.mode, row.owner);
            // The target is private and the user's own, so only the link can be the reason for
            // refusal.
            ASSERT_EQ(symlink(folder.path("elsewhere").c_str(), own.c_str()), 0);
        } else {
            makeFolder(own, row.mode, row.owner);
        }
        const Environment environment(nullptr, folder.path(""));
        EXPECT_EQ(ui::privateFolder(), std::nullopt);
    }
}

} // namespace
