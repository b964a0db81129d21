#pragma once

#include "forms/form.h"

namespace forms {

// frmData, the statistics window: each row pairs a right-aligned caption with a value label,
// which is filled when the window loads (frmDataValues below). Its lblMax and lblKazu(i) are
// its own, apart from the main window's slots of the same names.
inline constexpr Control frmDataControls[] = {
    {.name = "Label1",
     .kind = Kind::label,
     .place = {840, 360, 1575, 255},
     .text = "今まで遊んだ回数：",
     .align = Align::right},
    {.name = "lblAsondakazu", .kind = Kind::label, .place = {2520, 360, 975, 255}},
    {.name = "Label5",
     .kind = Kind::label,
     .place = {840, 720, 1575, 255},
     .text = "今回最高スコア：",
     .align = Align::right},
    {.name = "lblMax", .kind = Kind::label, .place = {2520, 720, 1335, 255}},
    {.name = "Label2",
     .kind = Kind::label,
     .place = {360, 1080, 2055, 255},
     .text = "１０人斬りまで行った回数：",
     .align = Align::right},
    {.name = "lblKazu(0)", .kind = Kind::label, .place = {2520, 1080, 1455, 255}},
    {.name = "Label3",
     .kind = Kind::label,
     .place = {240, 1440, 2175, 255},
     .text = "２０人斬りまで行った回数：",
     .align = Align::right},
    {.name = "lblKazu(1)", .kind = Kind::label, .place = {2520, 1440, 1455, 255}},
    {.name = "Label6",
     .kind = Kind::label,
     .place = {240, 1800, 2175, 255},
     .text = "３０人斬りまで行った回数：",
     .align = Align::right},
    {.name = "lblKazu(2)", .kind = Kind::label, .place = {2520, 1800, 1455, 255}},
    {.name = "Label7",
     .kind = Kind::label,
     .place = {240, 2160, 2175, 255},
     .text = "４０人斬りまで行った回数：",
     .align = Align::right},
    {.name = "lblKazu(3)", .kind = Kind::label, .place = {2520, 2160, 1455, 255}},
    {.name = "Label8",
     .kind = Kind::label,
     .place = {240, 2520, 2175, 255},
     .text = "５０人斬りまで行った回数：",
     .align = Align::right},
    {.name = "lblKazu(4)", .kind = Kind::label, .place = {2520, 2520, 1455, 255}},
    {.name = "Label9",
     .kind = Kind::label,
     .place = {240, 2880, 2175, 255},
     .text = "６０人斬りまで行った回数：",
     .align = Align::right},
    {.name = "lblKazu(5)", .kind = Kind::label, .place = {2520, 2880, 1455, 255}},
    {.name = "Label10",
     .kind = Kind::label,
     .place = {240, 3240, 2175, 255},
     .text = "７０人斬りまで行った回数：",
     .align = Align::right},
    {.name = "lblKazu(6)", .kind = Kind::label, .place = {2520, 3240, 1455, 255}},
    {.name = "Label11",
     .kind = Kind::label,
     .place = {240, 3600, 2175, 255},
     .text = "８０人斬りまで行った回数：",
     .align = Align::right},
    {.name = "lblKazu(7)", .kind = Kind::label, .place = {2520, 3600, 1455, 255}},
    {.name = "Label12",
     .kind = Kind::label,
     .place = {240, 3960, 2175, 255},
     .text = "９０人斬りまで行った回数：",
     .align = Align::right},
    {.name = "lblKazu(8)", .kind = Kind::label, .place = {2520, 3960, 1455, 255}},
    {.name = "Label13",
     .kind = Kind::label,
     .place = {240, 4320, 2175, 255},
     .text = "１００人斬りまで行った回数：",
     .align = Align::right},
    {.name = "lblKazu(9)", .kind = Kind::label, .place = {2520, 4320, 1455, 255}},
    {.name = "Label4",
     .kind = Kind::label,
     .place = {360, 4680, 2055, 255},
     .text = "仕切りなおしの回数：",
     .align = Align::right},
    {.name = "lblSikirikazu", .kind = Kind::label, .place = {2520, 4680, 1815, 255}},
    {.name = "picIcon",
     .kind = Kind::picture,
     .place = {240, 360, 540, 540},
     .border = Border::sunken,
     .content = Content::programIcon},
    {.name = "Line1", .kind = Kind::line, .place = {0, 5040, 4560, 1}},
    {.name = "lblHitokoto",
     .kind = Kind::label,
     .place = {120, 5280, 3375, 255},
     .text = "いつも遊んでくれてありがとう！",
     .colour = Colour::red},
    {.name = "Command1", .kind = Kind::button, .place = {3600, 5160, 855, 375}, .text = "OK"},
};

// A resizable frame with minimize and maximize buttons.
inline constexpr Form frmData{
    .id = FormId::frmData,
    .name = "frmData",
    .caption = "いろいろデータ",
    .clientWidth = 4620,
    .clientHeight = 5685,
    .frame = Frame::sizable,
    .minimizeButton = true,
    .maximizeButton = true,
    .controls = frmDataControls,
    .okButton = "Command1",
};

// What a label of frmData shows once the window has loaded.
enum class Statistic {
    asondakazu,   // times played
    kazu,         // the milestone counter kazu[milestone]
    konkaisaikou, // this run's best streak, not the best ever
    sikirikazu,   // false starts
    greeting,     // the greeting for the times played
};

struct StatisticLabel {
    std::string_view control;
    Statistic shows;
    int milestone = 0; // 0 to 9, for Statistic::kazu
};

// In the order the window fills them; the values as decimal text.
inline constexpr StatisticLabel frmDataValues[] = {
    {"lblAsondakazu", Statistic::asondakazu}, {"lblKazu(0)", Statistic::kazu, 0},
    {"lblKazu(1)", Statistic::kazu, 1},       {"lblKazu(2)", Statistic::kazu, 2},
    {"lblKazu(3)", Statistic::kazu, 3},       {"lblKazu(4)", Statistic::kazu, 4},
    {"lblKazu(5)", Statistic::kazu, 5},       {"lblKazu(6)", Statistic::kazu, 6},
    {"lblKazu(7)", Statistic::kazu, 7},       {"lblKazu(8)", Statistic::kazu, 8},
    {"lblKazu(9)", Statistic::kazu, 9},       {"lblMax", Statistic::konkaisaikou},
    {"lblSikirikazu", Statistic::sikirikazu}, {"lblHitokoto", Statistic::greeting},
};

} // namespace forms
