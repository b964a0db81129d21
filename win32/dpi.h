#pragma once

#include "forms/form.h"

#include <windows.h>

// The windows are laid out in twips for 96 dots per inch and drawn at the DPI of the monitor
// they are on, so that they look the same everywhere, only larger. The per-monitor functions
// are looked up at run time: where Windows lacks them the program still runs, at the system DPI.
namespace win32 {

constexpr UINT baseDpi = 96;

// Per-monitor DPI awareness (version 2: the system scales frames and menus too), unless the
// manifest has already said so or Windows cannot.
void becomeDpiAware();

// The DPI a window is drawn at.
UINT dpiOf(HWND window);
// The DPI a window about to be made is drawn at, until it knows its monitor.
UINT systemDpi();

// Pixels at 96 DPI scaled to dpi.
inline int scaled(int pixels, UINT dpi) {
    return MulDiv(pixels, static_cast<int>(dpi), baseDpi);
}

// A place in twips as pixels at dpi.
RECT pixelsAt(const forms::Twips& place, UINT dpi);

// The window rectangle around a client rectangle, for the window's styles and menu at dpi.
RECT windowRectAround(RECT client, DWORD style, DWORD exStyle, bool menu, UINT dpi);

} // namespace win32
