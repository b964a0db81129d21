/*
 * Plays first rounds one after another and measures how late two events come: the wake-up that
 * brings the big count to the signal time, and the first paint of the signal picture. A wake-up
 * callback and an event filter are set up once and write into whichever Round the shared watched
 * pointer names; while it is null they record nothing. The paint ends a round's event loop, and a
 * timer ends it if no paint comes. The lateness values of all rounds are summarised into table
 * rows at the end.
 */
#include "bench/signal_timing.h"

#include "bench/distribution.h"
#include "bench/game_under_test.h"
#include "duel/round_clock.h"

#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>
#include <optional>

namespace bench {

namespace {

using std::chrono::nanoseconds;

const std::string section = "Signal timing (real Form1, real clock)";

std::chrono::nanoseconds steadyNow() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

double milliseconds(nanoseconds span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

// One round being watched.
struct Round {
    int signalTime = 0;
    // The clock's origin on the steady clock; due times are added to it, so it must share its time
    // base with steadyNow.
    nanoseconds countsFrom{};
    std::optional<nanoseconds> bigTick; // the wake-up that raised the big count to the signal time
    std::optional<nanoseconds> picture; // the first paint of the signal picture
    // Points at a local of playRound, so it must not be used once that has returned.
    QEventLoop* loop = nullptr;
};

// Sees the signal picture painted: the picture area repaints at once when a picture is shown,
// and the first paint inside the signal's big tick is the signal's.
class PictureWatch : public QObject {
  public:
    // Keeps a reference to the caller's pointer, not a copy, so one filter follows each new round
    // as playRound sets and clears it.
    PictureWatch(GameUnderTest& game, Round*& round) : game_(game), round_(round) {
        game.form.imgSiai()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const duel::DuelRecord& rec = game_.record();
        // Both counts must be in place, which leaves out earlier repaints of the picture area; the
        // test on picture keeps later ones from moving the time.
        if (event->type() == QEvent::Paint && round_ && !round_->picture &&
            rec.kaundai == round_->signalTime && rec.kaunta >= 1) {
            round_->picture = steadyNow();
            round_->loop->quit();
        }
        // The event is only observed; returning true would stop the picture from being painted.
        return false;
    }

  private:
    GameUnderTest& game_;
    Round*& round_;
};

Round playRound(GameUnderTest& game, Round*& watched, int signalTime) {
    Round round;
    round.signalTime = signalTime;
    QEventLoop loop;
    round.loop = &loop;
    game.start(signalTime);
    // Read after start and before the loop runs, so that the due times are counted from this
    // round's origin.
    round.countsFrom = game.form.clock(duel::Clock::Timer1).origin();
    watched = &round;
    // The fallback for a picture that never comes. For signal time 3 the picture is due at tick
    // 31, after 1705 ms, so the loop gives up at 2705 ms and leaves picture empty.
    const auto due = duel::dueTimeOfTick(10 * signalTime + 1);
    QTimer::singleShot(std::chrono::ceil<std::chrono::milliseconds>(due) + std::chrono::seconds(1),
                       &loop, &QEventLoop::quit);
    loop.exec();
    // Cleared before the round is ended, so paints and wake-ups during endRound are not recorded,
    // and before the local Round it points to goes away.
    watched = nullptr;
    game.endRound();
    return round;
}

void addRow(Report& out, const std::string& measure, const std::vector<double>& lateness,
            int rounds, const std::string& goal, double goalMs) {
    const Distribution d = describe(lateness);
    // A round whose event was not seen adds no value, so a count below rounds fails the goal even
    // when the values that were seen are good.
    const bool allSeen = static_cast<int>(d.count) == rounds;
    const std::string result = "+" + fixed(d.median, 3) + " / +" + fixed(d.p99, 3) + " / +" +
                               fixed(d.max, 3) + " ms, min " + fixed(d.min, 3) + " (" +
                               std::to_string(d.count) + " of " + std::to_string(rounds) +
                               " rounds)";
    // A goal of zero or less makes a row that only informs. Otherwise the smallest lateness must
    // not be negative, as an early event is a miss too.
    if (goalMs > 0) {
        out.addGoal(section, measure, result, goal, allSeen && d.min >= 0 && d.p99 <= goalMs);
    } else {
        out.addInfo(section, measure, result);
    }
}

} // namespace

void measureSignalTiming(std::chrono::seconds budget, bool quick, Report& out, Progress& progress) {
    progress.begin("signal timing: first rounds on the real clock", budget);
    GameUnderTest game;
    Round* watched = nullptr;
    game.form.session().watchWakes([&](const duel::WakeSeen& seen) {
        // Records the first wake-up that finds the count at or past the signal time, so one that
        // carried the count further is not overlooked.
        if (watched && !watched->bigTick && seen.clock == duel::Clock::Timer1 &&
            game.record().kaundai >= watched->signalTime) {
            watched->bigTick = steadyNow();
        }
    });
    PictureWatch pictures(game, watched);

    std::vector<double> bigTick, picture, pictureAfterBigTick;
    const auto until = std::chrono::steady_clock::now() + budget;
    int rounds = 0;
    // A full run plays at least six rounds, one for each signal time from 3 to 8, and goes on
    // until the budget is spent. The time is checked only between rounds, so the last one may run
    // over.
    for (int signalTime = 3; rounds < (quick ? 1 : 6) || std::chrono::steady_clock::now() < until;
         signalTime = signalTime == 8 ? 3 : signalTime + 1) {
        const Round round = playRound(game, watched, signalTime);
        ++rounds;
        // For R = 3 these are ticks 30 and 31, due 1650 ms and 1705 ms after the origin.
        const auto bigTickDue = round.countsFrom + duel::dueTimeOfTick(10 * signalTime);
        const auto pictureDue = round.countsFrom + duel::dueTimeOfTick(10 * signalTime + 1);
        const std::string detail = "R=" + std::to_string(signalTime);
        if (round.bigTick) {
            bigTick.push_back(milliseconds(*round.bigTick - bigTickDue));
            out.addSample({section, "big tick", "lateness", rounds, bigTick.back(), "ms", detail});
        }
        if (round.picture) {
            picture.push_back(milliseconds(*round.picture - pictureDue));
            // The same paint measured from the earlier due time: a picture exactly on time gives
            // 55 ms here, which is why this series has no goal.
            pictureAfterBigTick.push_back(milliseconds(*round.picture - bigTickDue));
            out.addSample(
                {section, "signal picture", "lateness", rounds, picture.back(), "ms", detail});
        }
    }
    addRow(out, "big count reaches R, after 10 × R × 55 ms", bigTick, rounds,
           "≤ +5 ms p99, never early", 5.0);
    addRow(out, "signal picture first shown, after (10 × R + 1) × 55 ms", picture, rounds,
           "≤ +5 ms p99, never early", 5.0);
    addRow(out, "signal picture first shown, after 10 × R × 55 ms", pictureAfterBigTick, rounds, "",
           0);
    out.addNote("Signal timing: the big tick is the end of the wake-up that raised the big count "
                "to R (the steady clock read as Session::watchWakes reports it); the picture is "
                "the first paint of the picture area inside that big tick (the game repaints it "
                "at once when a picture is shown). The picture shows on the tick after the big "
                "count reaches R, one period after 10 × R × 55 ms. Each round is then pressed "
                "and its box answered; R cycles 3 to 8.");
}

} // namespace bench
