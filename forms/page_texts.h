#pragma once

// The page's own texts: what the browser's page says itself where a desktop system would say it
// in its own words (the buttons of a window's frame), and the notes the page shows in place of
// the windows. Each has the name the page knows it by.

#include <string_view>

namespace forms {

struct PageText {
    std::string_view name;
    std::string_view text;
};

inline constexpr PageText pageTexts[] = {
    // A window frame's buttons, as they are named to a screen reader.
    {"close", "閉じる"},
    {"minimize", "最小化"},
    {"maximize", "最大化"},
    {"restore", "元に戻す"},
    // The ended page: the note in place of the windows, and what it offers.
    {"ended", "刹那野の夕映えは終了しました。"},
    {"again", "もう一度はじめる"},
    {"export", "Data.iniを書き出す"},
    {"import", "Data.iniを読み込む"},
    {"imported", "Data.iniを読み込みました。もう一度はじめると、その記録で遊べます。"},
    {"importNotKept", "Data.iniを保存できませんでした。"},
    // A second tab of the origin while the first plays.
    {"anotherTab", "この刹那野の夕映えは、別のタブで遊ばれています。そちらのタブを閉じると、ここで"
                   "始まります。"},
};

// The page's text of that name; a name the table lacks does not compile.
consteval std::string_view pageText(std::string_view name) {
    for (const PageText& text : pageTexts) {
        if (text.name == name) {
            return text.text;
        }
    }
    throw "the page has no text of that name";
}

} // namespace forms
