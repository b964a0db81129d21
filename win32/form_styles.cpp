#include "win32/form_styles.h"

namespace win32 {

DWORD windowStyle(const forms::Form& form) {
    DWORD style = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    if (form.frame == forms::Frame::sizable) {
        style |= WS_THICKFRAME;
    }
    if (form.minimizeButton) {
        style |= WS_MINIMIZEBOX;
    }
    if (form.maximizeButton) {
        style |= WS_MAXIMIZEBOX;
    }
    return style;
}

// A dialog frame also shows no icon in the caption, which is how a window without one looks.
DWORD windowExStyle(const forms::Form& form) {
    DWORD exStyle = 0;
    if (form.frame == forms::Frame::fixedDialog || !form.programIcon) {
        exStyle |= WS_EX_DLGMODALFRAME;
    }
    if (!form.inTaskBar) {
        exStyle |= WS_EX_TOOLWINDOW;
    }
    return exStyle;
}

// Word-wrapped at the box's width (a label one character wide is given one character a line);
// & is no mnemonic.
DWORD labelStyle(forms::Align align) {
    switch (align) {
    case forms::Align::centre:
        return SS_CENTER | SS_NOPREFIX;
    case forms::Align::right:
        return SS_RIGHT | SS_NOPREFIX;
    case forms::Align::left:
        break;
    }
    return SS_LEFT | SS_NOPREFIX;
}

COLORREF colourOf(forms::Colour colour) {
    if (const std::optional<forms::Rgb> rgb = forms::rgbOf(colour)) {
        return RGB(rgb->red, rgb->green, rgb->blue);
    }
    return GetSysColor(COLOR_WINDOWTEXT);
}

} // namespace win32
