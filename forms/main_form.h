#pragma once

#include "forms/form.h"

namespace forms {

// Form1, the game's main window: the duel picture on the left with the shout below it and the
// two buttons at the bottom; on the right the streak under "現在" and the best under "最高",
// and the rank title running downwards beside "称号". The buttons are in tab order.
inline constexpr Control form1Controls[] = {
    {.name = "lblMode",
     .kind = Kind::label,
     .place = {240, 0, 1335, 255},
     .text = "もおど:",
     .slot = Slot::lblMode},
    {.name = "lblMiss",
     .kind = Kind::label,
     .place = {1560, 0, 975, 255},
     .text = "失敗:",
     .slot = Slot::lblMiss},
    {.name = "imgSiai",
     .kind = Kind::picture,
     .place = {240, 360, 2250, 2250},
     .content = Content::builtInPicture,
     .takesClicks = false},
    {.name = "Label1",
     .kind = Kind::label,
     .place = {2640, 360, 375, 495},
     .text = "現在",
     .font = points12,
     .align = Align::centre,
     .oneCharacterWide = true},
    {.name = "lblIma",
     .kind = Kind::label,
     .place = {2520, 840, 615, 255},
     .text = "0",
     .font = points14,
     .align = Align::centre,
     .slot = Slot::lblIma},
    {.name = "lblKitta",
     .kind = Kind::label,
     .place = {2640, 1080, 375, 735},
     .text = "人斬り",
     .font = points12,
     .align = Align::centre,
     .oneCharacterWide = true},
    {.name = "Label2",
     .kind = Kind::label,
     .place = {3240, 360, 375, 495},
     .text = "最高",
     .font = points12,
     .align = Align::centre,
     .oneCharacterWide = true},
    {.name = "lblMax",
     .kind = Kind::label,
     .place = {3120, 840, 615, 255},
     .text = "0",
     .font = points14,
     .align = Align::centre,
     .slot = Slot::lblMax},
    {.name = "Label4",
     .kind = Kind::label,
     .place = {3240, 1080, 375, 735},
     .text = "人斬り",
     .font = points12,
     .align = Align::centre,
     .oneCharacterWide = true},
    {.name = "lblSyougou",
     .kind = Kind::label,
     .place = {2760, 2040, 375, 2055},
     .text = "素浪人",
     .font = points12,
     .align = Align::centre,
     .oneCharacterWide = true,
     .slot = Slot::lblSyougou},
    {.name = "Label3",
     .kind = Kind::label,
     .place = {3120, 2040, 375, 615},
     .text = "称号",
     .font = points12,
     .align = Align::centre,
     .oneCharacterWide = true},
    {.name = "lblKakegoe",
     .kind = Kind::label,
     .place = {240, 2640, 2295, 495},
     .text = "",
     .font = points14,
     .align = Align::centre,
     .slot = Slot::lblKakegoe},
    {.name = "cmdStart",
     .kind = Kind::button,
     .place = {120, 3120, 855, 855},
     .text = "勝負！",
     .gameButton = GameButton::cmdStart},
    // The strike acts on the way down: a click's release comes some 100 ms later, about two
    // ticks, which would be added to every reaction.
    {.name = "cmdKiru",
     .kind = Kind::button,
     .place = {1080, 3120, 1455, 855},
     .text = "見切ったぁ！",
     .gameButton = GameButton::cmdKiru,
     .acts = Acts::onPressDown},
    // Slots that carry the counters' texts for the save; never shown.
    {.name = "lblKazu0", .kind = Kind::label, .text = "kazu", .hidden = true, .slot = kazuSlot(0)},
    {.name = "lblKazu1", .kind = Kind::label, .text = "kazu", .hidden = true, .slot = kazuSlot(1)},
    {.name = "lblKazu2", .kind = Kind::label, .text = "kazu", .hidden = true, .slot = kazuSlot(2)},
    {.name = "lblKazu3", .kind = Kind::label, .text = "kazu", .hidden = true, .slot = kazuSlot(3)},
    {.name = "lblKazu4", .kind = Kind::label, .text = "kazu", .hidden = true, .slot = kazuSlot(4)},
    {.name = "lblKazu5", .kind = Kind::label, .text = "kazu", .hidden = true, .slot = kazuSlot(5)},
    {.name = "lblKazu6", .kind = Kind::label, .text = "kazu", .hidden = true, .slot = kazuSlot(6)},
    {.name = "lblKazu7", .kind = Kind::label, .text = "kazu", .hidden = true, .slot = kazuSlot(7)},
    {.name = "lblKazu8", .kind = Kind::label, .text = "kazu", .hidden = true, .slot = kazuSlot(8)},
    {.name = "lblKazu9", .kind = Kind::label, .text = "kazu", .hidden = true, .slot = kazuSlot(9)},
    {.name = "lblSikirikazu",
     .kind = Kind::label,
     .text = "Label5",
     .hidden = true,
     .slot = Slot::lblSikirikazu},
    {.name = "lblAsondakazu",
     .kind = Kind::label,
     .text = "Label5",
     .hidden = true,
     .slot = Slot::lblAsondakazu},
};

// The main window's control that shows the slot; none for a slot the window never shows (and
// for Slot::none).
constexpr const Control* shownControl(Slot slot) {
    for (const Control& control : form1Controls) {
        if (slot != Slot::none && control.slot == slot && !control.hidden) {
            return &control;
        }
    }
    return nullptr;
}

// The main window's control of the game button.
constexpr const Control& gameButtonControl(GameButton button) {
    for (const Control& control : form1Controls) {
        if (control.gameButton == button && button != GameButton::none) {
            return control;
        }
    }
    throw "the main window has no such game button";
}

// A sizable frame with a close box and a minimize button but no maximize button; the client
// area lies below the menu bar (forms/menu.h).
inline constexpr Form form1{
    .id = FormId::Form1,
    .name = "Form1",
    .caption = "刹那野の夕映え",
    .clientWidth = 3855,
    .clientHeight = 4110,
    .frame = Frame::sizable,
    .opens = Opens::main,
    .minimizeButton = true,
    .programIcon = true,
    .controls = form1Controls,
};

} // namespace forms
