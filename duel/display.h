#pragma once

#include "duel/game.h"

#include <string>

// Each value with a display slot is changed only through these, so that its slot is rewritten
// in the same step and always shows the value.
namespace duel {

std::string decimal(std::int16_t value);

void setMen(Game& game, std::int16_t men);
void setMiss(Game& game, std::int16_t miss);
void setSaikouti(Game& game, std::int16_t saikouti);
void setAsondakazu(Game& game, std::int16_t asondakazu);
void setKazu(Game& game, int index, std::int16_t count);
void setSikirikazu(Game& game, std::int16_t sikirikazu);

// The run ends: streak and misses back to 0, the order of the rewrites as the game does it.
void endRun(Game& game);

// Every stored counter shown in its slot, in the order of the file.
void showStoredCounters(Game& game);

void setTitle(Game& game, const std::string& title);
void clearCounts(Game& game);

} // namespace duel
