#pragma once

#include "duel/game.h"
#include "stats/profile_file.h"

#include <string>

namespace duel {

// Who ends the session: the player can answer a box at the close; the system (a logout, a
// signal, the display going away) cannot wait for one.
enum class CloseBy { player, system };

// The text of the box that says a save failed: the cause in its own line, then the question.
std::string failedSaveText(stats::SaveResult result);

// The statistics steps of the main window: the load at its start-up, the save at its close and
// the menu's erase.
class Statistics {
  public:
    // Fills the counters from Data.ini in the program folder and shows them. An empty or
    // non-numeric value gives the "Data.ini" report and ends the program; nothing is written.
    void load(Game& game);

    // Counts one more play and writes the thirteen counters from their display slots. After a
    // start-up that never loaded the counters it writes nothing: the slots then hold no
    // numbers, and writing them would leave a file the next start rejects.
    // When the file cannot be written, a player's close says why in a box and asks whether to
    // try again (Yes) or to end without saving (No); a system's close ends without a word.
    void save(Game& game, CloseBy by);

    // After a Yes, every stored counter is 0 in memory; the file changes only at the next save.
    void erase(Game& game);

  private:
    bool loaded_ = false;
};

} // namespace duel
