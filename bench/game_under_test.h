#pragma once

#include "stats/counters.h"
#include "tests/support/box_responder.h"
#include "tests/support/fixed_random.h"
#include "tests/support/program_folder.h"
#include "ui/form1.h"

namespace bench {

// The game's real main window, loaded and shown (offscreen) in a fresh program folder, with a
// player who answers every box at once and a signal time the bench chooses.
class GameUnderTest {
  public:
    explicit GameUnderTest(ui::SteadyNow now = ui::steadyNow());

    // A click on "勝負！" with the given signal time.
    void start(int signalTime);
    // The signal time of the next draw, such as a clash set-up makes inside a press.
    void planSignalTime(int signalTime);
    // "見切ったぁ！" pressed and released with the mouse: the press is judged on the way down.
    void press();
    // Presses until no clock runs, so the next round starts from counts of 0.
    void endRound();
    // The clock of the round that runs, or null between rounds.
    const duel::RoundClock* runningClock() const;
    const duel::DuelRecord& record() { return form.session().game().rec; }

    testing_support::ProgramFolder folder;
    testing_support::FixedRandom random;
    testing_support::BoxResponder answerer;
    ui::Form1 form;
};

} // namespace bench
