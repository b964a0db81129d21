#include "win32/menu.h"

#include "win32/text.h"

namespace win32 {

namespace {

// Far above the ids of the windows' controls and of IDOK / IDCANCEL, which a dialog key sends
// like a menu item.
constexpr WORD firstItemId = 1000;
constexpr WORD lastItemId = firstItemId + static_cast<WORD>(forms::Command::end);

void appendEntries(HMENU menu, std::span<const forms::MenuEntry> entries) {
    for (const forms::MenuEntry& entry : entries) {
        const std::wstring caption = wide(entry.caption);
        if (entry.command == forms::Command::submenu) {
            const HMENU submenu = CreatePopupMenu();
            appendEntries(submenu, entry.entries);
            AppendMenuW(menu, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(submenu),
                        caption.c_str());
        } else {
            AppendMenuW(menu, MF_STRING, firstItemId + static_cast<WORD>(entry.command),
                        caption.c_str());
        }
    }
}

} // namespace

HMENU buildMenuBar(std::span<const forms::MenuEntry> entries) {
    const HMENU bar = CreateMenu();
    appendEntries(bar, entries);
    return bar;
}

std::optional<forms::Command> menuCommand(WORD itemId) {
    if (itemId <= firstItemId || itemId > lastItemId) {
        return std::nullopt;
    }
    return static_cast<forms::Command>(itemId - firstItemId);
}

} // namespace win32
