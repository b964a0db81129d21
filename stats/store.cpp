#include "stats/store.h"

#include "duel/display.h"
#include "duel/int16.h"
#include "stats/ini.h"

#include <charconv>

namespace stats {

namespace {

using duel::Slot;

constexpr std::string_view section = "Data";

// The thirteen stored counters, in the order they are loaded and written.
struct StoredCounter {
    std::string_view key;
    Slot slot;
};

constexpr StoredCounter storedCounters[] = {
    {"saikouti", Slot::lblMax},          {"asondakazu", Slot::lblAsondakazu},
    {"jyuukazu", duel::kazuSlot(0)},     {"nijyuukazu", duel::kazuSlot(1)},
    {"sanjyuukazu", duel::kazuSlot(2)},  {"yonjyuukazu", duel::kazuSlot(3)},
    {"gojyuukazu", duel::kazuSlot(4)},   {"rokujyuukazu", duel::kazuSlot(5)},
    {"nanajyuukazu", duel::kazuSlot(6)}, {"hatijyuukazu", duel::kazuSlot(7)},
    {"kujyuukazu", duel::kazuSlot(8)},   {"hyakukazu", duel::kazuSlot(9)},
    {"sikirikazu", Slot::lblSikirikazu},
};

std::int16_t& counter(duel::Counters& ini, std::size_t index) {
    if (index == 0) {
        return ini.saikouti;
    }
    if (index == 1) {
        return ini.asondakazu;
    }
    if (index == 12) {
        return ini.sikirikazu;
    }
    return ini.kazu[index - 2];
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v';
}

// Every stored counter rewritten into its slot, in the order of the file.
void showAll(duel::Game& game) {
    duel::setSaikouti(game, game.ini.saikouti);
    duel::setAsondakazu(game, game.ini.asondakazu);
    for (int i = 0; i < 10; ++i) {
        duel::setKazu(game, i, game.ini.kazu[static_cast<std::size_t>(i)]);
    }
    duel::setSikirikazu(game, game.ini.sikirikazu);
}

} // namespace

std::optional<std::int16_t> parseCounter(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    std::int16_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

void load(duel::Game& game) {
    for (std::size_t i = 0; i < std::size(storedCounters); ++i) {
        const auto value = parseCounter(iniyomi(game.rec.pasu, section, storedCounters[i].key));
        if (!value) {
            game.rec.ret = game.ui.messageBox("Data.iniファイルが同じフォルダの中に無い、もしくは"
                                              "内容が不適当に変更されている恐れがあります。",
                                              "エラー", duel::BoxButtons::ok);
            game.ui.endProgram(1);
        }
        counter(game.ini, i) = *value;
    }
    showAll(game);
    game.countersLoaded = true;
}

void save(duel::Game& game) {
    if (!game.countersLoaded) {
        return;
    }
    duel::setAsondakazu(game, duel::plusOne(game.ini.asondakazu));
    std::vector<ProfileEntry> values;
    for (const StoredCounter& stored : storedCounters) {
        values.push_back({stored.key, game.ui.text(stored.slot)});
    }
    // One replacement for all thirteen: a save cut short leaves the whole old file.
    inikaki(game.rec.pasu, section, values);
}

void erase(duel::Game& game) {
    game.rec.ret = game.ui.messageBox("データを全て０にします。よろしいですか？", "確認",
                                      duel::BoxButtons::yesNo);
    if (game.rec.ret != duel::answer::yes) {
        return;
    }
    for (std::size_t i = 0; i < std::size(storedCounters); ++i) {
        counter(game.ini, i) = 0;
    }
    showAll(game);
    game.rec.ret = game.ui.messageBox(
        "初期化されたデータはプログラムを終了した時にData.iniファイルに書きこまれます",
        "消去について", duel::BoxButtons::ok);
}

} // namespace stats
