#pragma once

// What the module hands the page for a window, a control and the menu, worked out from the
// window tables: the page's drawing calls take these, and the first frame (first_frame.cpp) is
// written from them at build time, so both draw the same window. What the page tells apart comes
// by name, never by an enum's number, so reordering an enum cannot change what the page draws.

#include "forms/form.h"
#include "forms/menu.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace web {

struct WindowCall {
    std::string name;
    std::string caption;
    int width;
    int height;
    std::string traits; // of the frame and how the window opens, by name: "sizable main"
    int left;
    int top;
    std::string okButton;
};
WindowCall windowCall(const forms::Form& form);

struct ControlCall {
    std::string name;
    std::string_view kind; // "label", "button", "picture" or "line"
    int left;
    int top;
    int width;
    int height;
    std::string text;
    int fontPixels;
    int lineBoxPixels; // a label's lines lie this far apart
    bool bold;
    std::string_view align; // CSS's text-align
    std::string colour;     // CSS, empty for the default one
    bool sunken;
    bool takesClicks;
};
ControlCall controlCall(const forms::Control& control);

// The text as the label shows it: in the lines the window's table gives it, one character a line
// in a label one character wide.
std::string labelText(const forms::Control& label, std::string_view text);

// The main window's control that shows the slot, with the text as it shows it; none for a slot
// the window never shows.
std::optional<forms::ControlText> slotText(forms::Slot slot, std::string_view text);

struct MenuCall {
    std::string_view parent; // empty for the menu bar
    std::string_view name;
    std::string_view caption;
    bool submenu; // the entry opens the entries below it
    int command;  // what the page gives back when the entry is chosen
};
// The menu tree, each entry after the one it belongs to.
std::vector<MenuCall> menuCalls();

} // namespace web
