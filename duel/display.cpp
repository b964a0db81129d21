/*
 * Keeps the numbers in the duel record and the statistics in step with the texts on screen. A
 * setter stores its value first and then passes the formatted text to show, which hands it to the
 * window and keeps the core's own copy. The buttons work the same way, with the keyboard focus
 * worked out again after each change.
 */
#include "duel/display.h"

namespace duel {

std::string decimal(std::int16_t value) {
    return std::to_string(value);
}

void show(Game& game, Slot slot, std::string text) {
    // The window gets the text first, because the move below may leave the string empty.
    game.ui.setText(slot, text);
    game.shown.set(slot, std::move(text));
}

void setButton(Game& game, Button button, bool enabled) {
    // Stored before keyboardButton runs, as it picks the focus from these flags.
    game.enabled[static_cast<std::size_t>(button)] = enabled;
    game.ui.setEnabled(button, enabled);
    if (const std::optional<Button> focus = keyboardButton(game)) {
        game.ui.focusOn(*focus);
    }
}

std::optional<Button> keyboardButton(const Game& game) {
    if (game.isEnabled(Button::cmdKiru) && !game.isEnabled(Button::cmdStart)) {
        return Button::cmdKiru;
    }
    // Also taken when both buttons are enabled, as they are when the window loads.
    if (game.isEnabled(Button::cmdStart)) {
        return Button::cmdStart;
    }
    return std::nullopt;
}

void setMen(Game& game, std::int16_t men) {
    game.rec.men = men;
    show(game, Slot::lblIma, decimal(men));
}

void setMiss(Game& game, std::int16_t miss) {
    game.rec.miss = miss;
    show(game, Slot::lblMiss, "miss: " + decimal(miss));
}

void setSaikouti(Game& game, std::int16_t saikouti) {
    game.ini.saikouti = saikouti;
    show(game, Slot::lblMax, decimal(saikouti));
}

void setAsondakazu(Game& game, std::int16_t asondakazu) {
    game.ini.asondakazu = asondakazu;
    show(game, Slot::lblAsondakazu, decimal(asondakazu));
}

void setKazu(Game& game, int index, std::int16_t count) {
    game.ini.kazu[static_cast<std::size_t>(index)] = count;
    show(game, kazuSlot(index), decimal(count));
}

void setSikirikazu(Game& game, std::int16_t sikirikazu) {
    game.ini.sikirikazu = sikirikazu;
    show(game, Slot::lblSikirikazu, decimal(sikirikazu));
}

void endRun(Game& game) {
    setMen(game, 0);
    setMiss(game, 0);
}

void showStoredCounters(Game& game) {
    for (const stats::StoredCounter& stored : stats::storedCounters) {
        show(game, stored.slot, decimal(stored.of(game.ini)));
    }
}

void setTitle(Game& game, const std::string& title) {
    show(game, Slot::lblSyougou, title);
}

void clearCounts(Game& game) {
    game.rec.kaundai = 0;
    game.rec.kaunta = 0;
}

} // namespace duel
