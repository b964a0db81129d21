#include "stats/profile_file.h"

#include "stats/profile_text.h"

#include <array>
#include <optional>
#include <utility>

#ifdef _WIN32
#include "stats/long_path.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace stats {

namespace {

// Every platform gives up after this many temporary names that are taken, left by crashed saves.
constexpr int temporaryAttempts = 100;

#ifdef _WIN32

// Closes the handle when it goes out of scope; close() reports the error that closing found.
class Handle {
  public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() { close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    HANDLE get() const { return handle_; }
    explicit operator bool() const { return handle_ != INVALID_HANDLE_VALUE; }
    bool close() {
        const HANDLE handle = std::exchange(handle_, INVALID_HANDLE_VALUE);
        return handle == INVALID_HANDLE_VALUE || CloseHandle(handle);
    }

  private:
    HANDLE handle_;
};

// The wide file functions take UTF-16, here in the extended-length form so that a Data.ini deep
// in folders is read and saved too; text that is no UTF-8 names no file.
std::optional<std::wstring> widen(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    const int length = static_cast<int>(text.size());
    const int size =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), length, nullptr, 0);
    if (size == 0)
        return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), length, wide.data(), size);
    return extendedLengthPath(wide);
}

// A missing file is an empty one; nullopt means it is there but could not be read.
std::optional<std::string> readBytes(const std::string& path) {
    const std::optional<std::wstring> wide = widen(path);
    if (!wide)
        return std::nullopt;
    const Handle file(CreateFileW(wide->c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return std::string();
        return std::nullopt;
    }
    std::string bytes;
    std::array<char, 65536> buffer;
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file.get(), buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr))
            return std::nullopt;
        if (got == 0)
            return bytes;
        bytes.append(buffer.data(), got);
    }
}

bool writeAll(HANDLE file, std::string_view bytes) {
    constexpr std::size_t largestChunk = 1u << 30;
    while (!bytes.empty()) {
        const auto chunk =
            static_cast<DWORD>(bytes.size() < largestChunk ? bytes.size() : largestChunk);
        DWORD put = 0;
        if (!WriteFile(file, bytes.data(), chunk, &put, nullptr) || put == 0)
            return false;
        bytes.remove_prefix(put);
    }
    return true;
}

bool setLength(HANDLE file, LONGLONG length) {
    LARGE_INTEGER at{};
    at.QuadPart = length;
    return SetFilePointerEx(file, at, nullptr, FILE_BEGIN) && SetEndOfFile(file);
}

// The file is grown before a byte is written, so that a full disk stops the save there.
bool writeInPlace(HANDLE file, std::string_view bytes) {
    const auto length = static_cast<LONGLONG>(bytes.size());
    LARGE_INTEGER oldLength{};
    return GetFileSizeEx(file, &oldLength) &&
           (oldLength.QuadPart >= length || setLength(file, length)) &&
           SetFilePointerEx(file, LARGE_INTEGER{}, nullptr, FILE_BEGIN) && writeAll(file, bytes) &&
           setLength(file, length) && FlushFileBuffers(file);
}

// A new file beside the target, created by us alone; INVALID_HANDLE_VALUE with the last error.
HANDLE createTemporary(const std::wstring& target, std::wstring& temporary) {
    for (int attempt = 0; attempt < temporaryAttempts; ++attempt) {
        temporary = target + L".tmp-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                    std::to_wstring(attempt);
        const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS)
            return file;
    }
    return INVALID_HANDLE_VALUE;
}

