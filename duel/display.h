#pragma once

#include "duel/game.h"

#include <optional>
#include <string>

// Each value with a display slot is changed only through these, so that its slot is rewritten
// in the same step and always shows the value.
namespace duel {

std::string decimal(std::int16_t value);

// The slot's text, kept by the core and written to the window in the same step.
void show(Game& game, Slot slot, std::string text);

// Enables or disables a button; the keyboard then goes to the button that can act.
void setButton(Game& game, Button button, bool enabled);

// A keyboard player never needs the mouse: "見切ったぁ！" while a round runs, "勝負！" between
// rounds; none while neither is enabled (the window keeps the keyboard where it is).
std::optional<Button> keyboardButton(const Game& game);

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
