/*
 * Plays one round of the game under each load in a fixed list and checks its tick count and
 * lateness at each wake-up. A callback fills a TickRun while the event loop runs, with a naive
 * clock counting in the same loop; the naive clock's figures are added afterwards, and the whole
 * becomes table rows and samples. The load objects live inside the function that plays the round,
 * so one scenario's load ends before the next begins. The goals are returned in the scenarios'
 * order, under the names used in the table.
 */
#include "bench/tick_accuracy.h"

#include "bench/distribution.h"
#include "bench/game_under_test.h"
#include "bench/machine_load.h"
#include "bench/naive_clock.h"

#include <QEventLoop>
#include <QTimer>
#include <optional>

namespace bench {

namespace {

const std::string& section = tickSection;

struct Scenario {
    const char* name;
    int busyThreadsPerCore;
    bool stalled;
    double p99GoalMs; // 0: no goal on lateness
};

// The stalled scenario has no lateness goal because the stall itself makes ticks late; it is still
// judged on never being early and on the exact count.
constexpr Scenario scenarios[tickScenarioCount] = {
    {"idle", 0, false, 2.0},
    {"every core busy", 1, false, 5.0},
    {"twice oversubscribed", 2, false, 16.7},
    {"stalled 25 ms every 200 ms", 0, true, 0.0},
};

// The round's signal comes at 4.4 s; the round then runs on until it is pressed.
constexpr int signalTime = 8;

struct TickRun {
    // Its size doubles as the number of ticks seen so far, which the check for gaps depends on.
    std::vector<double> latenessMs; // element i: tick i + 1
    long wakeUps = 0;
    long mergedWakeUps = 0; // ran more than one tick
    long emptyWakeUps = 0;  // ran none
    // Ticks run after a wake-up, against those due by the steady clock at its two ends.
    std::int64_t worstLost = 0;
    // Never falls below zero, as worstLost never rises above it; both at zero means the count
    // stayed within its bounds throughout.
    std::int64_t worstExtra = 0;
    long gaps = 0; // wake-ups that did not go on from the count the one before left
    // The naive figures are filled in by run once the clock has stopped, not by add.
    std::int64_t naiveTicks = 0;
    std::int64_t naiveWorstLost = 0;
    std::int64_t naiveWorstExtra = 0;
    std::int64_t naiveFinal = 0;

