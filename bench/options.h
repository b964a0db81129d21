#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace bench {

struct Options {
    std::chrono::seconds seconds{60}; // length of each tick-accuracy run
    bool quick = false;               // --short: a few seconds in all, judges nothing by time
    std::string outDir = "build/bench-results";
};

// Reads the command line; empty after an error, which has then been printed with the usage.
std::optional<Options> parseOptions(int argc, char** argv);

} // namespace bench
