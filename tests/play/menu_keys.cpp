/*
 * Finds the keys that lead to a menu entry by searching the menu tree depth first, giving one
 * MenuKey for each level on the way down.
 */
#include "tests/play/menu_keys.h"

#include "forms/menu.h"

#include <cctype>
#include <span>

namespace play {

namespace {

MenuKey keyOf(std::span<const forms::MenuEntry> menu, std::size_t place) {
    const std::string_view caption = menu[place].caption;
    const std::size_t amp = caption.find('&');
    // Without a letter after "&" there is no mnemonic, so the entry's zero-based place stands in.
    if (amp == std::string_view::npos || amp + 1 == caption.size()) {
        return {std::nullopt, static_cast<int>(place)};
    }
    return {static_cast<char>(std::toupper(static_cast<unsigned char>(caption[amp + 1]))), 0};
}

bool find(std::span<const forms::MenuEntry> menu, std::string_view entry,
          std::vector<MenuKey>& keys) {
    for (std::size_t place = 0; place < menu.size(); ++place) {
        // Each level is pushed before the search below it and popped when that fails, so a hit
        // leaves exactly the path.
        keys.push_back(keyOf(menu, place));
        if (menu[place].name == entry || find(menu[place].entries, entry, keys)) {
            return true;
        }
        keys.pop_back();
    }
    return false;
}

} // namespace

std::vector<MenuKey> menuKeys(std::string_view entry) {
    std::vector<MenuKey> keys;
    find(forms::menuBar, entry, keys);
    return keys;
}

} // namespace play
