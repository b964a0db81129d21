/*
 * Looks up the per-monitor DPI functions of user32 once, at first use, and keeps the pointers for
 * the life of the program. Each caller tests its pointer and otherwise falls back on the screen's
 * DPI or the older call, except that scaleFrameWithDpi then does nothing.
 */
#include "win32/dpi.h"

namespace win32 {

namespace {

// Null where user32 does not export the name, so a result must be tested before it is called.
template <class F> F* user32Function(const char* name) {
    return reinterpret_cast<F*>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

struct DpiFunctions {
    decltype(EnableNonClientDpiScaling)* scaleFrame =
        user32Function<decltype(EnableNonClientDpiScaling)>("EnableNonClientDpiScaling");
    decltype(GetDpiForWindow)* forWindow =
        user32Function<decltype(GetDpiForWindow)>("GetDpiForWindow");
    decltype(GetDpiForSystem)* forSystem =
        user32Function<decltype(GetDpiForSystem)>("GetDpiForSystem");
    decltype(AdjustWindowRectExForDpi)* adjust =
        user32Function<decltype(AdjustWindowRectExForDpi)>("AdjustWindowRectExForDpi");
};

const DpiFunctions& dpiFunctions() {
    static const DpiFunctions functions;
    return functions;
}

// Without the per-monitor functions the screen's DPI is the one every window has (96 unless the
// program was marked DPI-aware).
UINT screenDpi() {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : baseDpi;
}

} // namespace

void scaleFrameWithDpi(HWND window) {
    if (dpiFunctions().scaleFrame) {
        dpiFunctions().scaleFrame(window);
    }
}

UINT dpiOf(HWND window) {
    if (dpiFunctions().forWindow) {
        // GetDpiForWindow returns 0 for an invalid window, which then gets the screen's DPI.
        if (const UINT dpi = dpiFunctions().forWindow(window)) {
            return dpi;
        }
    }
    return screenDpi();
}

UINT systemDpi() {
    return dpiFunctions().forSystem ? dpiFunctions().forSystem() : screenDpi();
}

// Scales edges rather than sizes, so boxes that touch at 96 DPI still touch. At 144 DPI a box from
// pixel 1 to 2 covers 2 to 3, and a neighbour starting at 2 starts at 3.
RECT pixelsAt(const forms::Twips& place, UINT dpi) {
    const int left = forms::pixels(place.left);
    const int top = forms::pixels(place.top);
    return {scaled(left, dpi), scaled(top, dpi), scaled(left + forms::pixels(place.width), dpi),
            scaled(top + forms::pixels(place.height), dpi)};
}

RECT windowRectAround(RECT client, DWORD style, DWORD exStyle, bool menu, UINT dpi) {
    if (dpiFunctions().adjust) {
        dpiFunctions().adjust(&client, style, menu, exStyle, dpi);
    } else {
        AdjustWindowRectEx(&client, style, menu, exStyle);
    }
    return client;
}

} // namespace win32
