#include "progression/ladder.h"

#include "duel/display.h"
#include "duel/int16.h"

namespace progression {

namespace {

constexpr std::int16_t easyModo = 1;

const Rung* rungFor(std::int16_t streak) {
    for (const Rung& rung : ladder) {
        if (rung.streak == streak) {
            return &rung;
        }
    }
    return nullptr;
}

void box(duel::Game& game, std::string_view text, const char* title) {
    game.rec.ret = game.ui.messageBox(std::string(text), title, duel::BoxButtons::ok);
}

} // namespace

void milestone(duel::Game& game) {
    const Rung* rung = rungFor(game.rec.men);
    if (!rung) {
        return;
    }
    duel::setTitle(game, std::string(rung->title));
    if (rung->kazuIndex != noCounter) {
        const auto index = static_cast<std::size_t>(rung->kazuIndex);
        duel::setKazu(game, rung->kazuIndex, duel::plusOne(game.ini.kazu[index]));
    }
    if (rung->easyStop && game.rec.modo == easyModo) {
        box(game, "おっと！イージーモードはここまででござる。ハードかノーマルで挑戦してくだされ。",
            "メッセージ");
        duel::setMen(game, 0);
    }
    if (!rung->bonus.empty()) {
        box(game, rung->bonus, "ボーナス");
        duel::setMiss(game, 0);
    }
    if (!rung->credit.empty()) {
        box(game, rung->credit, "お知らせ");
    }
    if (!rung->passPhrase.empty()) {
        box(game, rung->passPhrase, "おめでとう");
    }
}

} // namespace progression
