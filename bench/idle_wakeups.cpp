#include "bench/idle_wakeups.h"

#include "bench/game_under_test.h"
#include "bench/wake_timer_count.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <ctime>

namespace bench {

namespace {

using std::chrono::milliseconds;

const std::string section = "Idle wake-ups (real Form1, real clock)";

// Busy waiting would show as CPU time; a thread that sleeps uses next to none.
constexpr double busyCpuShare = 0.01;

std::chrono::nanoseconds threadCpuTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

struct Window {
    long clockWakeUps = 0;  // wake-ups of the window's wake timer, with a clock on or not
    long coreWakeUps = 0;   // those the core reported as finding a clock on
    long threadWakeUps = 0; // every wake-up of the thread's event loop, whatever woke it
    std::int64_t ticks = 0;
    double cpuMs = 0;
    double wallMs = 0;
};

// Counts from start() to stop(): the wake timer's wake-ups, those that reached a running clock,
// the thread's wake-ups, the ticks run by the first round's clock, and the thread's CPU time.
class Meter {
  public:
    explicit Meter(GameUnderTest& game) : game_(game) {
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                         &timer_, [this] { ++threadWakeUps_; });
        game.form.session().watchWakes([this](const duel::WakeSeen&) { ++coreWakeUps_; });
    }
    ~Meter() { game_.form.session().watchWakes(nullptr); }
    Meter(const Meter&) = delete;
    Meter& operator=(const Meter&) = delete;

    void start() {
        at_ = now();
        cpuStart_ = threadCpuTime();
        wallStart_ = std::chrono::steady_clock::now();
    }

    Window stop() const {
        const auto cpu = threadCpuTime() - cpuStart_;
        const auto wall = std::chrono::steady_clock::now() - wallStart_;
        const Window end = now();
        return {end.clockWakeUps - at_.clockWakeUps,
                end.coreWakeUps - at_.coreWakeUps,
                end.threadWakeUps - at_.threadWakeUps,
                end.ticks - at_.ticks,
                std::chrono::duration<double, std::milli>(cpu).count(),
                std::chrono::duration<double, std::milli>(wall).count()};
    }

  private:
    Window now() const {
        return {timer_.wakeUps(), coreWakeUps_, threadWakeUps_,
                game_.form.clock(duel::Clock::Timer1).ticksRun()};
    }

    GameUnderTest& game_;
    WakeTimerCount timer_;
    long coreWakeUps_ = 0;
    long threadWakeUps_ = 0;
    Window at_;
    std::chrono::nanoseconds cpuStart_{};
    std::chrono::steady_clock::time_point wallStart_{};
};

void runFor(milliseconds span) {
    QEventLoop loop;
    QTimer::singleShot(span, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

Window betweenRounds(Meter& meter, milliseconds span) {
    meter.start();
    runFor(span);
    return meter.stop();
}

// A false start opens "仕切りなおし！" after the press has switched both clocks off; the box
// is held open while the meter runs, from a moment after it has been drawn.
Window withBoxOpen(GameUnderTest& game, Meter& meter, milliseconds span) {
    const milliseconds settle(200);
    Window window;
    game.answerer.think = settle + span;
    game.answerer.onShown = [&meter, settle] {
        QTimer::singleShot(settle, [&meter] { meter.start(); });
    };
    game.answerer.beforeAnswer = [&] { window = meter.stop(); };
    game.start(8);
    game.press();
    game.answerer.think = milliseconds(0);
    game.answerer.onShown = nullptr;
    game.answerer.beforeAnswer = nullptr;
    return window;
}

Window duringRound(GameUnderTest& game, Meter& meter, milliseconds span) {
    game.start(8);
    meter.start();
    runFor(span);
    const Window window = meter.stop();
    game.endRound();
    return window;
}

std::string cpuText(const Window& window) {
    return fixed(window.cpuMs, 2) + " ms in " + fixed(window.wallMs / 1000, 1) + " s (" +
           fixed(100 * window.cpuMs / window.wallMs, 3) + " %)";
}

bool idleCpu(const Window& window) {
    return window.cpuMs <= busyCpuShare * window.wallMs;
}

void reportQuiet(Report& out, const std::string& when, const Window& window) {
    out.addGoal(section, "clock wake-ups " + when, std::to_string(window.clockWakeUps), "0",
                window.clockWakeUps == 0);
    out.addGoal(section, "window thread CPU time " + when, cpuText(window),
                "≤ 1 % (no busy waiting)", idleCpu(window));
    out.addInfo(section, "thread wake-ups " + when + ", any source",
                std::to_string(window.threadWakeUps));
}

} // namespace

void measureIdleWakeUps(bool quick, Report& out, Progress& progress) {
    // A round with the signal time 8 runs 4.4 s before its signal; the round window stays inside.
    const milliseconds span(quick ? 500 : 3000);
    progress.begin("idle wake-ups: between rounds, box open, in a round",
                   std::chrono::ceil<std::chrono::seconds>(span * 3 + milliseconds(1000)));
    GameUnderTest game;
    Meter meter(game);
    QTest::qWait(200); // the first paint of the window is done before anything is counted

    const Window idle = betweenRounds(meter, span);
    const Window box = withBoxOpen(game, meter, span);
    const Window round = duringRound(game, meter, span);

    reportQuiet(out, "between rounds", idle);
    reportQuiet(out, "with a box open between rounds", box);
    out.addGoal(section, "clock wake-ups during a round",
                std::to_string(round.clockWakeUps) + " for " + std::to_string(round.ticks) +
                    " ticks (" + std::to_string(round.coreWakeUps) + " reached the running clock)",
                "≥ 1, ≤ 1 per tick", round.clockWakeUps > 0 && round.clockWakeUps <= round.ticks);
    out.addInfo(section, "window thread CPU time during a round", cpuText(round));
    const std::pair<const char*, Window> windows[] = {
        {"between rounds", idle}, {"box open", box}, {"in a round", round}};
    for (const auto& [name, window] : windows) {
        out.addSample(
            {section, name, "clock wake-ups", 0, static_cast<double>(window.clockWakeUps), "", ""});
        out.addSample({section, name, "thread wake-ups", 0,
                       static_cast<double>(window.threadWakeUps), "", ""});
        out.addSample({section, name, "thread CPU", 0, window.cpuMs, "ms",
                       "in " + fixed(window.wallMs, 1) + " ms"});
    }
    out.addNote("Idle: clock wake-ups are the activations of Form1's one-shot wake timer (the "
                "process's only timerfd, its notifier's events caught by an application event "
                "filter), whether or not they find a clock on; Session::watchWakes tells those "
                "that reached a running clock. Thread wake-ups count every awake() of "
                "the event dispatcher (the meter's own end-of-window timer included); CPU time is "
                "the window thread's CLOCK_THREAD_CPUTIME_ID. The box is the false start's "
                "\"仕切りなおし！\", held open by the bench.");
}

} // namespace bench
