#pragma once

#include <cstddef>
#include <vector>

namespace bench {

// The figures the tables show of a set of measurements.
struct Distribution {
    std::size_t count = 0;
    double min = 0;
    double median = 0;
    double p99 = 0;
    double max = 0;
};

// Percentiles by nearest rank, so every figure is a value that was really measured.
Distribution describe(std::vector<double> values);

} // namespace bench
