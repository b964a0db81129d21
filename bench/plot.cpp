/*
 * Draws the lateness samples of a report by handing gnuplot a data file and a script. The samples
 * are grouped into one series per scenario, and a series' position fixes its data blocks, its
 * panel and its colour, so dataText and scriptText must be given the same list. Whatever goes
 * wrong on the way comes back as a line of text to print, not as an error.
 */
#include "bench/plot.h"

#include "duel/round_clock.h"

#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

namespace bench {

namespace {

// A log scale needs a floor: a tick run within 10 µs of its due time is drawn at 10 µs.
constexpr double floorMs = 0.01;

struct Series {
    std::string scenario;
    std::vector<std::pair<double, double>> points; // (due time in s, lateness in ms)
};

// Starts a new series whenever the scenario changes from one matching sample to the next, so it
// relies on the report holding each scenario's samples together; a scenario that came back later
// would get a second series.
std::vector<Series> collect(const Report& report, const std::string& section) {
    std::vector<Series> series;
    for (const Sample& sample : report.samples()) {
        if (sample.section != section || sample.item != "lateness") {
            continue;
        }
        if (series.empty() || series.back().scenario != sample.scenario) {
            series.push_back({sample.scenario, {}});
        }
        const double due = std::chrono::duration<double>(duel::dueTimeOfTick(sample.index)).count();
        // Zero and negative values are raised to the floor too, as they have no logarithm. The
        // sorted curves are built from these raised values.
        series.back().points.emplace_back(due, std::max(sample.value, floorMs));
    }
    return series;
}

// Block 2i: lateness over the run; block 2i + 1: the same values sorted, against their rank.
std::string dataText(const std::vector<Series>& series) {
    std::string text;
    for (const Series& one : series) {
        text += "# " + one.scenario + "\n";
        for (const auto& [due, lateness] : one.points) {
            text += fixed(due, 3) + " " + fixed(lateness, 4) + "\n";
        }
        // With the newline that ends the last row, this leaves two blank lines, which is what
        // separates the data sets gnuplot's "index" counts; a single blank line would only break a
        // curve.
        text += "\n\n";
        std::vector<double> sorted;
        for (const auto& point : one.points) {
            sorted.push_back(point.second);
        }
        std::sort(sorted.begin(), sorted.end());
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            // Counting ranks from 1 makes the largest value land on 100 %. With 200 ticks, the
            // 198th smallest is written at 99.000, so a curve's height at 99 is its p99.
            text += fixed(100.0 * (i + 1) / sorted.size(), 3) + " " + fixed(sorted[i], 4) + "\n";
        }
        text += "\n\n";
    }
    return text;
}

// Makes a gnuplot string; a double quote inside the text is escaped so that it does not end the
// string early.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        out += c == '"' ? std::string("\\\"") : std::string(1, c);
    }
    return out + "\"";
}

double goalOf(const std::vector<LatenessGoal>& goals, const std::string& scenario) {
    for (const LatenessGoal& goal : goals) {
        if (goal.scenario == scenario) {
            return goal.p99Ms;
        }
    }
    // 0 stands for "no goal", and scriptText then draws no goal line.
    return 0;
}

