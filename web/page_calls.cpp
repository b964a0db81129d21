/*
 * Turns entries of the window and menu tables into plain records for the page. windowCall and
 * controlCall convert twips to pixels, and enum values to words or CSS through the small helpers
 * before them. Label text goes through labelText, which slotText uses as well, so a text that
 * changes later is broken into lines by the same rule as the one in the table. menuCalls flattens
 * the menu tree into a single list.
 */
#include "web/page_calls.h"

#include "forms/label_lines.h"
#include "forms/main_form.h"

#include <span>
#include <utility>

namespace web {

namespace {

// Each trait that holds, by the name site/page.js reads it by.
std::string frameTraits(const forms::Form& form) {
    const std::pair<bool, std::string_view> traits[] = {
        {form.frame == forms::Frame::sizable, "sizable"},
        {form.minimizeButton, "minimize"},
        {form.maximizeButton, "maximize"},
        {form.programIcon, "icon"},
        {form.opens == forms::Opens::blocking, "modal"},
        {form.placed, "placed"},
        {form.okAnswersEnterAndEscape, "okEnterEscape"},
        {form.opens == forms::Opens::main, "main"},
    };
    std::string named;
    for (const auto& [holds, name] : traits) {
        if (holds) {
            // The space goes in front of each name but the first: a sizable main window with no
            // other trait gives "sizable main", and a window with no traits an empty string.
            named += (named.empty() ? "" : " ") + std::string(name);
        }
    }
    return named;
}

// Returns views of literals, so the view a ControlCall keeps stays valid; a kind with no case of
// its own comes out as a line.
std::string_view kindName(forms::Kind kind) {
    switch (kind) {
    case forms::Kind::label:
        return "label";
    case forms::Kind::button:
        return "button";
    case forms::Kind::picture:
        return "picture";
    case forms::Kind::line:
        break;
    }
    return "line";
}

std::string_view cssAlign(forms::Align align) {
    switch (align) {
    case forms::Align::left:
        return "left";
    case forms::Align::centre:
        return "center";
    case forms::Align::right:
        break;
    }
    return "right";
}

std::string cssColour(forms::Colour colour) {
    const std::optional<forms::Rgb> rgb = forms::rgbOf(colour);
    // A colour without an RGB value gives an empty string; full red alone gives "rgb(255,0,0)".
    if (!rgb) {
        return {};
    }
    return "rgb(" + std::to_string(rgb->red) + "," + std::to_string(rgb->green) + "," +
           std::to_string(rgb->blue) + ")";
}

// Adds an entry before descending into its own entries, so a parent is already listed when its
// children name it. An entry with nothing below it ends the recursion.
void addMenuCalls(std::vector<MenuCall>& calls, std::string_view parent,
                  std::span<const forms::MenuEntry> entries) {
    for (const forms::MenuEntry& entry : entries) {
        calls.push_back({parent, entry.name, entry.caption,
                         entry.command == forms::Command::submenu,
                         static_cast<int>(entry.command)});
        addMenuCalls(calls, entry.name, entry.entries);
    }
}

} // namespace

WindowCall windowCall(const forms::Form& form) {
    return {std::string(form.name),
            std::string(form.caption),
            forms::pixels(form.clientWidth),
            forms::pixels(form.clientHeight),
            frameTraits(form),
            forms::pixels(form.placeLeft),
            forms::pixels(form.placeTop),
            std::string(form.okButton)};
}

// A line ends where its twips end, so its width is that of the span.
ControlCall controlCall(const forms::Control& control) {
    const forms::Twips& place = control.place;
    const bool line = control.kind == forms::Kind::line;
    // The two ends of a line are converted separately and subtracted, since the width converted
    // alone could round differently and miss the end by a pixel. Its height goes through
    // unconverted, being in pixels already.
    return {std::string(control.name),
            kindName(control.kind),
            forms::pixels(place.left),
            forms::pixels(place.top),
            line ? forms::pixels(place.left + place.width) - forms::pixels(place.left)
                 : forms::pixels(place.width),
            line ? place.height : forms::pixels(place.height),
            labelText(control, control.text),
            forms::fontPixels(control.font),
            forms::lineBoxPixels(control.font),
            control.font.bold,
            cssAlign(control.align),
            cssColour(control.colour),
            control.border == forms::Border::sunken,
            control.takesClicks};
}

std::string labelText(const forms::Control& label, std::string_view text) {
    return forms::joinedLabelLines(label, text, "\n");
}

std::optional<forms::ControlText> slotText(forms::Slot slot, std::string_view text) {
    if (const forms::Control* shown = forms::shownControl(slot)) {
        return forms::ControlText{shown->name, labelText(*shown, text)};
    }
    return std::nullopt;
}

std::vector<MenuCall> menuCalls() {
    std::vector<MenuCall> calls;
    addMenuCalls(calls, {}, forms::menuBar);
    return calls;
}

} // namespace web
