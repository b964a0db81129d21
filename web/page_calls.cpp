#include "web/page_calls.h"

#include "forms/label_lines.h"
#include "forms/main_form.h"

#include <span>

namespace web {

namespace {

int frameFlags(const forms::Form& form) {
    int flags = 0;
    flags |= form.frame == forms::Frame::sizable ? 1 : 0;
    flags |= form.minimizeButton ? 2 : 0;
    flags |= form.maximizeButton ? 4 : 0;
    flags |= form.programIcon ? 8 : 0;
    flags |= form.opens == forms::Opens::blocking ? 16 : 0;
    flags |= form.placed ? 32 : 0;
    flags |= form.okAnswersEnterAndEscape ? 64 : 0;
    flags |= form.opens == forms::Opens::main ? 128 : 0;
    return flags;
}

std::string cssColour(forms::Colour colour) {
    const std::optional<forms::Rgb> rgb = forms::rgbOf(colour);
    if (!rgb) {
        return {};
    }
    return "rgb(" + std::to_string(rgb->red) + "," + std::to_string(rgb->green) + "," +
           std::to_string(rgb->blue) + ")";
}

void addMenuCalls(std::vector<MenuCall>& calls, std::string_view parent,
                  std::span<const forms::MenuEntry> entries) {
    for (const forms::MenuEntry& entry : entries) {
        calls.push_back({parent, entry.name, entry.caption, static_cast<int>(entry.command)});
        addMenuCalls(calls, entry.name, entry.entries);
    }
}

} // namespace

WindowCall windowCall(const forms::Form& form) {
    return {std::string(form.name),
            std::string(form.caption),
            forms::pixels(form.clientWidth),
            forms::pixels(form.clientHeight),
            frameFlags(form),
            forms::pixels(form.placeLeft),
            forms::pixels(form.placeTop),
            std::string(form.okButton)};
}

// A line ends where its twips end, so its width is that of the span.
ControlCall controlCall(const forms::Control& control) {
    const forms::Twips& place = control.place;
    const bool line = control.kind == forms::Kind::line;
    return {std::string(control.name),
            static_cast<int>(control.kind),
            forms::pixels(place.left),
            forms::pixels(place.top),
            line ? forms::pixels(place.left + place.width) - forms::pixels(place.left)
                 : forms::pixels(place.width),
            line ? place.height : forms::pixels(place.height),
            labelText(control, control.text),
            forms::fontPixels(control.font),
            forms::lineBoxPixels(control.font),
            control.font.bold,
            static_cast<int>(control.align),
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