// One small panel per scenario (lateness over the run), then all scenarios' sorted lateness.
std::string scriptText(const std::vector<Series>& series, const std::vector<LatenessGoal>& goals,
                       const std::string& data, const std::string& png) {
    std::string script = "set terminal pngcairo size 1400,1100 font \"sans,10\"\n"
                         "set output " +
                         quoted(png) +
                         "\n"
                         "set multiplot title \"Form1's round: lateness of each tick after its "
                         "due time (55 ms period)\" font \",13\"\n"
                         "set logscale y\n"
                         "set yrange [" +
                         fixed(floorMs, 2) +
                         ":200]\n"
                         "set grid\n"
                         "set ylabel \"lateness (ms, log)\"\n"
                         "set xlabel \"tick due time in the run (s)\"\n"
                         "set key top left\n";
    for (std::size_t i = 0; i < series.size(); ++i) {
        const double goal = goalOf(goals, series[i].scenario);
        // The panels fill a grid of two columns and two rows from the top left: series 0 to 3 get
        // the origins (0, 0.63), (0.5, 0.63), (0, 0.33) and (0.5, 0.33). That leaves the lowest
        // third for the sorted plot.
        script += "set size 0.5,0.3\nset origin " + fixed(0.5 * (i % 2), 2) + "," +
                  fixed(0.63 - 0.3 * (i / 2 % 2), 2) + "\nset title " + quoted(series[i].scenario) +
                  "\nplot " + quoted(data) + " index " + std::to_string(2 * i) +
                  " using 1:2 notitle with points pt 7 ps 0.3 lc " + std::to_string(i + 1) +
                  (goal > 0 ? ", " + fixed(goal, 1) + " title \"p99 goal " + fixed(goal, 1) +
                                  " ms\" dt 2 lw 2 lc rgb \"black\""
                            : std::string()) +
                  "\n";
    }
    // Gnuplot settings last until changed, so the 0 to 100 range, the arrow and the label are set
    // only after the panels, which would otherwise show them too. The log scale and the y range
    // carry over from above.
    script += "set size 1,0.33\nset origin 0,0\nset title \"all ticks, sorted\"\n"
              "set xlabel \"share of ticks at or below (%)\"\nset xrange [0:100]\n"
              "set arrow from 99, graph 0 to 99, graph 1 nohead dt 3 lc rgb \"black\"\n"
              "set label \"p99\" at 99, graph 0.95 right offset -0.5,0\n"
              "plot ";
    for (std::size_t i = 0; i < series.size(); ++i) {
        // All curves belong to one plot command, so commas join them and only the last ends the
        // line. The command needs at least one series, which plotTickLateness ensures by returning
        // early on an empty list.
        script += quoted(data) + " index " + std::to_string(2 * i + 1) + " using 1:2 title " +
                  quoted(series[i].scenario) + " with lines lw 2 lc " + std::to_string(i + 1) +
                  (i + 1 < series.size() ? ", " : "\n");
    }
    return script + "unset multiplot\n";
}

bool writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing before the test flushes the buffer, so a full disk shows up in the stream's state,
    // as a failed opening does. It also completes the file before gnuplot reads it.
    out.close();
    return static_cast<bool>(out);
}

} // namespace

std::string plotTickLateness(const Report& report, const std::string& section,
                             const std::vector<LatenessGoal>& goals, const std::string& folder) {
    const QString gnuplot = QStandardPaths::findExecutable(QStringLiteral("gnuplot"));
    if (gnuplot.isEmpty()) {
        return "plot skipped: gnuplot is not installed (Debian package gnuplot-nox)";
    }
    const std::vector<Series> series = collect(report, section);
    if (series.empty()) {
        return "plot skipped: no tick was measured";
    }
    // The script names its files by these paths; being absolute, they still hold when it is run
    // again from another directory.
    const std::filesystem::path dir = std::filesystem::absolute(folder);
    const auto data = dir / "tick-lateness.dat";
    const auto script = dir / "tick-lateness.gp";
    const auto png = dir / "tick-lateness.png";
    // The script is written only once the data it refers to is in place.
    if (!writeFile(data, dataText(series)) ||
        !writeFile(script, scriptText(series, goals, data.string(), png.string()))) {
        return "plot skipped: cannot write into " + dir.string();
    }
    QProcess process;
    // Gnuplot's own messages go straight to the bench's stderr, where they explain a failed
    // rendering.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(gnuplot, {QString::fromStdString(script.string())});
    // The wait also returns false when gnuplot cannot be started. After 60 seconds it gives up,
    // and the QProcess destructor then kills the program still running.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return "plot failed: gnuplot did not render " + png.string();
    }
    return "plot: " + png.string();
}

} // namespace bench
