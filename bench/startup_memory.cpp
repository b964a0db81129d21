/*
 * Runs the game's window and two small reference windows as child processes and compares their
 * start-up time and peak memory. Each pass runs the three programs in turn and adds to each
 * Program's own lists; rows, medians and ratios are worked out after the last pass. A child that
 * does not show its window ends the whole measurement with an exception, so nothing is reported
 * from part of the runs.
 */
#include "bench/startup_memory.h"

#include "bench/child_run.h"
#include "bench/distribution.h"
#include "tests/support/program_folder.h"

#include <QCoreApplication>
#include <filesystem>
#include <stdexcept>

namespace bench {

namespace {

const std::string section = "Start-up and memory (child processes, offscreen)";
constexpr double ratioGoal = 1.25;
constexpr std::chrono::seconds timeout{20};

// The two lists grow together in runOnce, so element i of both belongs to the same run; reportRuns
// relies on their equal length.
struct Program {
    std::string name;
    std::string path;
    std::vector<std::string> arguments;
    std::vector<double> startUpMs;
    std::vector<double> peakRssMb;

    // The median keeps one unusually slow run from moving the result; it is worked out anew at
    // each call, so call it after the runs.
    double startUp() const { return describe(startUpMs).median; }
    double peak() const { return describe(peakRssMb).median; }
};

// A copy of the program in the folder, to be run from there.
std::string placed(const testing_support::ProgramFolder& folder, const std::string& program) {
    const std::filesystem::path from(program);
    const std::filesystem::path to = folder.fileSystemPath(from.filename().string());
    // Throws if the target already exists or the copy fails, so each program can be placed in a
    // folder once.
    std::filesystem::copy_file(from, to);
    return to.string();
}

void runOnce(Program& program, bool counted) {
    const ChildRun run = runUntilShown(program.path, program.arguments, timeout);
    // This holds for the uncounted run too: a program that cannot start stops the bench before
    // anything is measured.
    if (!run.shown) {
        throw std::runtime_error(run.failure);
    }
    if (counted) {
        program.startUpMs.push_back(run.startUpMs);
        // From kilobytes of 1024 bytes to megabytes: 51200 becomes 50.
        program.peakRssMb.push_back(run.peakRssKb / 1024.0);
    }
}

std::string list(const std::vector<double>& values, int decimals) {
    std::string text;
    for (double value : values) {
        text += (text.empty() ? "" : " ") + fixed(value, decimals);
    }
    return text;
}

// For 120 and 100 ms this gives "120.0 / 100.0 ms = 1.20 ×". The text is rounded but the goals are
// judged on the full values, so a ratio of 1.254 reads 1.25 and still misses a goal of 1.25.
std::string ratioText(double game, double reference, const std::string& unit) {
    return fixed(game, 1) + " / " + fixed(reference, 1) + " " + unit + " = " +
           fixed(game / reference, 2) + " ×";
}

void reportRuns(Report& out, const Program& program) {
    out.addInfo(section, program.name + ": start-up (ms)", list(program.startUpMs, 1));
    out.addInfo(section, program.name + ": peak memory (MB)", list(program.peakRssMb, 1));
    for (std::size_t i = 0; i < program.startUpMs.size(); ++i) {
        // Runs are numbered from 1 in the samples.
        const auto index = static_cast<std::int64_t>(i + 1);
        out.addSample({section, program.name, "start-up", index, program.startUpMs[i], "ms", ""});
        out.addSample(
            {section, program.name, "peak resident memory", index, program.peakRssMb[i], "MB", ""});
    }
}

} // namespace

void measureStartUpAndMemory(bool quick, Report& out, Progress& progress) {
    const int runs = quick ? 1 : 5;
    progress.begin("start-up and memory: " + std::to_string(runs) + " runs of each program",
                   std::chrono::seconds(quick ? 2 : 8));
    // The child programs are looked for beside the bench's own executable.
    const QString here = QCoreApplication::applicationDirPath() + "/";
    // The game's start reads its pictures and Data.ini from its own folder.
    const testing_support::ProgramFolder folder;
    const std::string minimalPath = (here + "bench-minimal-window").toStdString();
    // The copy lies inside folder, which therefore has to stay in scope until the last run is
    // over.
    Program game{"game", placed(folder, (here + "bench-game-window").toStdString()), {}, {}, {}};
    Program minimal{"minimal window", minimalPath, {}, {}, {}};
    Program withText{"minimal window with text", minimalPath, {"--with-text"}, {}, {}};
    // Pointers, so that the loops fill the same objects whose medians are compared below.
    Program* programs[] = {&game, &minimal, &withText};

    // One uncounted run of each first, so all start from a warm file cache.
    for (int run = quick ? 0 : -1; run < runs; ++run) {
        // One run of each program per pass spreads a slow change in the machine's load over all
        // three, where running them in blocks would charge it to one.
        for (Program* program : programs) {
            // Pass -1 is the warm-up. A full run makes six passes and counts five; a quick one
            // makes a single pass and counts it.
            runOnce(*program, run >= 0);
        }
    }

    for (const Program* program : programs) {
        reportRuns(out, *program);
    }
    // The goal multiplies the reference instead of dividing by it, so a start-up of 125 ms against
    // 100 ms just meets it. Both goals keep the default dependence on time, so a report that does
    // not judge timing leaves the memory goal unjudged as well.
    out.addGoal(section, "start-up (median): game / minimal window",
                ratioText(game.startUp(), minimal.startUp(), "ms"),
                "≤ " + fixed(ratioGoal, 2) + " ×", game.startUp() <= ratioGoal * minimal.startUp());
    out.addGoal(section, "peak memory (median): game / minimal window",
                ratioText(game.peak(), minimal.peak(), "MB"), "≤ " + fixed(ratioGoal, 2) + " ×",
                game.peak() <= ratioGoal * minimal.peak());
    // The window with text is there for comparison only and carries no goal.
    out.addInfo(section, "start-up (median): game / minimal window with text",
                ratioText(game.startUp(), withText.startUp(), "ms"));
    out.addInfo(section, "peak memory (median): game / minimal window with text",
                ratioText(game.peak(), withText.peak(), "MB"));
    out.addNote("Start-up: the game takes no option or environment for measuring, so the bench "
                "runs bench-game-window, which starts exactly as the game's main does (application "
                "set-up, Form1 constructed, loaded, shown) from a temporary copy of the program "
                "folder, against bench-minimal-window (an empty QWidget; \"with text\": one "
                "QLabel in it, which loads the font configuration and a font as any window with "
                "text must). Each prints a marker after its window's first paint. Time runs from "
                "just before posix_spawn to the marker; the peak memory is the child's VmHWM "
                "(/proc/PID/status) read then, before it is killed (ru_maxrss would carry the "
                "bench's own peak over the posix_spawn). Runs alternate, after one uncounted "
                "warm-up run of each.");
}

} // namespace bench
