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

// The one window of this copy still enabled while a box or the story disables the others.
HWND windowTakingInput(HWND mainWindow) {
    HWND found = nullptr;
    EnumThreadWindows(GetWindowThreadProcessId(mainWindow, nullptr), findTakingInput,
                      reinterpret_cast<LPARAM>(&found));
    return found;
}

// A later start waits this long for the running copy to come forward, as on Linux.
constexpr UINT answerWithinMs = 3000;

// A copy as the record names it: its process id and the low half of the instant its process
// was made, so that a process that takes up the id of one that ended is not taken for it.
LONG64 copyOf(DWORD processId) {
    const HANDLE process =
        OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, processId);
    if (process == nullptr) {
        return 0;
    }
    FILETIME made{}, ended{}, kernel{}, user{};
    const bool alive = WaitForSingleObject(process, 0) == WAIT_TIMEOUT &&
                       GetProcessTimes(process, &made, &ended, &kernel, &user);
    CloseHandle(process);
    return alive ? static_cast<LONG64>(std::uint64_t{processId} << 32 | made.dwLowDateTime) : 0;
}

DWORD processOf(LONG64 copy) {
    return static_cast<DWORD>(static_cast<std::uint64_t>(copy) >> 32);
}

bool isRunning(LONG64 copy) {
    return copy != 0 && copyOf(processOf(copy)) == copy;
}

struct MainWindowSearch {
    const std::wstring& windowClass;
    DWORD processId;
    HWND found;
};

BOOL CALLBACK findMainWindow(HWND window, LPARAM data) {
    auto& search = *reinterpret_cast<MainWindowSearch*>(data);
    wchar_t className[64] = {};
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId == search.processId && GetClassNameW(window, className, 64) > 0 &&
        search.windowClass == className) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

// The main window of the running copy; none before its start-up has made it.
HWND mainWindowOf(LONG64 copy, const std::wstring& windowClass) {
    MainWindowSearch search{windowClass, processOf(copy), nullptr};
    EnumWindows(findMainWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Only the program in front may bring a window forward: this start is, and hands that right to
// the running copy, which brings its own window forward. Nothing here waits on the running
// copy for longer than answerWithinMs, however it hangs.
bool askedForward(HWND window, LONG64 copy) {
    AllowSetForegroundWindow(processOf(copy));
    DWORD_PTR answer = 0;
    return SendMessageTimeoutW(window, SingleCopy::comeForwardMessage, 0, 0,
                               SMTO_ABORTIFHUNG | SMTO_ERRORONEXIT, answerWithinMs, &answer) != 0 &&
           answer != 0;
}

} // namespace

SingleCopy::SingleCopy(const std::string& programFolder) {
    const std::wstring key = folderKey(programFolder);
    windowClass_ = L"setsuna-Form1-" + key;
    record_ = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(LONG64),
                                 (L"Local\\setsuna-" + key).c_str());
    if (record_ != nullptr) {
        runningCopy_ = static_cast<volatile LONG64*>(
            MapViewOfFile(record_, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(LONG64)));
    }
    // Without a record at all there is nothing to coordinate with: the game runs.
    if (runningCopy_ != nullptr) {
        self_ = copyOf(GetCurrentProcessId());
        claimOrAsk();
    }
}

SingleCopy::~SingleCopy() {
    release();
    if (runningCopy_ != nullptr) {
        UnmapViewOfFile(const_cast<LONG64*>(runningCopy_));
    }
    if (record_ != nullptr) {
        CloseHandle(record_);
    }
}

// A copy that is still in its start-up shows no window yet; showing it early would skip its
// load, and this start ends. A start that loses the exchange to another one ends too: that one
// runs the game.
void SingleCopy::claimOrAsk() {
    const LONG64 running = *runningCopy_;
    if (!isRunning(running)) {
        runs_ = takeFrom(running);
        return;
    }
    const HWND window = mainWindowOf(running, windowClass_);
    if (window == nullptr || !IsWindowVisible(window)) {
        runs_ = false;
        return;
    }
    runs_ = !askedForward(window, running) && takeFrom(running);
}

bool SingleCopy::takeFrom(LONG64 running) {
    return InterlockedCompareExchange64(runningCopy_, self_, running) == running;
}

void SingleCopy::comeForward(HWND mainWindow) {
    // A disabled main window given the keyboard would swallow every key: while a box or the
    // story holds it disabled, that one comes forward instead, over its restored owner.
    if (IsIconic(mainWindow)) {
        ShowWindow(mainWindow, SW_RESTORE);
    }
    const HWND modal = IsWindowEnabled(mainWindow) ? nullptr : windowTakingInput(mainWindow);
    bringForward(modal != nullptr ? modal : mainWindow);
}

void SingleCopy::release() {
    if (runningCopy_ != nullptr && self_ != 0) {
        InterlockedCompareExchange64(runningCopy_, 0, self_);
    }
}

// The taker's end shows in the record as no running copy; of the copies that then reach for the
// game (this one at its save, a new start), the exchange lets one have it.
duel::SaveTurn SingleCopy::saveTurn() {
    if (runningCopy_ == nullptr || (!takenOver_ && *runningCopy_ == self_)) {
        return duel::SaveTurn::sole;
    }
    takenOver_ = true;
    const LONG64 running = *runningCopy_;
    if (running == self_ || (!isRunning(running) && takeFrom(running))) {
        return duel::SaveTurn::gather;
    }
    return duel::SaveTurn::othersPlaying;
}

} // namespace win32
