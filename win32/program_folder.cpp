#include "win32/program_folder.h"

#include "stats/ini.h"
#include "win32/text.h"

#include <windows.h>

namespace win32 {

namespace {

// The program's own path, however long: the buffer grows until the path fits.
std::wstring modulePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

} // namespace

std::string programFolder() {
    const std::wstring path = modulePath();
    return stats::programFolder(utf8(path.substr(0, path.find_last_of(L'\\'))));
}

} // namespace win32
