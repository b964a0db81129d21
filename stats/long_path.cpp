/*
 * Turns paths into the extended-length form: UTF-8 is converted to wide text, which is made
 * absolute and then prefixed.
 */
#include "stats/long_path.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace stats {

std::wstring extendedLengthPath(const std::wstring& path) {
    if (path.starts_with(L"\\\\?\\") || path.starts_with(L"\\\\.\\")) {
        return path;
    }
    // Without a buffer the result counts the terminating null; the second call's length does not,
    // hence the resize.
    const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (size == 0) {
        return path;
    }
    std::wstring full(size, L'\0');
    const DWORD length = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size) {
        return path;
    }
    full.resize(length);
    // A share loses its two leading backslashes: \\server\share becomes \\?\UNC\server\share.
    if (full.starts_with(L"\\\\")) {
        return L"\\\\?\\UNC\\" + full.substr(2);
    }
    return L"\\\\?\\" + full;
}

std::optional<std::wstring> extendedLengthPathOf(std::string_view utf8) {
    if (utf8.empty())
        return std::nullopt;
    const int length = static_cast<int>(utf8.size());
    // With an explicit length no terminator is counted, so size fits exactly; invalid UTF-8 gives
    // 0.
    const int size =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, nullptr, 0);
    if (size == 0)
        return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, wide.data(), size);
    return extendedLengthPath(wide);
}

} // namespace stats
