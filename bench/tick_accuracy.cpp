#include "bench/tick_accuracy.h"

#include "bench/distribution.h"
#include "bench/machine_load.h"
#include "bench/naive_clock.h"
#include "bench/wake_watch.h"
#include "duel/tick_schedule.h"
#include "ui/round_clock.h"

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

constexpr Scenario scenarios[tickScenarioCount] = {
    {"idle", 0, false, 2.0},
    {"every core busy", 1, false, 5.0},
    {"twice oversubscribed", 2, false, 16.7},
    {"stalled 25 ms every 200 ms", 0, true, 0.0},
};

struct TickRun {
    std::vector<double> latenessMs; // element i: tick i + 1
    long wakeUps = 0;
    long mergedWakeUps = 0; // ran more than one tick
    long emptyWakeUps = 0;  // ran none
    // Ticks run after a wake-up, against those due by the steady clock at its two ends.
    std::int64_t worstLost = 0;
    std::int64_t worstExtra = 0;
    std::int64_t naiveTicks = 0;
    std::int64_t naiveWorstLost = 0;
    std::int64_t naiveWorstExtra = 0;
    std::int64_t naiveFinal = 0;
};

double milliseconds(std::chrono::nanoseconds span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

std::chrono::nanoseconds steadyNow() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

TickRun run(const Scenario& scenario, std::chrono::seconds length) {
    std::optional<BusyThreads> busy;
    if (scenario.busyThreadsPerCore > 0) {
        busy.emplace(scenario.busyThreadsPerCore * usableCores());
    }
    std::optional<ThreadStall> stall;
    if (scenario.stalled) {
        stall.emplace(std::chrono::milliseconds(25), std::chrono::milliseconds(200));
    }

    TickRun result;
    std::chrono::nanoseconds countsFrom{};
    // The step runs after the count has gone up, so ticksRun() is the number of its tick.
    ui::RoundClock clock(ui::steadyNow(), [&] {
        const auto due = countsFrom + duel::dueTimeOfTick(clock.ticksRun());
        result.latenessMs.push_back(milliseconds(steadyNow() - due));
    });
    std::int64_t ticksBefore = 0;
    WakeWatch watch(clock, [&](std::chrono::nanoseconds before, std::chrono::nanoseconds after) {
        const std::int64_t ticks = clock.ticksRun();
        const std::int64_t ran = ticks - std::exchange(ticksBefore, ticks);
        result.mergedWakeUps += ran > 1;
        result.emptyWakeUps += ran == 0;
        result.worstLost = std::min(result.worstLost, ticks - duel::ticksDue(before - countsFrom));
        result.worstExtra = std::max(result.worstExtra, ticks - duel::ticksDue(after - countsFrom));
    });
    NaiveClock naive;

    clock.setOn(true);
    countsFrom = clock.origin();
    naive.start();
    QEventLoop loop;
    QTimer::singleShot(length, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    clock.setOn(false);
    naive.stop();

    result.wakeUps = watch.wakeUps();
    result.naiveTicks = naive.ticks();
    result.naiveWorstLost = naive.worstLost();
    result.naiveWorstExtra = naive.worstExtra();
    result.naiveFinal = naive.finalError();
    return result;
}

std::string signedCount(std::int64_t count) {
    return (count > 0 ? "+" : "") + std::to_string(count);
}

void report(const Scenario& scenario, const std::string& name, const TickRun& run, Report& out) {
    const Distribution lateness = describe(run.latenessMs);
    const bool neverEarly = lateness.count == 0 || lateness.min >= 0;
    const std::string figures = fixed(lateness.median, 3) + " / " + fixed(lateness.p99, 3) + " / " +
                                fixed(lateness.max, 3) + " ms (min " + fixed(lateness.min, 3) +
                                ", " + std::to_string(lateness.count) + " ticks)";
    const bool hasGoal = scenario.p99GoalMs > 0;
    out.addGoal(section, name + ": lateness median / p99 / max", figures,
                (hasGoal ? "p99 ≤ " + fixed(scenario.p99GoalMs, 1) + " ms, " : "") + "never early",
                neverEarly && (!hasGoal || lateness.p99 <= scenario.p99GoalMs));
    const bool exact = run.worstLost == 0 && run.worstExtra == 0;
    out.addGoal(section, name + ": tick count",
                (exact ? std::string("exact")
                       : "lost " + std::to_string(-run.worstLost) + ", extra " +
                             std::to_string(run.worstExtra)) +
                    " at " + std::to_string(run.wakeUps) + " wake-ups (" +
                    std::to_string(run.mergedWakeUps) + " ran several ticks, " +
                    std::to_string(run.emptyWakeUps) + " none)",
                "= floor(elapsed / 55 ms) at every wake-up", exact);
    out.addInfo(section, name + ": naive QTimer count",
                std::to_string(run.naiveTicks) + " events: worst lost " +
                    std::to_string(-run.naiveWorstLost) + ", worst extra " +
                    std::to_string(run.naiveWorstExtra) + ", " + signedCount(run.naiveFinal) +
                    " at the end");
    for (std::size_t i = 0; i < run.latenessMs.size(); ++i) {
        out.addSample({section, name, "lateness", static_cast<std::int64_t>(i + 1),
                       run.latenessMs[i], "ms", ""});
    }
}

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
    for (const Scenario& scenario : scenarios) {
        const std::string name = scenarioName(scenario);
        progress.begin("tick accuracy: " + name, length);
        report(scenario, name, run(scenario, length), out);
        goals.push_back({name, scenario.p99GoalMs});
    }
    out.addNote("Tick accuracy: lateness is when each tick's step ran, after its due time "
                "(origin + n × 55 ms) on the steady clock. The count is checked at every wake-up "
                "of the clock's timer: ticks run must lie between the ticks due at the wake-up's "
                "start and at its end. The naive clock, a repeating 55 ms QTimer of the default "
                "type whose events are counted, runs beside it in the same event loop.");
    return goals;
}

} // namespace bench
