// setsuna-bench: the game's timing, start-up and idle benchmark. `make bench` runs it.
#include "bench/idle_wakeups.h"
#include "bench/machine_load.h"
#include "bench/options.h"
#include "bench/plot.h"
#include "bench/press_judgement.h"
#include "bench/progress.h"
#include "bench/quiet_offscreen.h"
#include "bench/report.h"
#include "bench/signal_timing.h"
#include "bench/startup_memory.h"
#include "bench/tick_accuracy.h"
#include "ui/application.h"

#include <QApplication>
#include <cstdio>
#include <exception>

namespace {

// Status 2 covers a bad command line, an exception while measuring and CSV files that cannot be
// written, so a script can tell these from a missed goal.
constexpr int exitGoalMissed = 1;
constexpr int exitBroken = 2;

std::string heading(const bench::Options& options, const std::string& loadAtStart) {
    return "setsuna-bench: " + std::to_string(options.seconds.count()) +
           " s per tick-accuracy run" + (options.quick ? " (--short)" : "") + ", " +
           std::to_string(bench::usableCores()) + " usable cores, load average " + loadAtStart +
           " at the start, Qt " + qVersion() + ", platform " +
           QGuiApplication::platformName().toStdString();
}

std::vector<bench::LatenessGoal> measureAll(const bench::Options& options, bench::Report& report) {
    // The total is only printed as the second number of "[1/9]", so it has to match the begin()
    // calls made below. The object ends with this function, even when a measurement throws, so its
    // line is off the terminal before main prints the table or the error.
    bench::Progress progress(bench::tickScenarioCount + 4);
    auto goals = bench::measureTickAccuracy(options.seconds, report, progress);
    bench::measurePressJudgement(options.quick, report, progress);
    bench::measureSignalTiming(options.seconds, options.quick, report, progress);
    bench::measureStartUpAndMemory(options.quick, report, progress);
    bench::measureIdleWakeUps(options.quick, report, progress);
    return goals;
}

} // namespace

int main(int argc, char** argv) {
    const auto options = bench::parseOptions(argc, argv);
    if (!options) {
        return exitBroken;
    }
    // The game's windows are measured offscreen unless told otherwise: nothing pops up.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // This must come before QApplication is constructed, which picks its platform plugin from
        // the variable.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    bench::dropOffscreenSizeHintWarnings();
    QApplication app(argc, argv);
    ui::setUpApplication(app);

    // Read before measuring, because the bench's own threads would raise the figure.
    const std::string loadAtStart = bench::loadAverage();
    bench::Report report(!options->quick);
    std::vector<bench::LatenessGoal> goals;
    try {
        goals = measureAll(*options, report);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "setsuna-bench: %s\n", error.what());
        return exitBroken;
    }
    report.addNote(
        options->quick
            ? "--short judges only the press judgement, which runs on the bench's own clock."
            : "Exit status 1 when a goal is not met.");
    // The table comes before the files, so the results can be read even when the folder cannot be
    // written.
    report.printTable(stdout, heading(*options, loadAtStart));
    if (!report.writeCsv(options->outDir)) {
        return exitBroken;
    }
    // The plot goes into the same folder, which plotTickLateness does not create, so it follows
    // writeCsv. A skipped or failed plot only changes the printed line and leaves the exit status
    // alone.
    std::printf(
        "csv: %s/summary.csv, %s/samples.csv\n%s\n", options->outDir.c_str(),
        options->outDir.c_str(),
        bench::plotTickLateness(report, bench::tickSection, goals, options->outDir).c_str());
    return report.anyGoalMissed() ? exitGoalMissed : 0;
}
