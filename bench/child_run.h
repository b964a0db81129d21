#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace bench {

struct ChildRun {
    bool shown = false;
    double startUpMs = 0; // from just before the spawn to the marker read back
    long peakRssKb = 0;   // the child's peak resident memory when it was ended
    std::string failure;
};

// Runs the program offscreen until it prints the shown marker, reads its peak resident memory
// and ends it at once, so a game saves nothing.
ChildRun runUntilShown(const std::string& program, const std::vector<std::string>& arguments,
                       std::chrono::seconds timeout);

} // namespace bench
