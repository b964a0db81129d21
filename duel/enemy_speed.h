#pragma once

#include "duel/record.h"

#include <cstdint>
#include <optional>

namespace duel {

// The enemy's speed by streak: fixed at 0 and 1, the mode's speeds from 2 on; above 1000 the
// previous press's speed stays (empty).
std::optional<std::int16_t> enemySpeed(const DuelRecord& rec);

} // namespace duel
