/*
 * Turns the command line into Options in one pass from left to right. The first bad argument ends
 * the pass with a message and an empty result, while help prints the usage and exits with status
 * 0.
 */
#include "bench/options.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace bench {

namespace {

constexpr const char* usage = "usage: setsuna-bench [--seconds N] [--short] [--out DIR]\n"
                              "  --seconds N  length of each tick-accuracy run (default 60)\n"
                              "  --short      a few seconds in all; proves the benchmark runs,\n"
                              "               judges no goal that depends on time\n"
                              "  --out DIR    where the CSV files and the plot go\n"
                              "               (default build/bench-results)\n";

// Returns the empty result itself, so that a caller can report and leave in one statement. The
// precision in %.*s is needed because a string_view need not end in a null character.
std::optional<Options> fail(const char* message, std::string_view argument) {
    std::fprintf(stderr, "setsuna-bench: %s%.*s\n%s", message, static_cast<int>(argument.size()),
                 argument.data(), usage);
    return std::nullopt;
}

} // namespace

std::optional<Options> parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // An option that lacks its value, such as a final --seconds, matches no branch below and
        // ends as "unknown or incomplete".
        const bool hasValue = i + 1 < argc;
        if (arg == "--short") {
            options.quick = true;
        } else if (arg == "--seconds" && hasValue) {
            char* end = nullptr;
            const long seconds = std::strtol(argv[++i], &end, 10);
            // For "12x" end stops at the x; an empty argument parses as 0 and an overflowing one
            // as the largest or smallest long, so the range check refuses them.
            if (*end != '\0' || seconds < 1 || seconds > 3600) {
                return fail("--seconds wants a whole number from 1 to 3600, not ", argv[i]);
            }
            options.seconds = std::chrono::seconds(seconds);
        } else if (arg == "--out" && hasValue) {
            options.outDir = argv[++i];
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(usage, stdout);
            std::exit(0);
        } else {
            return fail("unknown or incomplete option ", arg);
        }
    }
    // Applied after the loop, so --short wins over --seconds in either order.
    if (options.quick) {
        options.seconds = std::chrono::seconds(1);
    }
    return options;
}

} // namespace bench
