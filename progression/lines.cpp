#include "progression/lines.h"

namespace progression {

void serihu(duel::Game& game) {
    const std::string title = game.ui.text(duel::Slot::lblSyougou);
    for (const Lines& lines : linesTable) {
        if (lines.title == title) {
            game.rec.katiserifu = lines.katiserifu;
            game.rec.makeserifu = lines.makeserifu;
            return;
        }
    }
}

} // namespace progression
