#include "bench/press_judgement.h"

#include "bench/game_under_test.h"
#include "duel/press.h"
#include "duel/round_clock.h"

#include <array>
#include <limits>
#include <map>
#include <optional>

namespace bench {

namespace {

using std::chrono::nanoseconds;
using namespace std::chrono_literals;

const std::string section = "Press judgement (real Form1, the bench's clock)";

struct PlannedPress {
    int signalTime;
    std::int64_t tick;    // the last tick due at the press, counted from the round's start
    nanoseconds intoTick; // how far past that tick's due time the press comes
};

// From the last tick before the signal's big tick to the first one after it, each at the
// tick's first instant, just after it, in its middle and at its last instant.
std::vector<PlannedPress> plan(bool quick) {
    const std::array<nanoseconds, 4> offsets = {0ns, 1ns, nanoseconds(duel::tickPeriod) / 2,
                                                duel::tickPeriod - 1ns};
    std::vector<PlannedPress> presses;
    for (int signalTime = 3; signalTime <= (quick ? 3 : 8); ++signalTime) {
        for (std::int64_t tick = 10 * signalTime - 1; tick <= 10 * signalTime + 10; ++tick) {
            for (nanoseconds offset : offsets) {
                presses.push_back({signalTime, tick, offset});
            }
        }
    }
    return presses;
}

const char* outcomeName(duel::Outcome outcome) {
    constexpr const char* names[] = {"sikirinaosi", "kati", "seriai", "make", "osoi"};
    return names[static_cast<int>(outcome)];
}

// The outcome that ran, told by the first box it showed, or by the clash round it started.
std::optional<duel::Outcome> outcomeSeen(const std::vector<testing_support::SeenBox>& boxes,
                                         std::size_t before, bool clashStarted) {
    if (boxes.size() == before) {
        return clashStarted ? std::optional(duel::Outcome::seriai) : std::nullopt;
    }
    const testing_support::SeenBox& box = boxes[before];
    if (box.title == "勝利！") {
        return duel::Outcome::kati;
    }
    if (box.title == "ふらいんぐ！") {
        return duel::Outcome::sikirinaosi;
    }
    if (box.title == "敗れたり…") {
        return box.text == "敵「おそいわぁっ！」" ? duel::Outcome::osoi : duel::Outcome::make;
    }
    return std::nullopt;
}

// One press as the window judged it, beside what a perfect clock gives at its instant.
struct Press {
    bool clash;
    int signalTime;
    std::int16_t speed;
    std::int64_t perfectTicks;
    std::optional<std::int64_t> judgedTicks; // 10 × the big count + the small count
    duel::Outcome perfectOutcome;
    std::optional<duel::Outcome> outcome;
};

std::string ticksText(std::optional<std::int64_t> ticks) {
    return ticks ? std::to_string(*ticks / 10) + "/" + std::to_string(*ticks % 10) : "unseen";
}

std::string outcomeText(std::optional<duel::Outcome> outcome) {
    return outcome ? outcomeName(*outcome) : "unknown";
}

// The counts the press judges are those its own catch-up leaves: the core reports that catch-up
// to the watch, and the judgement follows it with no step between.
Press pressAt(GameUnderTest& game, nanoseconds& now, const PlannedPress& planned,
              int nextSignalTime) {
    const duel::RoundClock& clock = *game.runningClock();
    const duel::DuelRecord& rec = game.record();
    Press press{};
    press.clash = rec.seri;
    press.signalTime = press.clash ? rec.randamu2 : rec.randamu;
    press.speed = duel::enemySpeed(rec).value_or(rec.muzukasisa);
    press.perfectTicks = planned.tick;
    press.perfectOutcome =
        duel::judge(press.clash ? duel::seriaihanteiTable : duel::hanteiTable,
                    static_cast<std::int16_t>(planned.tick / 10), press.signalTime,
                    static_cast<std::int16_t>(planned.tick % 10), press.speed);
    now = clock.origin() + duel::dueTimeOfTick(planned.tick) + planned.intoTick;
    // A clash set-up draws its signal time inside the press: give it the next planned one.
    game.planSignalTime(nextSignalTime);
    const std::size_t boxesBefore = game.answerer.seen.size();
    game.form.session().watchWakes([&](const duel::WakeSeen&) {
        if (!press.judgedTicks) {
            press.judgedTicks = 10 * rec.kaundai + rec.kaunta;
        }
    });
    game.press();
    game.form.session().watchWakes(nullptr);
    press.outcome = outcomeSeen(game.answerer.seen, boxesBefore, rec.seri);
    return press;
}

Sample sampleOf(const Press& press, const PlannedPress& planned, std::int64_t index) {
    return {section,
            press.clash ? "clash round" : "first round",
            "judged tick - perfect tick",
            index,
            press.judgedTicks ? static_cast<double>(*press.judgedTicks - press.perfectTicks)
                              : std::numeric_limits<double>::quiet_NaN(),
            "ticks",
            "R=" + std::to_string(press.signalTime) + " m=" + std::to_string(press.speed) +
                " at tick " + std::to_string(planned.tick) + " + " +
                std::to_string(planned.intoTick.count()) + " ns; judged " +
                ticksText(press.judgedTicks) + " " + outcomeText(press.outcome) + ", perfect " +
                ticksText(press.perfectTicks) + " " + outcomeText(press.perfectOutcome)};
}

} // namespace

void measurePressJudgement(bool quick, Report& out, Progress& progress) {
    const std::vector<PlannedPress> presses = plan(quick);
    progress.begin("press judgement: " + std::to_string(presses.size()) + " presses",
                   std::chrono::seconds(quick ? 1 : 5));
    nanoseconds now = 1000s;
    GameUnderTest game([&now] { return now; });
    int wrongCount = 0, wrongOutcome = 0, wrongSignalTime = 0, clashPresses = 0;
    std::map<std::string, int> outcomes;
    for (std::size_t i = 0; i < presses.size(); ++i) {
        if (!game.runningClock()) {
            game.start(presses[i].signalTime);
        }
        const int nextSignalTime = presses[std::min(i + 1, presses.size() - 1)].signalTime;
        const Press press = pressAt(game, now, presses[i], nextSignalTime);
        wrongCount += press.judgedTicks != press.perfectTicks;
        wrongOutcome += press.outcome != press.perfectOutcome;
        wrongSignalTime += press.signalTime != presses[i].signalTime;
        clashPresses += press.clash;
        ++outcomes[outcomeText(press.outcome)];
        out.addSample(sampleOf(press, presses[i], static_cast<std::int64_t>(i + 1)));
    }
    game.endRound();

    const std::string of = " of " + std::to_string(presses.size());
    out.addGoal(section, "presses judged at a wrong count", std::to_string(wrongCount) + of, "0",
                wrongCount == 0, false);
    out.addGoal(section, "presses with another outcome than a perfect clock's",
                std::to_string(wrongOutcome) + of, "0", wrongOutcome == 0, false);
    std::string tally;
    for (const auto& [name, count] : outcomes) {
        tally += (tally.empty() ? "" : ", ") + name + " " + std::to_string(count);
    }
    out.addInfo(section, "outcomes (" + std::to_string(clashPresses) + " in clash rounds)", tally);
    if (wrongSignalTime > 0) {
        out.addInfo(section, "presses in a round with another signal time than planned",
                    std::to_string(wrongSignalTime) + of);
    }
    out.addNote("Press judgement: presses go through Form1's real button (QTest mouse press, "
                "offscreen) while the window reads a SteadyNow the bench sets. The judged counts "
                "are read from the duel record when the core reports the press's own catch-up "
                "through Session::watchWakes, the last step before the judgement; the outcome is "
                "told by the first box the press shows (or by the clash round it starts). Boxes "
                "are answered with OK by an event filter that clicks it as soon as the box "
                "shows.");
}

} // namespace bench
