/*
 * Makes a folder with a name of its own under the system's temporary directory, gives byte-exact
 * access to files in it, and deletes it with its contents at the end. Names come in and go out as
 * UTF-8, and fileSystemPath is the one step that turns a name into a real path for the other
 * methods.
 */
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace testing_support {

namespace {

std::filesystem::path fromUtf8(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string toUtf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace

TempFolder::TempFolder(std::string_view name_hint) {
    static std::atomic<unsigned> made{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    // The clock reading tells test processes apart, and the counter tells apart folders made in
    // one process at the same reading.
    const std::string unique = "-" + std::to_string(stamp) + "-" + std::to_string(made++);
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        dir_ = base / fromUtf8(std::string(name_hint) + unique + "-" + std::to_string(attempt));
        // False means that the name is already in use, so the next attempt number is tried; other
        // failures throw.
        if (std::filesystem::create_directory(dir_)) {
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder under " + toUtf8(base));
}

// A test that stopped half-way may have left folders read-only; they are opened up again first.
TempFolder::~TempFolder() {
    std::error_code ignored;
    // Adds the owner's rights to those already set. Errors are ignored because a destructor must
    // not throw.
    const auto openUp = [&](const std::filesystem::path& dir) {
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    };
    openUp(dir_);
    // A folder is opened up before the iterator steps into it, otherwise its contents could not be
    // listed. Links are skipped, since changing their permissions would change the target, which
    // may lie outside.
    for (auto it = std::filesystem::recursive_directory_iterator(dir_, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored))
        if (it->is_directory(ignored) && !it->is_symlink(ignored))
            openUp(it->path());
    std::filesystem::remove_all(dir_, ignored);
}

std::string TempFolder::folder() const {
    // Joining an empty name adds just the separator.
    return toUtf8(dir_ / "");
}

std::string TempFolder::path(std::string_view name) const {
    return toUtf8(fileSystemPath(name));
}

std::filesystem::path TempFolder::fileSystemPath(std::string_view name) const {
    return dir_ / fromUtf8(name);
}

void TempFolder::write(std::string_view name, std::string_view bytes) const {
    std::ofstream out(fileSystemPath(name), std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closed before the check, so that a failure to flush the last bytes is noticed too.
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + path(name));
}

std::string TempFolder::read(std::string_view name) const {
    std::ifstream in(fileSystemPath(name), std::ios::binary);
    // A missing file reads as empty; exists() tells the two apart.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool TempFolder::exists(std::string_view name) const {
    return std::filesystem::exists(fileSystemPath(name));
}

void TempFolder::remove(std::string_view name) const {
    std::filesystem::remove(fileSystemPath(name));
}

std::vector<std::string> TempFolder::names(std::string_view folder) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(fileSystemPath(folder)))
        names.push_back(toUtf8(entry.path().filename()));
    // The directory iterator promises no order.
    std::ranges::sort(names);
    return names;
}

} // namespace testing_support
