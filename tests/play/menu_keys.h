#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace play {

// How the keyboard reaches a menu entry, one level of the menu tree after another: the first
// level's mnemonic comes with Alt; an entry without a mnemonic is reached with Down from the
// first entry of its menu, then Enter.
struct MenuKey {
    std::optional<char> mnemonic; // the letter after "&" in the caption, in upper case
    int downs = 0;                // without a mnemonic: the entry's place in its menu
};

// The keys for the menu entry of that name in the menu bar's tree; empty for no such entry.
std::vector<MenuKey> menuKeys(std::string_view entry);

} // namespace play
