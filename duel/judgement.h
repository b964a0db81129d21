#pragma once

#include <cstdint>

namespace duel {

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

} // namespace duel
