#include "stats/profile_file.h"

#include "stats/file_handle.h"
#include "stats/profile_text.h"
#include "stats/whole_file.h"

#include <charconv>
#include <optional>
#include <utility>

#ifdef _WIN32
#include "stats/long_path.h"

#include <aclapi.h>
#else
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#endif

namespace stats {

namespace {

// Every platform gives up after this many temporary names that are taken, left by crashed saves.
constexpr int temporaryAttempts = 100;

// A save writes "<file>.tmp-<pid>-<attempt>" beside the file and renames it over the file.
constexpr std::string_view temporaryMark = ".tmp-";

std::string temporaryTail(unsigned long pid, int attempt) {
    return std::to_string(pid) + "-" + std::to_string(attempt);
}

// The pid of the save that named a temporary file, from the part of its name after the mark;
// nullopt for a name the game never gives.
std::optional<unsigned long> temporaryOwner(std::string_view tail) {
    unsigned long pid = 0;
    unsigned attempt = 0;
    const char* const end = tail.data() + tail.size();
    const auto [dash, pidError] = std::from_chars(tail.data(), end, pid);
    if (pidError != std::errc() || dash == end || *dash != '-' || dash + 1 == end)
        return std::nullopt;
    const auto [last, attemptError] = std::from_chars(dash + 1, end, attempt);
    if (attemptError != std::errc() || last != end)
        return std::nullopt;
    return pid;
}

// What a read found: the file's bytes ("" for a missing file), or nothing and the reason a save
// of the file would give.
struct FileRead {
    std::optional<std::string> bytes;
    SaveResult failure = SaveResult::other;
};

#ifdef _WIN32

// What a failed step's error tells the player.
SaveResult failureOf(DWORD error) {
    switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return SaveResult::noSpace;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return SaveResult::fileInUse;
    case ERROR_WRITE_PROTECT:
        return SaveResult::readOnlyFolder;
    default:
        return SaveResult::other;
    }
}

// Why a Data.ini that is there could not be opened to be read.
SaveResult readFailure(unsigned long error) {
    return failureOf(static_cast<DWORD>(error));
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
SaveResult writeInPlace(HANDLE file, std::string_view bytes) {
    const auto length = static_cast<LONGLONG>(bytes.size());
    LARGE_INTEGER oldLength{};
    const bool written = GetFileSizeEx(file, &oldLength) &&
                         (oldLength.QuadPart >= length || setLength(file, length)) &&
                         SetFilePointerEx(file, LARGE_INTEGER{}, nullptr, FILE_BEGIN) &&
                         writeAll(file, bytes) && setLength(file, length) && FlushFileBuffers(file);
    return written ? SaveResult::saved : failureOf(GetLastError());
}

// The owner of a new file is the user who saves. Another user's save in a shared folder would
// take Data.ini from its owner, who might then no longer write it. Owners that cannot be read
// are taken as the same, as a replacement has always been made then.
bool sameOwner(HANDLE old, HANDLE created) {
    PSID oldOwner = nullptr;
    PSID newOwner = nullptr;
    PSECURITY_DESCRIPTOR oldDescriptor = nullptr;
    PSECURITY_DESCRIPTOR newDescriptor = nullptr;
    const bool known =
        GetSecurityInfo(old, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &oldOwner, nullptr,
                        nullptr, nullptr, &oldDescriptor) == ERROR_SUCCESS &&
        GetSecurityInfo(created, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &newOwner, nullptr,
                        nullptr, nullptr, &newDescriptor) == ERROR_SUCCESS;
    const bool same = !known || EqualSid(oldOwner, newOwner);
    LocalFree(oldDescriptor);
    LocalFree(newDescriptor);
    return same;
}

// A process that has ended, or never was; one we may not look at is someone's running game.
bool isRunning(DWORD pid) {
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (process == nullptr)
        return GetLastError() == ERROR_ACCESS_DENIED;
    DWORD code = 0;
    const bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    CloseHandle(process);
    return running;
}

// The ASCII text of a name's end; nullopt when it holds any other character.
std::optional<std::string> asciiOf(std::wstring_view wide) {
    std::string text;
    for (const wchar_t c : wide) {
        if (c > 0x7F)
            return std::nullopt;
        text += static_cast<char>(c);
    }
    return text;
}

// A save ended before its rename (by Task Manager, say) leaves its temporary file behind. Each
// save removes those of this file, but never one of a running process: a running save also
// holds its file open without sharing, so that it cannot be deleted.
void removeStaleTemporaries(const std::wstring& target) {
    const std::size_t slash = target.find_last_of(L"\\/");
    const std::wstring folder = target.substr(0, slash == std::wstring::npos ? 0 : slash + 1);
    const std::wstring prefix =
        target.substr(folder.size()) + std::wstring(temporaryMark.begin(), temporaryMark.end());
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW((folder + prefix + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        // The search also matches short names, and letters in any case.
        const std::wstring_view name = found.cFileName;
        if (!name.starts_with(prefix))
            continue;
        const std::optional<std::string> tail = asciiOf(name.substr(prefix.size()));
        const std::optional<unsigned long> owner = tail ? temporaryOwner(*tail) : std::nullopt;
        if (owner && !isRunning(static_cast<DWORD>(*owner)))
            DeleteFileW((folder + found.cFileName).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

// A new file beside the target, created by us alone; INVALID_HANDLE_VALUE with the last error.
// Its owner can be read, to compare it with the old file's.
HANDLE createTemporary(const std::wstring& target, std::wstring& temporary) {
    for (int attempt = 0; attempt < temporaryAttempts; ++attempt) {
        const std::string tail = temporaryTail(GetCurrentProcessId(), attempt);
        temporary = target + std::wstring(temporaryMark.begin(), temporaryMark.end()) +
                    std::wstring(tail.begin(), tail.end());
        const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE | READ_CONTROL, 0, nullptr,
                                        CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS)
            return file;
    }
    return INVALID_HANDLE_VALUE;
}

SaveResult saveBytes(const std::string& path, std::string_view bytes) {
    const std::optional<std::wstring> target = extendedLengthPathOf(path);
    if (!target)
        return SaveResult::other;
    // Opened to learn that we may write it (a read-only Data.ini, or one that another program
    // holds open, is left alone) and to read its size and owner, should it have to be rewritten
    // in place.
    Handle old(CreateFileW(target->c_str(), GENERIC_WRITE | FILE_READ_ATTRIBUTES | READ_CONTROL,
                           FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                           nullptr));
    if (!old) {
        const DWORD error = GetLastError();
        if (error == ERROR_ACCESS_DENIED)
            return SaveResult::readOnlyFile;
        if (error != ERROR_FILE_NOT_FOUND)
            return failureOf(error);
    }
    removeStaleTemporaries(*target);
    std::wstring temporary;
    Handle file(createTemporary(*target, temporary));
    if (!file) {
        const DWORD error = GetLastError();
        if (error != ERROR_ACCESS_DENIED)
            return failureOf(error);
        return old ? writeInPlace(old.get(), bytes) : SaveResult::readOnlyFolder;
    }
    if (old && !sameOwner(old.get(), file.get())) {
        file.close();
        DeleteFileW(temporary.c_str());
        return writeInPlace(old.get(), bytes);
    }
    old.close(); // an open file cannot be replaced
    if (!writeAll(file.get(), bytes) || !FlushFileBuffers(file.get()) || !file.close()) {
        const DWORD error = GetLastError();
        file.close();
        DeleteFileW(temporary.c_str());
        return failureOf(error);
    }
    if (!MoveFileExW(temporary.c_str(), target->c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        // Refused although we may write Data.ini: another program holds it open.
        const DWORD error = GetLastError();
        DeleteFileW(temporary.c_str());
        return error == ERROR_ACCESS_DENIED ? SaveResult::fileInUse : failureOf(error);
    }
    return SaveResult::saved;
}

#else

// The folder of a path, with its slash.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

// A disk can have room left and still take no file, when its inodes are all used.
bool outOfInodes(const std::string& folder) {
    struct statvfs status {};
    return ::statvfs(folder.c_str(), &status) == 0 && status.f_files > 0 && status.f_favail == 0;
}

// What a failed step's errno tells the player.
SaveResult failureOf(int error, const std::string& folder) {
    switch (error) {
    case ENOSPC:
        return outOfInodes(folder) ? SaveResult::noInodes : SaveResult::noSpace;
    case EDQUOT:
    case EFBIG:
        return SaveResult::noSpace;
    case EROFS:
        return SaveResult::readOnlyFolder;
    default:
        return SaveResult::other;
    }
}

// A Data.ini that is there but cannot be opened to be read tells nothing the player could mend.
SaveResult readFailure(unsigned long) {
    return SaveResult::other;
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
SaveResult writeInPlace(int file, std::string_view bytes, const std::string& folder) {
    const auto length = static_cast<off_t>(bytes.size());
    if (length > 0) {
        const int error = ::posix_fallocate(file, 0, length);
        if (error != 0)
            return failureOf(error, folder);
    }
    if (!writeAll(file, bytes) || ::ftruncate(file, length) != 0 || ::fsync(file) != 0)
        return failureOf(errno, folder);
    return SaveResult::saved;
}

// The replacement must belong to the old file's owner and group: a save by root, or by another
// member of a shared folder's group, would otherwise take the file from its owner, whose later
// saves would then fail. Only root may give a file away, so for others this holds only when
// they own the file themselves.
bool takeOwner(int file, const struct stat& old) {
    struct stat created {};
    if (::fstat(file, &created) != 0)
        return false;
    return (created.st_uid == old.st_uid && created.st_gid == old.st_gid) ||
           ::fchown(file, old.st_uid, old.st_gid) == 0;
}

// Whether the file open as descriptor still has the name path: another save's clean-up may
// have removed it.
bool stillNamed(int descriptor, const std::string& path) {
    struct stat open {};
    struct stat named {};
    return ::fstat(descriptor, &open) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

// Removed only when no one holds its lock. Where the disk has no locks, none is removed.
void removeIfStale(const std::string& temporary) {
    const Descriptor file(
        ::open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file && ::flock(file.get(), LOCK_EX | LOCK_NB) == 0 && stillNamed(file.get(), temporary))
        ::unlink(temporary.c_str());
}

// A save killed between writing its temporary file and the rename leaves the file behind. Each
// save removes those of this file, but never one that a running save holds: a save keeps its
// temporary file locked until it has renamed it.
void removeStaleTemporaries(const std::string& path) {
    const std::string folder = folderOf(path);
    const std::string prefix = path.substr(folder.size()) + std::string(temporaryMark);
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(::opendir(folder.c_str()), ::closedir);
    if (!entries)
        return;
    while (const dirent* entry = ::readdir(entries.get())) {
        const std::string_view name = entry->d_name;
        if (name.starts_with(prefix) && temporaryOwner(name.substr(prefix.size())))
            removeIfStale(folder + std::string(name));
    }
}

// A new file beside the target, created by us alone and locked; -1 with errno set.
int createTemporary(const std::string& target, std::string& temporary) {
    for (int attempt = 0; attempt < temporaryAttempts; ++attempt) {
        temporary = target + std::string(temporaryMark) +
                    temporaryTail(static_cast<unsigned long>(::getpid()), attempt);
        Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (!file && errno != EEXIST)
            return -1;
        // Another save's clean-up may take the file between its creation and the lock; then
        // the next name is tried.
        if (!file || (::flock(file.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK))
            continue;
        if (stillNamed(file.get(), temporary))
            return file.release();
    }
    errno = EEXIST;
    return -1;
}

// The rename is durable only once the folder is on disk too. The new file is in place by now,
// so a failure here cannot be undone and is not reported.
void syncFolder(const std::string& folder) {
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

SaveResult saveBytes(const std::string& link, std::string_view bytes) {
    const std::string path = linkTarget(link);
    const std::string folder = folderOf(path);
    // Opened to learn that we may write it, since a rename would replace even a read-only file,
    // and to read its owner, which is kept should it have to be rewritten in place.
    const Descriptor old(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    if (!old && errno != ENOENT)
        return errno == EACCES || errno == EPERM ? SaveResult::readOnlyFile
                                                 : failureOf(errno, folder);
    struct stat oldStatus {};
    if (old && (::fstat(old.get(), &oldStatus) != 0 || !S_ISREG(oldStatus.st_mode)))
        return SaveResult::other;
    removeStaleTemporaries(path);
    std::string temporary;
    const Descriptor file(createTemporary(path, temporary));
    if (!file) {
        const int error = errno;
        if (error != EACCES && error != EPERM)
            return failureOf(error, folder);
        return old ? writeInPlace(old.get(), bytes, folder) : SaveResult::readOnlyFolder;
    }
    if (old && !takeOwner(file.get(), oldStatus)) {
        ::unlink(temporary.c_str());
        return writeInPlace(old.get(), bytes, folder);
    }
    // The file stays open, and so locked, until it has its new name.
    const bool saved = writeAll(file.get(), bytes) &&
                       (!old || ::fchmod(file.get(), oldStatus.st_mode & 07777) == 0) &&
                       ::fsync(file.get()) == 0 && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!saved) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return failureOf(error, folder);
    }
    syncFolder(folder);
    return SaveResult::saved;
}

#endif

// A missing file is an empty one.
FileRead readBytes(const std::string& path) {
    WholeFile whole = readWholeFile(path, largestProfileFile);
    switch (whole.found) {
    case FileFound::read:
        return {std::move(whole.bytes)};
    case FileFound::nothing:
        return {std::string()};
    case FileFound::failed:
        return {std::nullopt, readFailure(whole.error)};
    case FileFound::folder:
    case FileFound::notAFile:
    case FileFound::tooLarge:
        break;
    }
    return {};
}

} // namespace

std::string readProfileString(const std::string& path, std::string_view section,
                              std::string_view key) {
    return findProfileValue(readBytes(path).bytes.value_or(std::string()), section, key);
}

std::vector<std::string> readProfileStrings(const std::string& path, std::string_view section,
                                            std::span<const std::string_view> keys) {
    return findProfileValues(readBytes(path).bytes.value_or(std::string()), section, keys);
}

SaveResult writeProfileString(const std::string& path, std::string_view section,
                              std::string_view key, std::string_view value) {
    return writeProfileStrings(path, section, {{key, std::string(value)}});
}

SaveResult writeProfileStrings(const std::string& path, std::string_view section,
                               const std::vector<ProfileEntry>& entries) {
    // A file we could not read must not be replaced by one built from nothing.
    const FileRead old = readBytes(path);
    if (!old.bytes)
        return old.failure;
    if (!canRewriteProfile(*old.bytes))
        return SaveResult::other;
    // Whatever the save writes, the next start must read: a file that would grow past the limit
    // is left as it was.
    const std::string bytes = withProfileValues(*old.bytes, section, entries);
    if (bytes.size() > largestProfileFile)
        return SaveResult::tooLarge;
    return saveBytes(path, bytes);
}

} // namespace stats
