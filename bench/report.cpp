/*
 * Collects a run's results in memory and turns them into text on request: a table to read and two
 * CSV files to process. A goal's verdict is settled when its row is added, and the table, the
 * summary CSV and the check for missed goals all read that stored verdict, so they cannot
 * disagree. Printing and writing leave the collected data unchanged.
 */
#include "bench/report.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace bench {

namespace {

const char* verdictText(Verdict verdict) {
    switch (verdict) {
    case Verdict::met:
        return "met";
    case Verdict::notMet:
        return "NOT MET";
    case Verdict::notJudged:
        return "not judged (--short)";
    case Verdict::info:
        // Rows that only inform leave the verdict column blank.
        break;
    }
    return "";
}

// Columns are padded by characters shown, not by bytes: the texts hold signs such as "≤".
std::size_t shownWidth(const std::string& text) {
    // UTF-8 continuation bytes look like 10xxxxxx, so counting the other bytes counts code points:
    // "≤" is E2 89 A4, and only E2 counts.
    return std::count_if(text.begin(), text.end(),
                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

std::string padded(const std::string& text, std::size_t width) {
    // The min keeps the unsigned subtraction from wrapping: a text wider than the column gets no
    // padding.
    return text + std::string(width - std::min(width, shownWidth(text)), ' ');
}

// Quotes a field only if it holds a comma, a quote or a line feed, and doubles each quote inside:
// a"b becomes "a""b".
std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return quoted + "\"";
}

bool writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so an error that appears only at the last write is caught by the
    // test below, as is a failed open.
    out.close();
    if (!out) {
        std::fprintf(stderr, "setsuna-bench: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace

void Report::addGoal(const std::string& section, const std::string& measure,
                     const std::string& result, const std::string& goal, bool met,
                     bool dependsOnTime) {
    // A time-dependent goal stays unjudged in a run that does not judge timing, whether it was met
    // or not; anyGoalMissed then does not count it.
    const Verdict verdict = dependsOnTime && !judgeTiming_ ? Verdict::notJudged
                            : met                          ? Verdict::met
                                                           : Verdict::notMet;
    rows_.push_back({section, measure, result, goal, verdict});
}

void Report::addInfo(const std::string& section, const std::string& measure,
                     const std::string& result) {
    rows_.push_back({section, measure, result, "", Verdict::info});
}

bool Report::anyGoalMissed() const {
    return std::any_of(rows_.begin(), rows_.end(),
                       [](const Row& row) { return row.verdict == Verdict::notMet; });
}

void Report::printTable(std::FILE* out, const std::string& heading) const {
    // The starting widths are the lengths of the headings "measure", "result" and "goal".
    std::size_t measureWidth = 7, resultWidth = 6, goalWidth = 4;
    for (const Row& row : rows_) {
        measureWidth = std::max(measureWidth, shownWidth(row.measure));
        resultWidth = std::max(resultWidth, shownWidth(row.result));
        goalWidth = std::max(goalWidth, shownWidth(row.goal));
    }
    std::fprintf(out, "%s\n", heading.c_str());
    std::string section;
    for (const Row& row : rows_) {
        // Headings follow changes from row to row, so the rows of a section must be added
        // together; a section that comes back later gets a second heading.
        if (row.section != section) {
            section = row.section;
            std::fprintf(out, "\n%s\n  %s  %s  %s  verdict\n", section.c_str(),
                         padded("measure", measureWidth).c_str(),
                         padded("result", resultWidth).c_str(), padded("goal", goalWidth).c_str());
        }
        std::fprintf(out, "  %s  %s  %s  %s\n", padded(row.measure, measureWidth).c_str(),
                     padded(row.result, resultWidth).c_str(), padded(row.goal, goalWidth).c_str(),
                     verdictText(row.verdict));
    }
    std::fprintf(out, "\n");
    for (const std::string& note : notes_) {
        std::fprintf(out, "* %s\n", note.c_str());
    }
}

bool Report::writeCsv(const std::string& folder) const {
    std::error_code error;
    // The error code keeps this call from throwing. It is not read, because without a usable
    // folder writeFile fails and prints the message.
    std::filesystem::create_directories(folder, error);
    std::string summary = "section,measure,result,goal,verdict\n";
    for (const Row& row : rows_) {
        summary += csvField(row.section) + ',' + csvField(row.measure) + ',' +
                   csvField(row.result) + ',' + csvField(row.goal) + ',' +
                   csvField(verdictText(row.verdict)) + '\n';
    }
    std::string samples = "section,scenario,item,index,value,unit,detail\n";
    for (const Sample& sample : samples_) {
        samples += csvField(sample.section) + ',' + csvField(sample.scenario) + ',' +
                   csvField(sample.item) + ',' + std::to_string(sample.index) + ',' +
                   fixed(sample.value, 6) + ',' + csvField(sample.unit) + ',' +
                   csvField(sample.detail) + '\n';
    }
    const std::filesystem::path dir(folder);
    // If the summary cannot be written, the samples are not tried.
    return writeFile(dir / "summary.csv", summary) && writeFile(dir / "samples.csv", samples);
}

std::string fixed(double value, int decimals) {
    char text[64];
    // Rounds to the given decimals, so fixed(2.5, 3) gives "2.500"; the buffer's size limits the
    // text to 63 characters.
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

} // namespace bench
