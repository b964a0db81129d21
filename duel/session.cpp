#include "duel/session.h"

#include "duel/display.h"
#include "duel/mode.h"
#include "duel/press.h"
#include "duel/round.h"
#include "duel/startup.h"
#include "stats/statistics_window.h"

#include <utility>

namespace duel {

namespace {

using TickStep = void (*)(Game&);

struct ClockRow {
    Clock clock;
    TickStep step;
};

// Caught up in this order; only one of them is on at a time.
constexpr ClockRow clockRows[] = {
    {Clock::Timer1, tickTimer1},
    {Clock::Timer2, tickTimer2},
};

// Counts a step in for as long as it runs, also when it ends the program in a test; the
// outermost one is kept as the step in progress meanwhile.
class Nesting {
  public:
    Nesting(int& depth, std::function<void()>& inProgress, std::function<void()> step)
        : depth_(depth), inProgress_(inProgress) {
        if (depth_++ == 0) {
            inProgress_ = std::move(step);
        }
    }
    ~Nesting() {
        if (--depth_ == 0) {
            inProgress_ = nullptr;
        }
    }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

  private:
    int& depth_;
    std::function<void()>& inProgress_;
};

} // namespace

Session::Session(FrontEnd& ui) : Session(ui, clockRandom_) {}

Session::Session(FrontEnd& ui, RandomSource& random)
    : window_(ui, [this] { programEnds(); }), game_{{}, counters_, window_, random} {}

void Session::storeEveryPlay(Statistics::Commit commit) {
    statistics_.storeEveryPlay(std::move(commit));
    // Only before a box of the outermost step. A box over another window (a tick's report while
    // a box or the story is up) would rehearse that same step again, to no new file, and on the
    // page a write's wait there leaves the box under it answerable, an answer no loop would take.
    window_.beforeShowingBox([this] {
        if (depth_ == 1) {
            keepEndInBox();
        }
    });
}

Session::StepStart Session::current() const {
    return {game_.rec,   counters_,     game_.clocks,        game_.now,
            game_.shown, game_.enabled, statistics_.state(), closed_};
}

void Session::restore(const StepStart& at) {
    game_.rec = at.rec;
    counters_ = at.ini;
    game_.clocks = at.clocks;
    game_.now = at.now;
    game_.shown = at.shown;
    game_.enabled = at.enabled;
    statistics_.restore(at.statistics);
    closed_ = at.closed;
}

// A box inside a step waits for the player, and the page may end under it with no time to save.
// The close's own box is left out: its step has saved or is saving.
void Session::keepEndInBox() {
    const std::function<void()> again = stepInProgress_;
    if (!again || closed_ || !statistics_.keepsCurrent()) {
        return;
    }
    const StepStart shownNow = current();
    const std::function<void(const WakeSeen&)> watch = std::exchange(watch_, nullptr);
    window_.withoutWindow([&] {
        restore(stepStart_);
        bool ended = false;
        rehearsing_ = true;
        try {
            again();
        } catch (const SessionWindow::Ended&) {
            ended = true;
        }
        rehearsing_ = false;
        // Written only out of the try: the page's storage suspends the module, which it cannot do
        // from inside one.
        if (ended) {
            statistics_.putBack(game_); // a rule ended the program, as such an end leaves the file
        } else if (!closed_) {
            statistics_.keepCurrent(game_);
        }
    });
    watch_ = watch;
    restore(shownNow);
}

template <class Step> Wake Session::step(Step run) {
    if (depth_ == 0) {
        window_.stepBegins();
        stepStart_ = current();
    }
    {
        const Nesting nesting(depth_, stepInProgress_, [&run] { run(); });
        run();
    }
    if (depth_ == 0 && window_.ending()) {
        endForSystem();
    }
    if (!closed_ && stepInProgress()) {
        // A step inside another one's box (a wake-up meanwhile) leaves the file as an end in that
        // box would save it.
        keepEndInBox();
    } else if (!closed_) {
        statistics_.keepCurrent(game_);
    }
    return answered();
}

void Session::load(const std::string& programFolder) {
    step([&] { startUp(game_, programFolder, [this] { statistics_.load(game_); }); });
}

Wake Session::startClicked(Press click) {
    return step([&] {
        game_.now = click.at();
        startRound(game_);
    });
}

Wake Session::strikePressed(Press pressed) {
    return step([&] {
        catchUp(pressed.at());
        press(game_);
    });
}

Wake Session::buttonActed(Button button, Press press) {
    return button == Button::cmdStart ? startClicked(press) : strikePressed(press);
}

Wake Session::woken(Instant now) {
    return step([&] { catchUp(now); });
}

Wake Session::command(forms::Command command) {
    return step([&] { runCommand(command); });
}

void Session::runCommand(forms::Command command) {
    switch (command) {
    case forms::Command::easy:
        changeMode(game_, progression::Mode::easy);
        break;
    case forms::Command::normal:
        changeMode(game_, progression::Mode::normal);
        break;
    case forms::Command::hard:
        changeMode(game_, progression::Mode::hard);
        break;
    case forms::Command::data:
        game_.ui.showStatistics(stats::statisticsWindowTexts(game_.ini));
        break;
    case forms::Command::story:
        game_.ui.showInformation(forms::Information::story);
        break;
    case forms::Command::note:
        game_.ui.showInformation(forms::Information::note);
        break;
    case forms::Command::version:
        game_.ui.showInformation(forms::Information::version);
        break;
    case forms::Command::erase:
        statistics_.erase(game_);
        break;
    case forms::Command::end:
        game_.ui.endProgram(0);
    case forms::Command::submenu:
        break;
    }
}

void Session::closeRequested(CloseBy by) {
    step([&] { close(by); });
}

void Session::systemEnds() {
    window_.systemEnds();
    if (stepInProgress()) {
        window_.closeBlockingWindows();
        return;
    }
    endForSystem();
}

void Session::windowGone() {
    window_.windowGone();
    if (const std::function<void()> again = stepInProgress_) {
        restore(stepStart_);
        try {
            again();
        } catch (const SessionWindow::Ended&) {
            return;
        }
    }
    close(CloseBy::system);
}

void Session::endForSystem() {
    close(CloseBy::system);
    window_.endProgram(0);
}

void Session::programEnds() {
    if (!closed_ && !rehearsing_) {
        statistics_.putBack(game_);
    }
}

void Session::close(CloseBy by) {
    // The system may ask again after the close box did: one close, one save.
    if (std::exchange(closed_, true)) {
        return;
    }
    statistics_.save(game_, by, window_);
    // A round left running would go on ticking behind a window that is gone while another
    // window keeps the program alive.
    setClock(game_, Clock::Timer1, false);
    setClock(game_, Clock::Timer2, false);
    if (releaseFolder_) {
        releaseFolder_();
    }
}

Wake Session::answered() {
    if (const std::optional<Button> focus = keyboardButton(game_)) {
        game_.ui.focusOn(*focus);
    }
    return nextWake();
}

Wake Session::nextWake() const {
    Wake next;
    for (const RoundClock& clock : game_.clocks) {
        const Wake due = clock.nextTick();
        if (due && (!next || *due < *next)) {
            next = due;
        }
    }
    return next;
}

Wake Session::signalDue() const {
    const DuelRecord& rec = game_.rec;
    const Wake next = nextWake();
    const int signalTime = rec.seri ? rec.randamu2 : rec.randamu;
    if (!next || rec.kaundai > signalTime) {
        return std::nullopt;
    }
    return *next + tickPeriod * (10 * (signalTime - rec.kaundai) - rec.kaunta);
}

// A tick step may switch its clock off or end the program; the loop stops at once when it does.
void Session::catchUp(Instant now) {
    if (now > game_.now) {
        game_.now = now;
    }
    for (const ClockRow& row : clockRows) {
        RoundClock& clock = game_.clock(row.clock);
        if (!clock.isOn()) {
            continue;
        }
        const std::int64_t before = clock.ticksRun();
        while (clock.takeDueTick(now)) {
            row.step(game_);
        }
        if (watch_) {
            watch_({row.clock, now, clock.origin(), before, clock.ticksRun()});
        }
    }
}

} // namespace duel
