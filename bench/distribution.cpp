/*
 * Summarises measurements by sorting them; an empty set gives all zeros.
 */
#include "bench/distribution.h"

#include <algorithm>
#include <cmath>

namespace bench {

namespace {

double nearestRank(const std::vector<double>& sorted, double fraction) {
    // Ranks count from 1: half of 5 values is 2.5, rounded up to 3, the third smallest.
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * sorted.size()));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

} // namespace

Distribution describe(std::vector<double> values) {
    if (values.empty()) {
        return {};
    }
    std::sort(values.begin(), values.end());
    return {values.size(), values.front(), nearestRank(values, 0.5), nearestRank(values, 0.99),
            values.back()};
}

} // namespace bench
