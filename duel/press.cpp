// The press of "見切ったぁ！", read top to bottom: the press itself, the enemy's speed, the two
// judgements, the five outcomes and the milestone step that ends a win.
#include "duel/press.h"

#include "duel/display.h"
#include "duel/int16.h"
#include "duel/pictures.h"
#include "progression/ladder.h"

namespace duel {

// The clocks stop before the judgement, so the counts stay as they were at the press while a box
// is open. The buttons are set before it too, since a clash has to reverse them.
void press(Game& game) {
    setClock(game, Clock::Timer1, false);
    setClock(game, Clock::Timer2, false);
    setButton(game, Button::cmdKiru, false);
    setButton(game, Button::cmdStart, true);
    if (const auto speed = enemySpeed(game.rec)) {
        game.rec.muzukasisa = *speed;
    }
    if (game.rec.seri) {
        seriaihantei(game);
    } else {
        hantei(game);
    }
    // seri is read a second time because the judgement changes it: hantei may have opened a clash,
    // whose shout must stay up, while seriaihantei has just ended one.
    if (!game.rec.seri) {
        show(game, Slot::lblKakegoe, "");
    }
}

namespace {

struct SpeedRow {
    std::int16_t fromStreak;
    std::int16_t toStreak;
    std::int16_t fixedSpeed;             // used when modeSpeed is null
    std::int16_t DuelRecord::*modeSpeed; // the mode's speed for these streaks
};

constexpr SpeedRow speedTable[] = {
    {0, 0, 8, nullptr},
    {1, 1, 7, nullptr},
    {2, 2, 0, &DuelRecord::muzukasisa2},
    {3, 3, 0, &DuelRecord::muzukasisa3},
    {4, 1000, 0, &DuelRecord::muzukasisa4},
};

void run(Game& game, Outcome outcome) {
    switch (outcome) {
    case Outcome::sikirinaosi:
        return sikirinaosi(game);
    case Outcome::kati:
        return kati(game);
    case Outcome::seriai:
        return seriai(game);
    case Outcome::make:
        return make(game);
    case Outcome::osoi:
        return osoi(game);
    }
}

void box(Game& game, std::string_view text, const char* title) {
    game.rec.ret = game.ui.messageBox(std::string(text), title, BoxButtons::ok);
}

// A loss and a too-slow press differ only in their line.
void lose(Game& game, const std::string& line) {
    showOrEnd(game, Picture::make);
    box(game, line, "敗れたり…");
    // The streak is cleared after the box, so it still shows while the player reads the line; the
    // best streaks in ini are untouched.
    endRun(game);
    clearCounts(game);
    setTitle(game, "素浪人");
}

constexpr std::int16_t easyModo = 1;

} // namespace

std::optional<std::int16_t> enemySpeed(const DuelRecord& rec) {
    for (const SpeedRow& row : speedTable) {
        if (rec.men >= row.fromStreak && rec.men <= row.toStreak) {
            return row.modeSpeed ? rec.*row.modeSpeed : row.fixedSpeed;
        }
    }
    return std::nullopt;
}

void hantei(Game& game) {
    const DuelRecord& rec = game.rec;
    // With randamu 5 and speed 8, a press at 5 big ticks wins at small count 7, clashes at 8 and
    // loses at 9; 4 big ticks is a false start and 6 is too slow.
    run(game, judge(hanteiTable, rec.kaundai, rec.randamu, rec.kaunta, rec.muzukasisa));
}

void seriaihantei(Game& game) {
    const DuelRecord& rec = game.rec;
    run(game, judge(seriaihanteiTable, rec.kaundai, rec.randamu2, rec.kaunta, rec.muzukasisa));
    // Cleared once the outcome has run; the clash table holds no seriai, so no second clash can be
    // wiped out here.
    game.rec.seri = false;
}

void seriai(Game& game) {
    clearCounts(game);
    // Set to 0 before the picture is tried, so the early return below leaves no signal time from
    // an earlier clash behind.
    game.rec.randamu2 = 0;
    game.rec.seri = true;
    setButton(game, Button::cmdKiru, true);
    if (!showOrStop(game, Picture::tobu)) {
        return; // the next press is judged by the clash rule with everything at 0
    }
    game.rec.randamu2 = signalTimeDraw(game.random);
    show(game, Slot::lblKakegoe, "たあぁぁぁ！");
    setButton(game, Button::cmdKiru, true);
    // Disabling cmdStart also moves the keyboard to cmdKiru, which gets it only while cmdStart is
    // off.
    setButton(game, Button::cmdStart, false);
    setClock(game, Clock::Timer1, false);
    setClock(game, Clock::Timer2, true);
}

void kati(Game& game) {
    showOrEnd(game, Picture::kati);
    box(game, game.rec.katiserifu, "勝利！");
    clearCounts(game);
    // The streak rises first, since both best streaks and the milestone go by the new value.
    setMen(game, plusOne(game.rec.men));
    if (game.rec.men > game.ini.konkaisaikou) {
        game.ini.konkaisaikou = game.rec.men;
    }
    if (game.ini.saikouti < game.rec.men) {
        setSaikouti(game, game.rec.men);
    }
    milestone(game);
}

void make(Game& game) {
    lose(game, game.rec.makeserifu);
}

void osoi(Game& game) {
    lose(game, "敵「おそいわぁっ！」");
}

void sikirinaosi(Game& game) {
    box(game, "仕切りなおし！", "ふらいんぐ！");
    clearCounts(game);
    setMiss(game, plusOne(game.rec.miss));
    setSikirikazu(game, plusOne(game.ini.sikirikazu));
    // An exact match works because misses climb one at a time, and changeMode puts them back to 0
    // along with a new limit.
    if (game.rec.miss == game.rec.otetuki) {
        box(game, "敵「出直して来るんだな…」", "げえむおうばあ");
        endRun(game);
    }
}

void milestone(Game& game) {
    // The rung is picked once, so its bonus, credit and pass phrase still follow when the easy
    // stop puts the streak back to 0.
    const progression::Rung* rung = progression::rungFor(game.rec.men);
    if (!rung) {
        return;
    }
    setTitle(game, std::string(rung->title));
    if (rung->kazuIndex != progression::noCounter) {
        const auto index = static_cast<std::size_t>(rung->kazuIndex);
        setKazu(game, rung->kazuIndex, plusOne(game.ini.kazu[index]));
    }
    if (rung->easyStop && game.rec.modo == easyModo) {
        box(game, "おっと！イージーモードはここまででござる。ハードかノーマルで挑戦してくだされ。",
            "メッセージ");
        setMen(game, 0);
    }
    if (!rung->bonus.empty()) {
        box(game, rung->bonus, "ボーナス");
        setMiss(game, 0);
    }
    if (!rung->credit.empty()) {
        box(game, rung->credit, "お知らせ");
    }
    if (!rung->passPhrase.empty()) {
        box(game, rung->passPhrase, "おめでとう");
    }
}

} // namespace duel
