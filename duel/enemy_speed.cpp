/*
 * Finds the enemy's speed for the current streak by walking a table of streak ranges; the matching
 * row gives either its own number or, through a member pointer, a speed the mode stored in the
 * record.
 */
#include "duel/enemy_speed.h"

namespace duel {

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

} // namespace

std::optional<std::int16_t> enemySpeed(const DuelRecord& rec) {
    for (const SpeedRow& row : speedTable) {
        if (rec.men >= row.fromStreak && rec.men <= row.toStreak) {
            // At streak 1 this is the fixed 7, at streak 3 rec.muzukasisa3.
            return row.modeSpeed ? rec.*row.modeSpeed : row.fixedSpeed;
        }
    }
    return std::nullopt;
}

} // namespace duel
