#pragma once

#include "duel/game.h"
#include "stats/store.h"

#include <functional>
#include <optional>

namespace duel {

// Who ends the session: the player can answer a box at the close; the system (a logout, a
// signal, the display going away) cannot wait for one.
enum class CloseBy { player, system };

// The statistics steps of the main window: the load at its start-up, the save at its close and
// the menu's erase.
class Statistics {
  public:
    // The platform's own step after a file was written, that makes it last (the page's browser
    // storage); its failure is the write's.
    using Commit = std::function<stats::SaveResult()>;

    // From now on every write is followed by commit, and keepCurrent writes.
    void storeEveryPlay(Commit commit) { commit_ = std::move(commit); }

    // Fills the counters from Data.ini in the program folder and shows them. An empty or
    // non-numeric value gives the "Data.ini" report and ends the program; nothing is written.
    void load(Game& game);

    // Counts one more play and writes the thirteen counters from their display slots. After a
    // start-up that never loaded the counters it writes nothing: the slots then hold no
    // numbers, and writing them would leave a file the next start rejects.
    // When the file cannot be written, a player's close says why in a box and asks whether to
    // try again (Yes) or to end without saving (No); a system's close ends without a word.
    void save(Game& game, CloseBy by);

    // With storeEveryPlay: writes what a save at this moment would write, when that is not what
    // the file holds already, so that an end with no time left to save keeps the same file. The
    // counters in memory stay as they are; a write that fails is tried again by the next one and
    // by the close, which says so.
    void keepCurrent(Game& game);
    // The end without a save (and a failed save's No): the file as the load found it, once
    // this run has changed it.
    void putBack(Game& game);

    // After a Yes, every stored counter is 0 in memory; the file changes only at the next save
    // (with storeEveryPlay, the next keepCurrent).
    void erase(Game& game);

  private:
    stats::SaveResult write(Game& game, const stats::StoredTexts& texts);

    bool loaded_ = false;
    stats::Counters found_;                     // as the load found them
    bool changed_ = false;                      // this run has changed the file
    std::optional<stats::StoredTexts> written_; // what the file holds since this run wrote it
    Commit commit_;
};

} // namespace duel
