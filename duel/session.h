#pragma once

#include "duel/game.h"
#include "duel/press_instant.h"
#include "duel/random_source.h"
#include "duel/session_window.h"
#include "duel/statistics.h"
#include "forms/menu.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace duel {

// When the core next needs to be woken; none while both clocks are off.
using Wake = std::optional<Instant>;

// What one wake-up did to a clock that was on: for watching the clock from outside.
struct WakeSeen {
    Clock clock;
    Instant now;    // the instant the wake-up was handed in with
    Instant origin; // the instant the clock counts from
    std::int64_t ticksBefore;
    std::int64_t ticksAfter;
};

// The main window's core: it owns the duel record and the two clocks, and turns what the front
// end reports into the rule steps, in the game's order. A front end calls these from its events
// and arms a one-shot wake-up at the instant each call answers with (or disarms it on none).
// The calls may nest: a message box opened by one keeps the front end's events flowing, and the
// wake-ups that arrive meanwhile are handled at once. Each call is a step; the outermost one in
// progress is the one the front end's own event loop made.
class Session {
  public:
    // The game's own counters and a random source reseeded from the clock.
    explicit Session(FrontEnd& ui);
    // Draws the signal times from random instead, as tests do.
    Session(FrontEnd& ui, RandomSource& random);

    // For a front end whose end may leave no time for a save (the page, which a tab's close ends
    // at once): after every step the file holds what a close would save then, each write made
    // to last by commit, whose failure is the save's, and before a step shows a box the file
    // holds what a system end in that box would save (the outcome on show counted). An end
    // without a save ("終了(&Q)", a fatal report) puts back the file the load found.
    void storeEveryPlay(Statistics::Commit commit);

    // The window's load: the start-up with the statistics load. programFolder ends with a
    // separator.
    void load(const std::string& programFolder);
    // A click on "勝負！"; the round's clock counts from its instant.
    Wake startClicked(Press click);
    // "見切ったぁ！" went down: the ticks due by the press's instant run first, then it is judged.
    Wake strikePressed(Press press);
    // A game button acted as its table says: "勝負！" clicked, or "見切ったぁ！" gone down.
    Wake buttonActed(Button button, Press press);
    // The front end's wake-up: runs every tick due by now.
    Wake woken(Instant now);
    // A menu entry's command.
    Wake command(forms::Command command);
    // The main window is closing: the save first, then both clocks stop, then the folder goes
    // free (releaseFolderAtClose). Only the first request does anything, however many ways the
    // close is asked for. What follows is the same on every front end: the main window goes, and
    // it alone; the windows opened beside it (the statistics, the note, the version information)
    // stay open until each is closed, and the program ends when its last window has gone.
    void closeRequested(CloseBy by = CloseBy::player);
    // The system ends the game (a signal, the logout, Windows ending the session). Between steps
    // the close runs at once with CloseBy::system and the program ends. During a step, the box
    // or the story open now is closed, every box the step still asks is answered with its kind's
    // unchanged answer without being shown, and the close and the end follow as soon as the
    // outermost step has returned: the outcome on show when the end came is counted.
    void systemEnds();
    // The window went away with the system (the display is gone) and the process is ending under
    // the step in progress, which cannot return to it: that step is run again from its start
    // with no window, its boxes answered as they were and the one open then unchanged, so the
    // outcome on show is counted, and the close saves. Between steps only the close runs. Returns
    // for the caller to end the process; a fatal report in the step ends it without a save.
    void windowGone();
    // True while a step is in progress, as it is while one of its boxes or the story is open.
    bool stepInProgress() const { return depth_ > 0; }

    Wake nextWake() const;
    // The instant the running round's signal first shows: the first tick that finds the big
    // count at the signal time. None when no round is waiting for its signal. For tests that
    // move the clock to the signal instead of racing it.
    Wake signalDue() const;
    Game& game() { return game_; }
    const Game& game() const { return game_; }
    // Asked at the save whether another copy of the game took the folder over (a front end with
    // a single-copy guard that can be taken over answers it).
    void askSaveTurn(std::function<SaveTurn()> ask) { statistics_.askSaveTurn(std::move(ask)); }
    // Run once the close has saved, on whatever path it came (the player, the system, the window
    // gone): the single-copy guard lets the folder go, so that a new start plays at once while
    // the windows beside the main window stay open. A front end with such a guard sets it.
    void releaseFolderAtClose(std::function<void()> release) {
        releaseFolder_ = std::move(release);
    }
    // Called after every wake-up that found a clock on.
    void watchWakes(std::function<void(const WakeSeen&)> watch) { watch_ = std::move(watch); }

  private:
    // What a step may change, as it was when the outermost step in progress began.
    struct StepStart {
        DuelRecord rec;
        stats::Counters ini;
        std::array<RoundClock, 2> clocks;
        Instant now;
        SlotTexts shown;
        std::array<bool, 2> enabled;
        Statistics::State statistics;
        bool closed;
    };

    StepStart current() const;
    void restore(const StepStart& at);
    // The step in progress run again from its start without the window, as a system end in the
    // box about to show would finish it, and what its close would save written; then everything
    // is as it was and the box shows.
    void keepEndInBox();
    // Runs one step; once the outermost step of a system end has returned, the close and the end.
    template <class Step> Wake step(Step run);
    void runCommand(forms::Command command);
    void close(CloseBy by);
    // A rule ends the program; without the close's save, the file goes back to what the load found.
    void programEnds();
    [[noreturn]] void endForSystem();
    void catchUp(Instant now);
    // Every step ends with the keyboard on the button that can act.
    Wake answered();

    ClockSeededRandom clockRandom_;
    stats::Counters counters_;
    SessionWindow window_;
    Game game_;
    Statistics statistics_;
    std::function<void(const WakeSeen&)> watch_;
    std::function<void()> releaseFolder_;
    bool closed_ = false;
    int depth_ = 0;
    bool rehearsing_ = false; // keepEndInBox runs the step again
    StepStart stepStart_{};
    std::function<void()> stepInProgress_; // the outermost one, while it runs
};

} // namespace duel
