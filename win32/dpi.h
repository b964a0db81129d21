#pragma once

#include "forms/form.h"

#include <windows.h>

// The windows are laid out in twips for 96 dots per inch and drawn at the DPI of the monitor
// they are on, so that they look the same everywhere, only larger (the manifest makes the
// program DPI-aware per monitor). The per-monitor functions are looked up at run time: where
// Windows lacks them the program still runs, at the system's DPI.
namespace win32 {

constexpr UINT baseDpi = forms::layoutDpi;

// Asks Windows to scale the frame, caption and menu bar of a window being made (call at its
// WM_NCCREATE): the first per-monitor awareness of Windows 10 does not do it by itself.
void scaleFrameWithDpi(HWND window);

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
