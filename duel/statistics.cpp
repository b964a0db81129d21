#include "duel/statistics.h"

#include "duel/display.h"
#include "duel/int16.h"
#include "forms/message_boxes.h"

#include <iterator>
#include <string>
#include <string_view>

namespace duel {

namespace {

struct FailedSaveReason {
    stats::SaveResult result;
    std::string_view told;
};

// Why the save failed, in words a player can act on.
constexpr FailedSaveReason failedSaveReasons[] = {
    {stats::SaveResult::readOnlyFile, "Data.iniファイルが読み取り専用になっています。"},
    {stats::SaveResult::noSpace, "ディスクの空きが足りません。"},
    {stats::SaveResult::noInodes, "ディスクにこれ以上ファイルを作れません。"},
    {stats::SaveResult::readOnlyFolder, "ゲームのフォルダにファイルを書きこめません。"},
    {stats::SaveResult::fileInUse, "Data.iniファイルをほかのプログラムが使っています。"},
    {stats::SaveResult::otherCopy,
     "このフォルダでは、ほかの刹那野の夕映えが動いています。そちらを終了してください。"},
    {stats::SaveResult::tooLarge, "Data.iniファイルが大きすぎます。"},
    {stats::SaveResult::other, "原因はわかりませんでした。"},
};

} // namespace

std::string failedSaveText(stats::SaveResult result) {
    std::string_view reason = failedSaveReasons[std::size(failedSaveReasons) - 1].told;
    for (const FailedSaveReason& row : failedSaveReasons) {
        if (row.result == result) {
            reason = row.told;
        }
    }
    return "データをData.iniファイルに書きこめませんでした。\n" + std::string(reason) +
           "\n\nもう一度書きこみますか？\n「" + std::string(forms::noButton.name()) +
           "」を選ぶと、今回のデータは書きこまれずに終了します。";
}

namespace {

// What a save writes now: each counter's slot text, the times played with this run counted.
stats::StoredTexts closingTexts(const Game& game) {
    stats::StoredTexts texts;
    for (std::size_t i = 0; i < stats::storedCounters.size(); ++i) {
        const stats::StoredCounter& counter = stats::storedCounters[i];
        texts[i] = counter.slot == Slot::lblAsondakazu ? decimal(plusOne(game.ini.asondakazu))
                                                       : game.shown[counter.slot];
    }
    return texts;
}

stats::StoredTexts decimalTexts(const stats::Counters& counters) {
    stats::StoredTexts texts;
    for (std::size_t i = 0; i < stats::storedCounters.size(); ++i) {
        texts[i] = decimal(stats::storedCounters[i].of(counters));
    }
    return texts;
}

constexpr Report refusedLoad{"Data.iniファイルが同じフォルダの中に無い、もしくは"
                             "内容が不適当に変更されている恐れがあります。",
                             "エラー"};

// These texts of this run's added to what another copy stored since the load found `found`;
// nullopt when the other left no file to add to.
std::optional<stats::StoredTexts> gatheredTexts(const std::string& folder,
                                                const stats::Counters& found,
                                                const stats::StoredTexts& texts) {
    const std::optional<stats::Counters> now = stats::readStoredCounters(folder);
    stats::Counters session;
    for (std::size_t i = 0; i < stats::storedCounters.size(); ++i) {
        const std::optional<std::int16_t> value = stats::parseCounter(texts[i]);
        if (!now || !value) {
            return std::nullopt;
        }
        stats::storedCounters[i].of(session) = *value;
    }
    return decimalTexts(stats::gatheredCounters(*now, found, session));
}

} // namespace

std::optional<Report> loadRefusal(const std::string& folder) {
    if (stats::readStoredCounters(folder)) {
        return std::nullopt;
    }
    return refusedLoad;
}

void Statistics::load(Game& game) {
    const std::optional<stats::Counters> stored = stats::readStoredCounters(game.rec.pasu);
    if (!stored) {
        game.rec.ret = game.ui.messageBox(std::string(refusedLoad.text),
                                          std::string(refusedLoad.title), BoxButtons::ok);
        game.ui.endProgram(1);
    }
    for (const stats::StoredCounter& counter : stats::storedCounters) {
        counter.of(game.ini) = counter.of(*stored);
    }
    showStoredCounters(game);
    found_ = *stored;
    loaded_ = true;
}

void Statistics::save(Game& game, CloseBy by, const SessionWindow& window) {
    if (!loaded_) {
        return;
    }
    const stats::StoredTexts texts = closingTexts(game);
    setAsondakazu(game, plusOne(game.ini.asondakazu));
    // One replacement for all thirteen: a save cut short leaves the whole old file. The player
    // is told when it fails and may mend the cause and try again; Yes and No, so that no
    // Escape throws the session's plays away by chance. The system's end cannot wait for an
    // answer.
    for (;;) {
        const stats::SaveResult result = write(game, texts);
        if (result == stats::SaveResult::saved || by == CloseBy::system) {
            return;
        }
        game.rec.ret = game.ui.messageBox(failedSaveText(result), "エラー", BoxButtons::yesNo);
        if (window.ending()) {
            by = CloseBy::system; // the box's No was the system's, not the player's
        } else if (game.rec.ret != answer::yes) {
            putBack(game);
            return;
        }
    }
}

void Statistics::keepCurrent(Game& game) {
    if (!keepsCurrent()) {
        return;
    }
    const stats::StoredTexts texts = closingTexts(game);
    if (texts != written_) {
        write(game, texts);
    }
}

void Statistics::putBack(Game& game) {
    const stats::StoredTexts found = decimalTexts(found_);
    if (changed_ && written_ != found) {
        write(game, found);
    }
}

stats::SaveResult Statistics::write(Game& game, const stats::StoredTexts& texts) {
    const SaveTurn turn = askSaveTurn_ ? askSaveTurn_() : SaveTurn::sole;
    if (turn == SaveTurn::othersPlaying) {
        return stats::SaveResult::otherCopy;
    }
    const std::optional<stats::StoredTexts> gathered =
        turn == SaveTurn::gather && !state_.erased ? gatheredTexts(game.rec.pasu, found_, texts)
                                                   : std::nullopt;
    stats::SaveResult result = stats::writeStoredCounters(game.rec.pasu, gathered.value_or(texts));
    changed_ = changed_ || result == stats::SaveResult::saved;
    if (result == stats::SaveResult::saved && commit_) {
        result = commit_();
    }
    // After a failed write the file may hold either text.
    written_ = result == stats::SaveResult::saved ? std::optional(texts) : std::nullopt;
    return result;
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
    state_.erased = true;
    game.rec.ret = game.ui.messageBox(
        "初期化されたデータはプログラムを終了した時にData.iniファイルに書きこまれます",
        "消去について", BoxButtons::ok);
}

} // namespace duel
