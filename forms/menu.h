#pragma once

// The main window's menu bar as data: one menu, captions with their & mnemonics, and the
// command each entry gives. No entry has a shortcut key, a check mark or a separator.

#include <span>
#include <string_view>

namespace forms {

enum class Command {
    submenu, // the entry opens the entries below it
    easy,
    normal,
    hard,
    data,
    story,
    note,
    version,
    erase,
    end,
};

struct MenuEntry {
    std::string_view name;
    std::string_view caption;
    Command command;
    std::span<const MenuEntry> entries; // for a submenu
};

inline constexpr MenuEntry modeEntries[] = {
    {"mnuEasy", "イージーモード(&E)", Command::easy, {}},
    {"mnuHutuu", "ノーマルモード(&N)", Command::normal, {}},
    {"mnuHard", "ハードモード(&H)", Command::hard, {}},
};

inline constexpr MenuEntry infoEntries[] = {
    {"mnuHenkou", "モード変更(&H)", Command::submenu, modeEntries},
    {"mnuData", "いろいろデータ(&D)", Command::data, {}},
    {"mnuStory", "ストーリー(&S)", Command::story, {}},
    {"mnuSyougou", "隠し要素（？）について(&L)", Command::note, {}},
    {"mnuVer", "バージョン情報(&V)", Command::version, {}},
    {"mnuKesu", "データ消去", Command::erase, {}},
    {"mnuEnd", "終了(&Q)", Command::end, {}},
};

// The menu bar: one menu.
inline constexpr MenuEntry menuBar[] = {
    {"mnuInfo", "いろいろめにゅ～(&M)", Command::submenu, infoEntries},
};

} // namespace forms
