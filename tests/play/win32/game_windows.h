#pragma once

#include "forms/form.h"

#include <optional>
#include <string>
#include <vector>
#include <windows.h>

namespace play {

// The running game's windows as another program sees them: found by caption, their controls
// found at the places the window tables give them, their texts read back.

std::string utf8(const std::wstring& text);
std::wstring wide(const std::string& text);

// The shown top-level windows of the process, in the system's order, topmost first.
std::vector<HWND> windowsOf(DWORD process);
std::string captionOf(HWND window);
std::string classOf(HWND window);

// The shown window of the process with that caption, message boxes left out.
HWND windowCaptioned(DWORD process, const std::string& caption);
// The message box (a dialog-class window) the process shows, if any.
HWND boxOf(DWORD process);

// The window table of the window with that caption; the main window's for an empty one.
const forms::Form* formCaptioned(const std::string& caption);

// The child window of `window` at the place the table gives the control of that name.
HWND controlOf(HWND window, const forms::Form& form, const std::string& name);

struct Label {
    RECT place; // in the window's client area
    std::string text;
};
// The window's labels with their places and texts.
std::vector<Label> labelsOf(HWND window);

// A message box's text and its buttons from left to right, by the answers they give.
std::string boxText(HWND box);
std::vector<std::pair<int, HWND>> boxButtons(HWND box);

} // namespace play
