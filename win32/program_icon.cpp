#include "win32/program_icon.h"

namespace win32 {

namespace {

struct IconWanted {
    int side;
    HICON loaded = nullptr;
};

// Loads the icon while its name is valid: a string name lives only as long as the callback.
BOOL CALLBACK loadFirst(HMODULE program, LPCWSTR, LPWSTR name, LONG_PTR wanted) {
    auto& icon = *reinterpret_cast<IconWanted*>(wanted);
    icon.loaded =
        static_cast<HICON>(LoadImageW(program, name, IMAGE_ICON, icon.side, icon.side, 0));
    return FALSE;
}

} // namespace

// The program file's first icon is the program's icon, whatever the resource script named it.
Icon programIcon(int side) {
    IconWanted wanted{side};
    EnumResourceNamesW(GetModuleHandleW(nullptr), RT_GROUP_ICON, loadFirst,
                       reinterpret_cast<LONG_PTR>(&wanted));
    return Icon(wanted.loaded);
}

} // namespace win32