bool saveBytes(const std::string& path, std::string_view bytes) {
    const std::optional<std::wstring> target = widen(path);
    if (!target)
        return false;
    // Opened only to learn that we may write it: a read-only Data.ini, or one that another
    // program holds open, is left alone.
    // Its size is read too, should it have to be rewritten in place.
    Handle old(CreateFileW(target->c_str(), GENERIC_WRITE | FILE_READ_ATTRIBUTES, FILE_SHARE_READ,
                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!old && GetLastError() != ERROR_FILE_NOT_FOUND)
        return false;
    std::wstring temporary;
    Handle file(createTemporary(*target, temporary));
    if (!file) {
        const bool folderRefuses = GetLastError() == ERROR_ACCESS_DENIED;
        return folderRefuses && old && writeInPlace(old.get(), bytes);
    }
    old.close(); // an open file cannot be replaced
    const bool saved = writeAll(file.get(), bytes) && FlushFileBuffers(file.get()) &&
                       file.close() &&
                       MoveFileExW(temporary.c_str(), target->c_str(),
                                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!saved) {
        file.close();
        DeleteFileW(temporary.c_str());
    }
    return saved;
}

#else

// Closes the descriptor when it goes out of scope; close() reports the error that closing found.
class Descriptor {
  public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() { close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return descriptor_; }
    explicit operator bool() const { return descriptor_ >= 0; }
    bool close() {
        const int descriptor = std::exchange(descriptor_, -1);
        return descriptor < 0 || ::close(descriptor) == 0;
    }

  private:
    int descriptor_;
};

// A missing file is an empty one; nullopt means it is there but could not be read.
std::optional<std::string> readBytes(const std::string& path) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file) {
        if (errno == ENOENT)
            return std::string();
        return std::nullopt;
    }
    std::string bytes;
    std::array<char, 65536> buffer;
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer.data(), buffer.size());
        if (got == 0)
            return bytes;
        if (got < 0 && errno != EINTR)
            return std::nullopt;
        if (got > 0)
            bytes.append(buffer.data(), static_cast<std::size_t>(got));
    }
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t put = ::write(file, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

// Room for the whole content is taken before a byte is written, so that a full disk stops the
// save there.
bool writeInPlace(int file, std::string_view bytes) {
    const auto length = static_cast<off_t>(bytes.size());
    return (length == 0 || ::posix_fallocate(file, 0, length) == 0) && writeAll(file, bytes) &&
           ::ftruncate(file, length) == 0 && ::fsync(file) == 0;
}

// A save run by root must leave the player's file the player's; others may not give a file
// away, and their new file is theirs anyway.
bool takeOwnerAndMode(int file, const struct stat& old) {
    if (::fchown(file, old.st_uid, old.st_gid) != 0 && errno != EPERM)
        return false;
    return ::fchmod(file, old.st_mode & 07777) == 0;
}

// A new file beside the target, created by us alone; -1 with errno set.
int createTemporary(const std::string& target, std::string& temporary) {
    for (int attempt = 0; attempt < temporaryAttempts; ++attempt) {
        temporary = target + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file >= 0 || errno != EEXIST)
            return file;
    }
    return -1;
}

// The rename is durable only once the folder is on disk too. The new file is in place by now,
// so a failure here cannot be undone and is not reported.
void syncFolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const Descriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor)
        ::fsync(descriptor.get());
}

// A Data.ini that is a link (into a synchronised folder, say) is saved where the link points,
// so that it stays a link.
std::string linkTarget(const std::string& path) {
    char* const resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr)
        return path;
    std::string target(resolved);
    std::free(resolved);
    return target;
}

bool saveBytes(const std::string& link, std::string_view bytes) {
    const std::string path = linkTarget(link);
    // Opened only to learn that we may write it: a rename would replace even a read-only file.
    const Descriptor old(::open(path.c_str(), O_WRONLY | O_CLOEXEC));
    if (!old && errno != ENOENT)
        return false;
    struct stat oldStatus {};
    if (old && ::fstat(old.get(), &oldStatus) != 0)
        return false;
    std::string temporary;
    Descriptor file(createTemporary(path, temporary));
    if (!file) {
        const bool folderRefuses = errno == EACCES || errno == EPERM;
        return folderRefuses && old && writeInPlace(old.get(), bytes);
    }
    const bool saved =
        writeAll(file.get(), bytes) && (!old || takeOwnerAndMode(file.get(), oldStatus)) &&
        ::fsync(file.get()) == 0 && file.close() && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!saved) {
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolderOf(path);
    return true;
}

#endif

} // namespace

std::string readProfileString(const std::string& path, std::string_view section,
                              std::string_view key) {
    return findProfileValue(readBytes(path).value_or(std::string()), section, key);
}

std::vector<std::string> readProfileStrings(const std::string& path, std::string_view section,
                                            std::span<const std::string_view> keys) {
    return findProfileValues(readBytes(path).value_or(std::string()), section, keys);
}

bool writeProfileString(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value) {
    return writeProfileStrings(path, section, {{key, std::string(value)}});
}

bool writeProfileStrings(const std::string& path, std::string_view section,
                         const std::vector<ProfileEntry>& entries) {
    // A file we could not read must not be replaced by one built from nothing.
    const std::optional<std::string> old = readBytes(path);
    if (!old || !canRewriteProfile(*old))
        return false;
    return saveBytes(path, withProfileValues(*old, section, entries));
}

} // namespace stats
