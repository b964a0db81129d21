#pragma once

#include "duel/game.h"

#include <optional>

namespace duel {

// A press of cmdKiru: stops the clocks, sets the enemy's speed and judges the press.
void press(Game& game);

// The judgements, the five outcomes and the milestone step that ends a win.
void hantei(Game& game);
void seriaihantei(Game& game);
void seriai(Game& game);
void kati(Game& game);
void make(Game& game);
void osoi(Game& game);
void sikirinaosi(Game& game);
void milestone(Game& game);

enum class Outcome { sikirinaosi, kati, seriai, make, osoi };

// Rows: the big count less than, equal to, greater than the signal time.
// Columns: the small count less than, equal to, greater than the enemy's speed.
using JudgementTable = Outcome[3][3];

// hantei: the first round.
constexpr JudgementTable hanteiTable = {
    {Outcome::sikirinaosi, Outcome::sikirinaosi, Outcome::sikirinaosi},
    {Outcome::kati, Outcome::seriai, Outcome::make},
    {Outcome::osoi, Outcome::osoi, Outcome::osoi},
};

// seriaihantei: the clash round is stricter; an early press there is a loss, not a false start.
constexpr JudgementTable seriaihanteiTable = {
    {Outcome::make, Outcome::make, Outcome::make},
    {Outcome::kati, Outcome::make, Outcome::make},
    {Outcome::osoi, Outcome::osoi, Outcome::osoi},
};

constexpr int compare(std::int16_t a, std::int16_t b) {
    return a < b ? 0 : (a == b ? 1 : 2);
}

constexpr Outcome judge(const JudgementTable& table, std::int16_t kaundai, std::int16_t signalTime,
                        std::int16_t kaunta, std::int16_t muzukasisa) {
    return table[compare(kaundai, signalTime)][compare(kaunta, muzukasisa)];
}

// The enemy's speed by streak: fixed at 0 and 1, the mode's speeds from 2 on; above 1000 the
// previous press's speed stays (empty).
std::optional<std::int16_t> enemySpeed(const DuelRecord& rec);

} // namespace duel
