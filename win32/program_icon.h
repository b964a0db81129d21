#pragma once

#include <memory>
#include <type_traits>
#include <windows.h>

namespace win32 {

struct IconDeleter {
    void operator()(HICON icon) const { DestroyIcon(icon); }
};
using Icon = std::unique_ptr<std::remove_pointer_t<HICON>, IconDeleter>;

// The program's icon from the program file's resources, drawn side pixels square; null when the
// program file carries none.
Icon programIcon(int side);

} // namespace win32
