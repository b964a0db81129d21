#include "duel/display.h"

namespace duel {

std::string decimal(std::int16_t value) {
    return std::to_string(value);
}

void setMen(Game& game, std::int16_t men) {
    game.rec.men = men;
    game.ui.setText(Slot::lblIma, decimal(men));
}

void setMiss(Game& game, std::int16_t miss) {
    game.rec.miss = miss;
    game.ui.setText(Slot::lblMiss, "miss: " + decimal(miss));
}

void setSaikouti(Game& game, std::int16_t saikouti) {
    game.ini.saikouti = saikouti;
    game.ui.setText(Slot::lblMax, decimal(saikouti));
}

void setAsondakazu(Game& game, std::int16_t asondakazu) {
    game.ini.asondakazu = asondakazu;
    game.ui.setText(Slot::lblAsondakazu, decimal(asondakazu));
}

void setKazu(Game& game, int index, std::int16_t count) {
    game.ini.kazu[static_cast<std::size_t>(index)] = count;
    game.ui.setText(kazuSlot(index), decimal(count));
}

void setSikirikazu(Game& game, std::int16_t sikirikazu) {
    game.ini.sikirikazu = sikirikazu;
    game.ui.setText(Slot::lblSikirikazu, decimal(sikirikazu));
}

void endRun(Game& game) {
    setMen(game, 0);
    setMiss(game, 0);
}

void showStoredCounters(Game& game) {
    for (const stats::StoredCounter& stored : stats::storedCounters) {
        game.ui.setText(stored.slot, decimal(stored.of(game.ini)));
    }
}

void setTitle(Game& game, const std::string& title) {
    game.ui.setText(Slot::lblSyougou, title);
}

void clearCounts(Game& game) {
    game.rec.kaundai = 0;
    game.rec.kaunta = 0;
}

} // namespace duel
