#include "win32/single_game.h"

#include "win32/text.h"

#include <cstdint>
#include <cwchar>

namespace win32 {

namespace {

// A short name for the folder: the same for every spelling that Windows takes for the same
// folder in another case, and short enough for an object name whatever the folder's length.
std::wstring folderKey(const std::string& programFolder) {
    std::wstring folder = wide(programFolder);
    CharLowerBuffW(folder.data(), static_cast<DWORD>(folder.size()));
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a
    for (const wchar_t c : folder) {
        hash = (hash ^ static_cast<std::uint16_t>(c)) * 1099511628211ull;
    }
    wchar_t hex[17];
    std::swprintf(hex, 17, L"%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

} // namespace

SingleGame::SingleGame(const std::string& programFolder) {
    const std::wstring key = folderKey(programFolder);
    windowClass_ = L"setsuna-Form1-" + key;
    SetLastError(ERROR_SUCCESS);
    mutex_ = CreateMutexW(nullptr, TRUE, (L"Local\\setsuna-" + key).c_str());
    // Without a mutex at all there is nothing to coordinate with: the game runs.
    claimed_ = mutex_ == nullptr || GetLastError() != ERROR_ALREADY_EXISTS;
}

SingleGame::~SingleGame() {
    release();
}

void SingleGame::bringRunningGameForward(const std::wstring& caption) const {
    const HWND running = FindWindowW(windowClass_.c_str(), caption.c_str());
    // A copy still in its start-up shows no window yet; showing it early would skip its load.
    if (running == nullptr || !IsWindowVisible(running)) {
        return;
    }
    if (IsIconic(running)) {
        ShowWindow(running, SW_RESTORE);
    }
    SetForegroundWindow(running);
}

void SingleGame::release() {
    if (mutex_ != nullptr) {
        if (claimed_) {
            ReleaseMutex(mutex_);
        }
        CloseHandle(mutex_);
        mutex_ = nullptr;
    }
}

} // namespace win32
