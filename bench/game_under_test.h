#pragma once

#include "bench/box_answerer.h"
#include "bench/planned_random.h"
#include "bench/program_folder.h"
#include "duel/counters.h"
#include "ui/main_window.h"

#include <optional>

namespace bench {

// The real main window with one look inside: the counts at the instant a press starts judging.
// The press switches Timer1 off before anything else, right after its own catch-up, so the
// counts at that switch are the ones it judges.
class WatchedForm : public ui::Form1 {
  public:
    using Form1::Form1;

    void setClock(duel::Clock clock, bool on) override;
    // Forgets what was seen and keeps the counts at the next switch-off of Timer1.
    void watchNextSwitchOff();
    // 10 × the big count + the small count, once seen.
    std::optional<std::int64_t> countsSeen() const { return seen_; }

  private:
    bool watching_ = false;
    std::optional<std::int64_t> seen_;
};

// The game's real main window, loaded and shown (offscreen) in a fresh program folder, with a
// player who answers every box at once and a signal time the bench chooses.
class GameUnderTest {
  public:
    explicit GameUnderTest(ui::SteadyNow now = ui::steadyNow());

    // A click on "勝負！" with the given signal time.
    void start(int signalTime);
    // "見切ったぁ！" pressed and released with the mouse: the press is judged on the way down.
    void press();
    // Presses until no clock runs, so the next round starts from counts of 0.
    void endRound();
    // The clock of the round that runs, or null between rounds.
    ui::RoundClock* runningClock();
    const duel::DuelRecord& record() { return form.game().rec; }

    ProgramFolder folder;
    duel::Counters ini;
    PlannedRandom random;
    BoxAnswerer answerer;
    WatchedForm form;
};

} // namespace bench
