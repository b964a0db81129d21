#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

enum class Verdict { met, notMet, info, notJudged };

// One line of the printed table.
struct Row {
    std::string section;
    std::string measure;
    std::string result;
    std::string goal; // empty when the row only informs
    Verdict verdict;
};

// One measurement, as the samples CSV lists it.
struct Sample {
    std::string section;
    std::string scenario;
    std::string item;
    std::int64_t index;
    double value;
    std::string unit;
    std::string detail;
};

// Everything a run measured: the table rows, the notes on method, and every sample.
class Report {
  public:
    // A short run judges only the goals that do not depend on time.
    explicit Report(bool judgeTiming) : judgeTiming_(judgeTiming) {}

    void addGoal(const std::string& section, const std::string& measure, const std::string& result,
                 const std::string& goal, bool met, bool dependsOnTime = true);
    void addInfo(const std::string& section, const std::string& measure, const std::string& result);
    void addNote(const std::string& note) { notes_.push_back(note); }
    void addSample(Sample sample) { samples_.push_back(std::move(sample)); }

    const std::vector<Sample>& samples() const { return samples_; }
    bool anyGoalMissed() const;

    void printTable(std::FILE* out, const std::string& heading) const;
    // Writes summary.csv (the table) and samples.csv (every measurement) into folder;
    // false, with the reason printed, when a file cannot be written.
    bool writeCsv(const std::string& folder) const;

  private:
    bool judgeTiming_;
    std::vector<Row> rows_;
    std::vector<std::string> notes_;
    std::vector<Sample> samples_;
};

// A number with a fixed count of decimals.
std::string fixed(double value, int decimals);

} // namespace bench
