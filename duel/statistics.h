#pragma once

#include "duel/game.h"
#include "duel/session_window.h"
#include "stats/store.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace duel {

// Who ends the session: the player can answer a box at the close; the system (a logout, a
// signal, the display going away) cannot wait for one.
enum class CloseBy { player, system };

// The text of the box that says a save failed: the cause in its own line, then the question.
std::string failedSaveText(stats::SaveResult result);

// How this copy stands at its save towards the other copies of the game on its folder.
enum class SaveTurn {
    sole,          // no other copy has written Data.ini since the load
    gather,        // another copy took the folder over meanwhile and has ended: add to its plays
    othersPlaying, // another copy plays on the folder now; only it may write the file
};

// A report box of the rules: its text and its title.
struct Report {
    std::string_view text;
    std::string_view title;
};

// The report the load gives before it ends the program, when it would refuse the Data.ini in
// folder (ending with a separator); none when the game would load it. The load's own rule, for
// a file to be checked before it is kept (the page's import).
std::optional<Report> loadRefusal(const std::string& folder);

// The statistics steps of the main window: the load at its start-up, the save at its close and
// the menu's erase.
class Statistics {
  public:
    // The platform's own step after a file was written, that makes it last (the page's browser
    // storage); its failure is the write's.
    using Commit = std::function<stats::SaveResult()>;

    // From now on every write is followed by commit, and keepCurrent writes.
    void storeEveryPlay(Commit commit) { commit_ = std::move(commit); }
    // True once keepCurrent writes: with storeEveryPlay, after the load.
    bool keepsCurrent() const { return loaded_ && commit_; }

    // Fills the counters from Data.ini in the program folder and shows them. An empty or
    // non-numeric value gives the "Data.ini" report and ends the program; nothing is written.
    void load(Game& game);

    // Counts one more play and writes the thirteen counters from their display slots. After a
    // start-up that never loaded the counters it writes nothing: the slots then hold no
    // numbers, and writing them would leave a file the next start rejects.
    // When the file cannot be written, a player's close says why in a box and asks whether to
    // try again (Yes) or to end without saving (No); a system's close ends without a word. A
    // system end that comes while that box is up (window ending) tries once more, as the cause
    // may be mended. A copy whose folder was taken over by another copy meanwhile adds its
    // session to what that one stored (an erase in this session erases that too), and every
    // write of it waits while the other still plays.
    void save(Game& game, CloseBy by, const SessionWindow& window);

    // With storeEveryPlay: writes what a save at this moment would write, when that is not what
    // the file holds already, so that an end with no time left to save keeps the same file. The
    // counters in memory stay as they are; a write that fails is tried again by the next one and
    // by the close, which says so.
    void keepCurrent(Game& game);
    // The end without a save (and a failed save's No): the file as the load found it, once
    // this run has changed it and unless this run's last write put it back already.
    void putBack(Game& game);

    // After a Yes, every stored counter is 0 in memory; the file changes only at the next save
    // (with storeEveryPlay, the next keepCurrent).
    void erase(Game& game);

    // Asked before each write; without it this copy is the folder's only one.
    void askSaveTurn(std::function<SaveTurn()> ask) { askSaveTurn_ = std::move(ask); }

    // What the steps change here besides the counters, for running a step again from its start.
    struct State {
        bool erased = false;
    };
    const State& state() const { return state_; }
    void restore(const State& state) { state_ = state; }

  private:
    stats::SaveResult write(Game& game, const stats::StoredTexts& texts);

    bool loaded_ = false;
    stats::Counters found_;                     // as the load found them
    bool changed_ = false;                      // this run has changed the file
    std::optional<stats::StoredTexts> written_; // what this run's last write left, if it saved
    Commit commit_;
    std::function<SaveTurn()> askSaveTurn_;
    State state_;
};

} // namespace duel
