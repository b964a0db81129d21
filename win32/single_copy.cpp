#include "win32/single_copy.h"

#include "stats/long_path.h"
#include "win32/bring_forward.h"
#include "win32/text.h"

#include <cstdint>
#include <cwchar>

namespace win32 {

namespace {

std::wstring hex(std::uint64_t value) {
    wchar_t digits[17];
    std::swprintf(digits, 17, L"%016llx", static_cast<unsigned long long>(value));
    return digits;
}

// The path's letters in one case, hashed (FNV-1a): Windows takes C:\Game and c:\game for the
// same folder.
std::wstring pathKey(const std::wstring& folder) {
    std::wstring lower = folder;
    CharLowerBuffW(lower.data(), static_cast<DWORD>(lower.size()));
    std::uint64_t hash = 14695981039346656037ull;
    for (const wchar_t c : lower) {
        hash = (hash ^ static_cast<std::uint16_t>(c)) * 1099511628211ull;
    }
    return L"p" + hex(hash);
}

// A short name for the folder, whatever its length, and the same however it is reached (a short
// 8.3 name, another drive letter for it, a link): its volume and its number on the volume. The
// path stands in for a folder that cannot be opened.
std::wstring folderKey(const std::string& programFolder) {
    const std::wstring folder = wide(programFolder);
    const HANDLE handle = CreateFileW(stats::extendedLengthPath(folder).c_str(), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return pathKey(folder);
    }
    BY_HANDLE_FILE_INFORMATION file{};
    const BOOL known = GetFileInformationByHandle(handle, &file);
    CloseHandle(handle);
    if (!known) {
        return pathKey(folder);
    }
    const std::uint64_t index = (std::uint64_t{file.nFileIndexHigh} << 32) | file.nFileIndexLow;
    return L"v" + hex(file.dwVolumeSerialNumber) + L"-" + hex(index);
}

BOOL CALLBACK findTakingInput(HWND window, LPARAM found) {
    if (IsWindowVisible(window) && IsWindowEnabled(window)) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

// The running copy's one window still enabled while a box or the story disables the others.
HWND windowTakingInput(HWND mainWindow) {
    HWND found = nullptr;
    EnumThreadWindows(GetWindowThreadProcessId(mainWindow, nullptr), findTakingInput,
                      reinterpret_cast<LPARAM>(&found));
    return found;
}

} // namespace

SingleCopy::SingleCopy(const std::string& programFolder) {
    const std::wstring key = folderKey(programFolder);
    windowClass_ = L"setsuna-Form1-" + key;
    SetLastError(ERROR_SUCCESS);
    mutex_ = CreateMutexW(nullptr, TRUE, (L"Local\\setsuna-" + key).c_str());
    // Without a mutex at all there is nothing to coordinate with: the game runs.
    claimed_ = mutex_ == nullptr || GetLastError() != ERROR_ALREADY_EXISTS;
}

SingleCopy::~SingleCopy() {
    release();
}

void SingleCopy::bringRunningCopyForward(const std::wstring& caption) const {
    const HWND running = FindWindowW(windowClass_.c_str(), caption.c_str());
    // A copy still in its start-up shows no window yet; showing it early would skip its load.
    if (running == nullptr || !IsWindowVisible(running)) {
        return;
    }
    // A disabled main window given the keyboard would swallow every key: while a box or the
    // story holds it disabled, that one comes forward instead, over its restored owner.
    if (IsIconic(running)) {
        ShowWindow(running, SW_RESTORE);
    }
    const HWND modal = IsWindowEnabled(running) ? nullptr : windowTakingInput(running);
    bringForward(modal != nullptr ? modal : running);
}

void SingleCopy::release() {
    if (mutex_ != nullptr) {
        if (claimed_) {
            ReleaseMutex(mutex_);
        }
        CloseHandle(mutex_);
        mutex_ = nullptr;
    }
}

} // namespace win32
