#include "stats/store.h"

#include "duel/display.h"
#include "duel/int16.h"
#include "stats/ini.h"
#include "stats/profile_text.h"

#include <charconv>

namespace stats {

namespace {

using duel::Slot;

constexpr std::string_view section = "Data";

// The thirteen stored counters, in the order they are loaded, shown and written.
struct StoredCounter {
    std::string_view key;
    Slot slot;
    std::int16_t& (*counter)(duel::Counters&);
};

template <int i> std::int16_t& kazu(duel::Counters& ini) {
    return ini.kazu[i];
}

constexpr StoredCounter storedCounters[] = {
    {"saikouti", Slot::lblMax, [](duel::Counters& ini) -> std::int16_t& { return ini.saikouti; }},
    {"asondakazu", Slot::lblAsondakazu,
     [](duel::Counters& ini) -> std::int16_t& { return ini.asondakazu; }},
    {"jyuukazu", duel::kazuSlot(0), kazu<0>},
    {"nijyuukazu", duel::kazuSlot(1), kazu<1>},
    {"sanjyuukazu", duel::kazuSlot(2), kazu<2>},
    {"yonjyuukazu", duel::kazuSlot(3), kazu<3>},
    {"gojyuukazu", duel::kazuSlot(4), kazu<4>},
    {"rokujyuukazu", duel::kazuSlot(5), kazu<5>},
    {"nanajyuukazu", duel::kazuSlot(6), kazu<6>},
    {"hatijyuukazu", duel::kazuSlot(7), kazu<7>},
    {"kujyuukazu", duel::kazuSlot(8), kazu<8>},
    {"hyakukazu", duel::kazuSlot(9), kazu<9>},
    {"sikirikazu", Slot::lblSikirikazu,
     [](duel::Counters& ini) -> std::int16_t& { return ini.sikirikazu; }},
};

// Every stored counter shown in its slot, in the order of the file.
void showAll(duel::Game& game) {
    for (const StoredCounter& stored : storedCounters) {
        game.ui.setText(stored.slot, duel::decimal(stored.counter(game.ini)));
    }
}

} // namespace

std::optional<std::int16_t> parseCounter(std::string_view text) {
    text = trimBlanks(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    std::int16_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

void load(duel::Game& game) {
    for (const StoredCounter& stored : storedCounters) {
        const auto value = parseCounter(iniyomi(game.rec.pasu, section, stored.key));
        if (!value) {
            game.rec.ret = game.ui.messageBox("Data.iniファイルが同じフォルダの中に無い、もしくは"
                                              "内容が不適当に変更されている恐れがあります。",
                                              "エラー", duel::BoxButtons::ok);
            game.ui.endProgram(1);
        }
        stored.counter(game.ini) = *value;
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
    for (const StoredCounter& stored : storedCounters) {
        stored.counter(game.ini) = 0;
    }
    showAll(game);
    game.rec.ret = game.ui.messageBox(
        "初期化されたデータはプログラムを終了した時にData.iniファイルに書きこまれます",
        "消去について", duel::BoxButtons::ok);
}

} // namespace stats
