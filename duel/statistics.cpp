#include "duel/statistics.h"

#include "duel/display.h"
#include "duel/int16.h"
#include "stats/store.h"

namespace duel {

void Statistics::load(Game& game) {
    const std::optional<stats::Counters> stored = stats::readStoredCounters(game.rec.pasu);
    if (!stored) {
        game.rec.ret = game.ui.messageBox("Data.iniファイルが同じフォルダの中に無い、もしくは"
                                          "内容が不適当に変更されている恐れがあります。",
                                          "エラー", BoxButtons::ok);
        game.ui.endProgram(1);
    }
    for (const stats::StoredCounter& counter : stats::storedCounters) {
        counter.of(game.ini) = counter.of(*stored);
    }
    showStoredCounters(game);
    loaded_ = true;
}

void Statistics::save(Game& game, [[maybe_unused]] CloseBy by) {
    if (!loaded_) {
        return;
    }
    setAsondakazu(game, plusOne(game.ini.asondakazu));
    stats::StoredTexts texts;
    for (std::size_t i = 0; i < stats::storedCounters.size(); ++i) {
        texts[i] = game.shown[stats::storedCounters[i].slot];
    }
    // One replacement for all thirteen: a save cut short leaves the whole old file.
    stats::writeStoredCounters(game.rec.pasu, texts);
}

void Statistics::erase(Game& game) {
    game.rec.ret =
        game.ui.messageBox("データを全て０にします。よろしいですか？", "確認", BoxButtons::yesNo);
    if (game.rec.ret != answer::yes) {
        return;
    }
    for (const stats::StoredCounter& counter : stats::storedCounters) {
        counter.of(game.ini) = 0;
    }
    showStoredCounters(game);
    game.rec.ret = game.ui.messageBox(
        "初期化されたデータはプログラムを終了した時にData.iniファイルに書きこまれます",
        "消去について", BoxButtons::ok);
}

} // namespace duel
