#include "stats/whole_file.h"

#include "stats/file_handle.h"

#include <array>
#include <string_view>

#ifdef _WIN32
#include "stats/long_path.h"

#include <optional>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace stats {

namespace {

constexpr std::size_t chunk = 65536;

#ifdef _WIN32

// Windows opens a device, not a file, for a last path part named CON, PRN, AUX, NUL, COM0 to
// COM9 or LPT0 to LPT9 (or COM and LPT with a superscript 1, 2 or 3), in any case, whatever
// extension, dots or spaces follow it.
bool namesADevice(std::string_view path) {
    std::string name(path.substr(path.find_last_of("\\/:") + 1));
    name = name.substr(0, name.find('.'));
    name = name.substr(0, name.find_last_not_of(' ') + 1);
    for (char& c : name)
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    constexpr std::string_view devices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    constexpr std::string_view numbered[] = {"COM", "LPT"};
    constexpr std::string_view numbers[] = {"0", "1", "2", "3",        "4",        "5",       "6",
                                            "7", "8", "9", "\xC2\xB9", "\xC2\xB2", "\xC2\xB3"};
    for (std::string_view device : devices)
        if (name == device)
            return true;
    for (std::string_view stem : numbered)
        for (std::string_view number : numbers)
            if (name == std::string(stem) + std::string(number))
                return true;
    return false;
}

// Missing: no such file or folder on the way, or a name that can be none.
bool namesNothing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
           error == ERROR_INVALID_NAME;
}

bool isFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

} // namespace

WholeFile readWholeFile(const std::string& path, std::uint64_t largest) {
    if (namesADevice(path))
        return {FileFound::notAFile, {}};
    const std::optional<std::wstring> wide = extendedLengthPathOf(path);
    if (!wide)
        return {FileFound::nothing, {}};
    const Handle file(CreateFileW(wide->c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        const DWORD error = GetLastError();
        if (namesNothing(error))
            return {FileFound::nothing, {}};
        return {isFolder(*wide) ? FileFound::folder : FileFound::failed, {}, error};
    }
    // A link may still lead to a device or a pipe.
    BY_HANDLE_FILE_INFORMATION information{};
    if (GetFileType(file.get()) != FILE_TYPE_DISK)
        return {FileFound::notAFile, {}};
    if (!GetFileInformationByHandle(file.get(), &information))
        return {FileFound::failed, {}};
    if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return {FileFound::folder, {}};
    const std::uint64_t size =
        (std::uint64_t{information.nFileSizeHigh} << 32) | information.nFileSizeLow;
    if (size > largest)
        return {FileFound::tooLarge, {}};
    WholeFile whole{FileFound::read, {}};
    whole.bytes.reserve(static_cast<std::size_t>(size));
    std::array<char, chunk> buffer;
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file.get(), buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr))
            return {FileFound::failed, {}};
        if (got == 0)
            return whole;
        whole.bytes.append(buffer.data(), got);
        if (whole.bytes.size() > largest)
            return {FileFound::tooLarge, {}};
    }
}

#else

bool isFolder(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

FileFound kindOf(const struct stat& status, std::uint64_t largest) {
    if (S_ISDIR(status.st_mode))
        return FileFound::folder;
    if (!S_ISREG(status.st_mode))
        return FileFound::notAFile;
    return static_cast<std::uint64_t>(status.st_size) > largest ? FileFound::tooLarge
                                                                : FileFound::read;
}

} // namespace

WholeFile readWholeFile(const std::string& path, std::uint64_t largest) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return {FileFound::nothing, {}};
        return {isFolder(path) ? FileFound::folder : FileFound::failed,
                {},
                static_cast<unsigned long>(error)};
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        return {FileFound::failed, {}};
    WholeFile whole{kindOf(status, largest), {}};
    if (whole.found != FileFound::read)
        return whole;
    whole.bytes.reserve(static_cast<std::size_t>(status.st_size));
    std::array<char, chunk> buffer;
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer.data(), buffer.size());
        if (got == 0)
            return whole;
        if (got < 0 && errno != EINTR)
            return {FileFound::failed, {}};
        if (got > 0)
            whole.bytes.append(buffer.data(), static_cast<std::size_t>(got));
        // Some regular files of the system's own (in /proc) say they are empty and never end.
        if (whole.bytes.size() > largest)
            return {FileFound::tooLarge, {}};
    }
}

#endif

} // namespace stats