    void add(const duel::WakeSeen& seen, std::chrono::nanoseconds end);
};

double milliseconds(std::chrono::nanoseconds span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

std::chrono::nanoseconds steadyNow() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

// Every tick the wake-up ran is as late as the instant the wake-up was handed in.
void TickRun::add(const duel::WakeSeen& seen, std::chrono::nanoseconds end) {
    ++wakeUps;
    const std::int64_t ran = seen.ticksAfter - seen.ticksBefore;
    // The comparisons add 1 or 0, so a wake-up that ran exactly one tick raises neither counter.
    mergedWakeUps += ran > 1;
    emptyWakeUps += ran == 0;
    // This must come before the loop below appends: the size is still the count the previous
    // wake-up should have left. After a skipped tick the size stays behind, so later wake-ups can
    // count as gaps too.
    gaps += seen.ticksBefore != static_cast<std::int64_t>(latenessMs.size());
    for (std::int64_t tick = seen.ticksBefore + 1; tick <= seen.ticksAfter; ++tick) {
        // A merged wake-up gives each tick its own lateness: handed in at 276 ms, ticks 4 and 5,
        // due at 220 and 275 ms, are 56 and 1 ms late.
        latenessMs.push_back(milliseconds(seen.now - seen.origin - duel::dueTimeOfTick(tick)));
    }
    // Time passes during a wake-up, so two bounds are used: too few ticks is judged at its start,
    // too many at its end. From 274 to 276 ms the ticks due go from 4 to 5, and a count of either
    // is accepted; 3 would be one lost and 6 one extra.
    worstLost = std::min(worstLost, seen.ticksAfter - duel::ticksDue(seen.now - seen.origin));
    worstExtra = std::max(worstExtra, seen.ticksAfter - duel::ticksDue(end - seen.origin));
}

TickRun run(GameUnderTest& game, const Scenario& scenario, std::chrono::seconds length) {
    // The optionals keep a load running until this function returns, and start none for a scenario
    // that does not ask for it.
    std::optional<BusyThreads> busy;
    if (scenario.busyThreadsPerCore > 0) {
        // The number is a total over the cores: 2 per core on 8 usable cores makes 16 threads.
        busy.emplace(scenario.busyThreadsPerCore * usableCores());
    }
    std::optional<ThreadStall> stall;
    if (scenario.stalled) {
        stall.emplace(std::chrono::milliseconds(25), std::chrono::milliseconds(200));
    }

    TickRun result;
    // Set before the round starts, so that the first wake-up is seen; a missed one would show up
    // as a gap.
    game.form.session().watchWakes(
        [&result](const duel::WakeSeen& seen) { result.add(seen, steadyNow()); });
    NaiveClock naive;
    game.start(signalTime);
    naive.start();
    QEventLoop loop;
    // A precise timer, since Qt's default coarse type may be off by up to 5 percent of the length.
    QTimer::singleShot(length, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    // Taken off before endRound, so wake-ups while the round is being closed do not count, and
    // before result goes out of scope, since the callback holds a reference to it.
    game.form.session().watchWakes(nullptr);
    naive.stop();
    game.endRound();

    result.naiveTicks = naive.ticks();
    result.naiveWorstLost = naive.worstLost();
    result.naiveWorstExtra = naive.worstExtra();
    result.naiveFinal = naive.finalError();
    return result;
}

// Gives "+3", "0" and "-2": to_string supplies the minus but no plus.
std::string signedCount(std::int64_t count) {
    return (count > 0 ? "+" : "") + std::to_string(count);
}

void report(const Scenario& scenario, const std::string& name, const TickRun& run, Report& out) {
    const Distribution lateness = describe(run.latenessMs);
    // A wake-up that runs no tick came before the tick it was armed for.
    const bool neverEarly = (lateness.count == 0 || lateness.min >= 0) && run.emptyWakeUps == 0;
    const std::string figures = fixed(lateness.median, 3) + " / " + fixed(lateness.p99, 3) + " / " +
                                fixed(lateness.max, 3) + " ms (min " + fixed(lateness.min, 3) +
                                ", " + std::to_string(lateness.count) + " ticks)";
    const bool hasGoal = scenario.p99GoalMs > 0;
    // Without a lateness goal the row is still judged, on never being early alone.
    out.addGoal(section, name + ": lateness median / p99 / max", figures,
                (hasGoal ? "p99 ≤ " + fixed(scenario.p99GoalMs, 1) + " ms, " : "") + "never early",
                neverEarly && (!hasGoal || lateness.p99 <= scenario.p99GoalMs));
    // All three are needed: the bounds compare each count with the clock, while gaps shows whether
    // consecutive wake-ups join up.
    const bool exact = run.worstLost == 0 && run.worstExtra == 0 && run.gaps == 0;
    out.addGoal(section, name + ": tick count",
                (exact ? std::string("exact")
                       : "lost " + std::to_string(-run.worstLost) + ", extra " +
                             std::to_string(run.worstExtra) + ", " + std::to_string(run.gaps) +
                             " gaps") +
                    " at " + std::to_string(run.wakeUps) + " wake-ups (" +
                    std::to_string(run.mergedWakeUps) + " ran several ticks, " +
                    std::to_string(run.emptyWakeUps) + " none)",
                "= floor(elapsed / 55 ms) at every wake-up", exact);
    // The naive clock is a yardstick, so its errors never fail the run.
    out.addInfo(section, name + ": naive QTimer count",
                std::to_string(run.naiveTicks) + " events: worst lost " +
                    std::to_string(-run.naiveWorstLost) + ", worst extra " +
                    std::to_string(run.naiveWorstExtra) + ", " + signedCount(run.naiveFinal) +
                    " at the end");
    for (std::size_t i = 0; i < run.latenessMs.size(); ++i) {
        // The sample's index is the tick's number, one more than its place in the list.
        out.addSample({section, name, "lateness", static_cast<std::int64_t>(i + 1),
                       run.latenessMs[i], "ms", ""});
    }
}

// A loaded scenario names its total of threads, as in "twice oversubscribed (16 threads)" on 8
// usable cores, so the name differs between machines.
std::string scenarioName(const Scenario& scenario) {
    if (scenario.busyThreadsPerCore == 0) {
        return scenario.name;
    }
    return std::string(scenario.name) + " (" +
           std::to_string(scenario.busyThreadsPerCore * usableCores()) + " threads)";
}

} // namespace

std::vector<LatenessGoal> measureTickAccuracy(std::chrono::seconds length, Report& out,
                                              Progress& progress) {
    std::vector<LatenessGoal> goals;
    // One game serves all scenarios, so each run has to end its round before the next one starts
    // another.
    GameUnderTest game;
    for (const Scenario& scenario : scenarios) {
        const std::string name = scenarioName(scenario);
        progress.begin("tick accuracy: " + name, length);
        report(scenario, name, run(game, scenario, length), out);
        // The name is the one passed to report, so a caller can match goals with samples by it; a
        // goal of 0 is passed on as it is.
        goals.push_back({name, scenario.p99GoalMs});
    }
    out.addNote("Tick accuracy: one first round of the real Form1 per scenario (signal time 8), "
                "woken by its own one-shot timer on the steady clock and watched through "
                "Session::watchWakes. Lateness: each tick the wake-up ran, the instant the "
                "wake-up was handed in less the tick's due time (origin + n × 55 ms); a wake-up "
                "that runs no tick counts as early. The count is checked at every wake-up: the "
                "ticks run must lie between those due at the instant handed in and at the steady "
                "clock read as the watch is called, and go on from the count the wake-up before "
                "left. The naive clock, a repeating 55 ms QTimer of the default type whose "
                "events are counted, runs beside it in the same event loop.");
    return goals;
}

} // namespace bench
